// Pins the page's own scripts in its content policy: each inline script's SHA-256 takes the place
// of 'unsafe-inline', so that the browser runs those scripts and no other, not even one that an
// answer's text could smuggle into the page.
//
// Usage: node web/pin_scripts.mjs frazione.html   (rewrites the file in place)
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const file = process.argv[2];
const html = readFileSync(file, 'utf8');
const hashes = [];
for (const match of html.matchAll(/<script>([\s\S]*?)<\/script>/g)) {
  hashes.push(`'sha256-${createHash('sha256').update(match[1], 'utf8').digest('base64')}'`);
}
const unpinned = "script-src 'unsafe-inline'";
if (hashes.length === 0 || !html.includes(unpinned)) {
  console.error(`pin_scripts: ${file} has no inline script or no ${unpinned}`);
  process.exit(1);
}
writeFileSync(file, html.replace(unpinned, `script-src ${hashes.join(' ')}`));
