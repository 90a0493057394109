// Starts the engine while the browser still reads the rest of the page. The
// WebAssembly is gzipped and base64 in data blocks, not a script's string,
// which would be parsed as script, and it is cut into pieces: the small
// script after each piece hands it to a worker started before the first one,
// which decodes, inflates and compiles the stream as it arrives, so that the
// module is compiled by the time the page has been read. The worker then
// hands the module over and calls once what the page calls as it opens: the
// browser compiles each function of a module when it is first called, and a
// module posted between threads shares that code, so that the page's own
// first calls mostly find it compiled. createKorvaneModule() then
// instantiates that module for every caller. Where no worker can start, the
// page compiles the module itself once the last piece is read.
(() => {
  const glue = document.getElementById("engine-glue").textContent;

  const decode = (base64) => {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const binary = atob(base64);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  };
  // A stream of gzipped pieces, each given by push(), to the compiled module.
  const compiler = () => {
    let pieces;
    const stream = new ReadableStream({ start: (controller) => (pieces = controller) });
    const module = WebAssembly.compileStreaming(
      new Response(stream.pipeThrough(new DecompressionStream("gzip")), {
        headers: { "Content-Type": "application/wasm" },
      }),
    );
    return { module, push: (base64) => pieces.enqueue(decode(base64)), end: () => pieces.close() };
  };

  // In the worker, beside the glue: each piece as it comes, null after the
  // last; then the module handed over and its start-up calls made once.
  function warmUp() {
    const { module, push, end } = compiler();
    onmessage = ({ data }) => (data === null ? end() : push(data));
    (async () => {
      const compiled = await module;
      postMessage({ module: compiled });
      const engine = await createKorvaneModule({
        instantiateWasm(imports, instantiated) {
          WebAssembly.instantiate(compiled, imports).then(instantiated);
          return {};
        },
      });
      const tables = JSON.parse(new TextDecoder().decode(engine.startupTables()));
      const input = {};
      for (const c of tables.form.controls) {
        if (c.field && c.kind !== "label") input[c.field.key] = c.kind === "checkBox" ? 0 : c.field.startupValue;
      }
      engine.fieldViews(input);
      engine.check(input);
      engine.design(input, tables.defaultRange, [{ slabThickness: "", tempStressCoefficient: "" }], "", { width: 640, height: 360 });
      engine.surveyTotal(null, 0, 0);
    })()
      // Before the module is handed over a failure is the page's; after it, only the warm-up's.
      .catch((error) => postMessage({ error: String(error) }))
      .finally(close);
  }

  let worker = null;
  const pieces = [];
  let lastRead;
  const read = new Promise((resolve) => (lastRead = resolve));
  // The page's own compile, of every piece once the last is read.
  const compileHere = () =>
    read.then(() => {
      const { module, push, end } = compiler();
      pieces.forEach(push);
      end();
      return module;
    });
  let compiled;
  try {
    const source = `${glue}\nconst decode = ${decode};\nconst compiler = ${compiler};\n(${warmUp})();`;
    worker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    compiled = new Promise((resolve, reject) => {
      worker.onmessage = ({ data }) => (data.module ? resolve(data.module) : reject(new Error(data.error)));
      worker.onerror = (e) => {
        e.preventDefault();
        worker = null;
        resolve(compileHere());
      };
    });
  } catch {
    compiled = compileHere();
  }
  compiled.finally(() => (pieces.length = 0)).catch(() => {});

  // Called by the script after each piece, with the piece's element.
  window.korvaneEnginePiece = (element, last) => {
    const text = element.textContent;
    pieces.push(text);
    worker?.postMessage(text);
    if (!last) return;
    worker?.postMessage(null);
    lastRead();
  };
  // Whoever asks first sees a failure; until then it is no unhandled rejection.
  compiled.catch(() => {});
  window.korvaneEngineWasm = compiled;
})();
