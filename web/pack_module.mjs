// Packs the page's WebAssembly small: Emscripten writes it into its script in base64, about nine
// tenths of the page; it is taken out of the script, deflated to about a third, and put in base64
// into the page's element for it (#program), which the page's script inflates as it compiles it.
//
// Usage: node web/pack_module.mjs frazione.html   (rewrites the file in place)
import { constants, deflateRawSync } from "node:zlib";
import { readFileSync, writeFileSync } from "node:fs";

const file = process.argv[2];
const html = readFileSync(file, "utf8");
// Minified (a release build) or not (a debug build).
const inScript = /wasmBinaryFile ?= ?"data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/;
const found = html.match(inScript);
const element = '<script type="application/octet-stream" id="program"></script>';
if (!found || !html.includes(element)) {
  console.error(`pack_module: ${file} has no WebAssembly in base64 in its script, or no ${element}`);
  process.exit(1);
}
const deflated = deflateRawSync(Buffer.from(found[1], "base64"), { level: constants.Z_BEST_COMPRESSION });
const packed = element.replace("></", `>${deflated.toString("base64")}</`);
writeFileSync(file, html.replace(inScript, 'wasmBinaryFile=""').replace(element, () => packed));
