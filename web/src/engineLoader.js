// Starts compiling the engine's WebAssembly as soon as its bytes are parsed,
// while the browser still reads the rest of the page. The bytes are gzipped
// and base64 in a data block, not a script's string, which would be parsed as
// script: the smaller text is quicker to read, the browser inflates it
// natively and compiles it off the main thread as it streams in, and
// createKorvaneModule() then instantiates that module for every caller.
(() => {
  const text = document.getElementById("engine-wasm").textContent;
  let gzipped;
  if (Uint8Array.fromBase64) {
    gzipped = Uint8Array.fromBase64(text);
  } else {
    const binary = atob(text);
    gzipped = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) gzipped[i] = binary.charCodeAt(i);
  }
  const wasm = new Response(new Blob([gzipped]).stream().pipeThrough(new DecompressionStream("gzip")), {
    headers: { "Content-Type": "application/wasm" },
  });
  const compiled = WebAssembly.compileStreaming(wasm);
  // Whoever asks first sees a failure; until then it is no unhandled rejection.
  compiled.catch(() => {});
  window.korvaneEngineWasm = compiled;
})();
