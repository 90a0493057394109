// Starts the engine while the browser still reads the rest of the page. The
// WebAssembly is gzipped and base64 in a data block, not a script's string,
// which would be parsed as script. A worker decodes, inflates and compiles
// it and hands it over, then calls once what the page calls as it opens: the
// browser compiles each function of a module when it is first called, and a
// module posted between threads shares that code, so that the page's own
// first calls, made while it builds its instance, mostly find it compiled.
// createKorvaneModule() then instantiates that module for every caller. Where
// no worker can start, the page compiles the module itself.
(() => {
  const text = document.getElementById("engine-wasm").textContent;
  const glue = document.getElementById("engine-glue").textContent;

  const decode = (base64) => {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const binary = atob(base64);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  };
  const compile = (base64) =>
    WebAssembly.compileStreaming(
      new Response(new Blob([decode(base64)]).stream().pipeThrough(new DecompressionStream("gzip")), {
        headers: { "Content-Type": "application/wasm" },
      }),
    );

  // In the worker, beside the glue: the module compiled and its start-up calls made once.
  function warmUp() {
    onmessage = async ({ data: base64 }) => {
      try {
        const module = await compile(base64);
        postMessage({ module });
        const engine = await createKorvaneModule({
          instantiateWasm(imports, instantiated) {
            WebAssembly.instantiate(module, imports).then(instantiated);
            return {};
          },
        });
        const tables = JSON.parse(engine.startupTables());
        const input = {};
        for (const c of tables.form.controls) {
          if (c.field && c.kind !== "label") input[c.field.key] = c.kind === "checkBox" ? 0 : c.field.startupValue;
        }
        engine.fieldViews(input);
        engine.check(input);
        engine.design(input, tables.defaultRange, [{ slabThickness: "", tempStressCoefficient: "" }], "", { width: 640, height: 360 });
        engine.surveyTotal(null, 0, 0);
      } catch (error) {
        // Before the module is handed over a failure is the page's; after it, only the warm-up's.
        postMessage({ error: String(error) });
      }
      close();
    };
  }

  let compiled;
  try {
    const source = `${glue}\nconst decode = ${decode};\nconst compile = ${compile};\n(${warmUp})();`;
    const worker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    compiled = new Promise((resolve, reject) => {
      worker.onmessage = ({ data }) => (data.module ? resolve(data.module) : reject(new Error(data.error)));
      worker.onerror = (e) => {
        e.preventDefault();
        resolve(compile(text));
      };
    });
    worker.postMessage(text);
  } catch {
    compiled = compile(text);
  }
  // Whoever asks first sees a failure; until then it is no unhandled rejection.
  compiled.catch(() => {});
  window.korvaneEngineWasm = compiled;
})();
