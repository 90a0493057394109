// The emscripten glue instantiated with the module compiled as the page was
// read (engineLoader.js); a failure to compile or instantiate rejects.
(() => {
  const glue = createKorvaneModule;
  createKorvaneModule = () =>
    new Promise((resolve, reject) => {
      glue({
        instantiateWasm(imports, instantiated) {
          window.korvaneEngineWasm
            .then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => instantiated(instance), reject);
          return {};
        },
      }).then(resolve, reject);
    });
})();
