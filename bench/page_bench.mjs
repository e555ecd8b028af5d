// The page in headless Chromium: how long it takes to load, and how long a long number takes
// from Enter to its whole fraction on the page.
//
// Usage: node bench/page_bench.mjs build-web/frazione.html [DIGITS...]  (10^6 by default)
// Needs the tests' packages: npm ci --prefix tests/web.
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");

const [pagePath, ...sizes] = process.argv.slice(2);
if (!pagePath) {
  console.error("usage: node bench/page_bench.mjs PAGE [DIGITS...]");
  process.exit(2);
}
const url = pathToFileURL(pagePath).href;
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: ["--no-sandbox"] });

const loads = [];
for (let round = 0; round < 7; ++round) {
  const page = await browser.newPage();
  const start = performance.now();
  await page.goto(url);
  await page.waitForSelector("#number");
  loads.push(performance.now() - start);
  await page.close();
}
console.log(`load, to the prompt's field: ${median(loads).toFixed(0)} ms (median of ${loads.length})`);

for (const digits of (sizes.length > 0 ? sizes : ["1000000"]).map(Number)) {
  const times = [];
  for (let round = 0; round < 3; ++round) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("#number");
    await page.fill("#number", `0.(${"6".repeat(digits)})`);
    const start = performance.now();
    await page.press("#number", "Enter");
    await page.waitForSelector("#menu:not([hidden])", { timeout: 600000 });
    times.push(performance.now() - start);
    // The fraction must be whole: (6...6-0)/9...9 = 6...6/9...9.
    const length = await page.$$eval("#transcript .line", (lines) =>
      lines.find((line) => line.textContent.startsWith("Frazione generatrice"))?.textContent.length);
    const expected = "Frazione generatrice = (".length + 4 * digits + "-0)/ = /".length;
    if (length !== expected) throw new Error(`the fraction line has ${length} characters, not ${expected}`);
    await page.close();
  }
  console.log(`${digits} digits, Enter to the whole fraction: ${(median(times) / 1000).toFixed(2)} s (median of 3)`);
}
await browser.close();
