// Builds the site beside the one-file page, from it: the same page as index.html, with the links
// to its manifest and icons and a content policy that lets those and the service worker in; the
// manifest; and the worker, whose cache is named for this version of the site's files, so that a
// new build is a new cache. The icons are drawn by the build (rsvg-convert).
//
// Usage: node web/make_site.mjs frazione.html web/site OUT_DIR VERSION
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [page, source, out, version] = process.argv.slice(2);
const html = readFileSync(page, "utf8");
const policy = "default-src 'none';";
const head = "<title>frazione</title>";
if (!html.includes(policy) || !html.includes(head)) {
  console.error(`make_site: ${page} has no "${policy}" or no "${head}"`);
  process.exit(1);
}
const links = [
  '<link rel="manifest" href="manifest.webmanifest">',
  '<link rel="icon" href="icon-192.png">',
  '<link rel="apple-touch-icon" href="apple-touch-icon.png">',
  '<meta name="theme-color" media="(prefers-color-scheme: light)" content="#fbfaf7">',
  '<meta name="theme-color" media="(prefers-color-scheme: dark)" content="#1c1c1e">',
].join("\n");
const index = html
  .replace(policy, `${policy} manifest-src 'self'; img-src 'self'; worker-src 'self';`)
  .replace(head, `${head}\n${links}`);
const manifest = readFileSync(join(source, "manifest.webmanifest"), "utf8");
const digest = createHash("sha256").update(index).update(manifest).digest("hex").slice(0, 12);
const worker = readFileSync(join(source, "sw.js"), "utf8").replace("@FRAZIONE_SITE_CACHE@", `frazione-${version}-${digest}`);
mkdirSync(out, { recursive: true });
writeFileSync(join(out, "index.html"), index);
writeFileSync(join(out, "manifest.webmanifest"), manifest);
writeFileSync(join(out, "sw.js"), worker);
