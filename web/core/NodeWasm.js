// Under node the module reads its .wasm from its own folder: this emscripten's loader would
// hand node's fetch a file path, which fetch refuses.
if (typeof process == "object" && process.versions && process.versions.node && !Module["wasmBinary"]) {
  Module["wasmBinary"] = require("fs").readFileSync(require("path").join(__dirname, "tessaly-core.wasm"));
}
