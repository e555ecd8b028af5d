// The page in headless Chromium: how long it takes to load, and how long a long number takes
// from Enter to its whole answer on the page, laid out and painted, with the menu in sight; its
// lines of many digits are folded.
//
// Usage: node bench/page_bench.mjs build-web/frazione.html [--plain] [DIGITS...]  (10^5, 10^6 and
// 10^7 by default). The page runs the dialogue with -r -s; --plain runs it without them, the
// answer's layout without the lowest terms' arithmetic. Needs the tests' packages:
// npm ci --prefix tests/web.
//
// Each round opens a fresh page, types the number 0.(6...6) in the field outside the clock and
// times from the Enter to the first paint after the menu shows. The floor, timed the same way in
// the same rounds, is the same page given a one-digit number: what every answer costs whatever
// its length (the key's way through the browser, the program's start, a paint).
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");

const [pagePath, ...rest] = process.argv.slice(2);
if (!pagePath) {
  console.error("usage: node bench/page_bench.mjs PAGE [--plain] [DIGITS...]");
  process.exit(2);
}
const plain = rest.includes("--plain");
const sizes = rest.filter((argument) => argument !== "--plain");
const url = pathToFileURL(pagePath).href;
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: ["--no-sandbox"] });

const loads = [];
for (let round = 0; round < 7; ++round) {
  const page = await browser.newPage({ locale: "it-IT" });
  const start = performance.now();
  await page.goto(url);
  await page.waitForSelector("#number");
  loads.push(performance.now() - start);
  await page.close();
}
console.log(`load, to the prompt's field: ${median(loads).toFixed(0)} ms (median of ${loads.length})`);

// Seconds from Enter to the painted answer of 0.(digits sixes), checked whole.
async function timeAnswer(digits) {
  const page = await browser.newPage({ locale: "it-IT", viewport: { width: 1280, height: 800 } });
  if (plain) await page.addInitScript(() => { window.frazioneArguments = []; });
  await page.goto(url);
  await page.waitForSelector("#number");
  await page.fill("#number", `0.(${"6".repeat(digits)})`);
  // The clock starts in the page, at the Enter's keydown, and stops at the first paint that shows
  // the menu.
  const painted = page.evaluate(() => new Promise((resolve) => {
    let start = 0;
    document.addEventListener("keydown", () => { start = performance.now(); }, { capture: true, once: true });
    new MutationObserver((changes, observer) => {
      if (document.getElementById("menu").hidden) return;
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
    }).observe(document.getElementById("menu"), { attributes: true });
  }));
  await page.press("#number", "Enter");
  const milliseconds = await painted;
  // The fraction must be whole: (6...6-0)/9...9 = 6...6/9...9, on one line of the transcript; a
  // folded line's length is the one the page keeps of it.
  const length = await page.$$eval("#transcript .line", (lines) => {
    const line = lines.find((line) => line.textContent.startsWith("Frazione generatrice"));
    return line?.classList.contains("folded") ? Number(line.dataset.length) : line?.textContent.length;
  });
  const expected = "Frazione generatrice = (".length + 4 * digits + "-0)/ = /".length;
  if (length !== expected) throw new Error(`the fraction line has ${length} characters, not ${expected}`);
  const sideways = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
  if (sideways) throw new Error(`the page scrolls sideways at ${digits} digits`);
  await page.close();
  return milliseconds / 1000;
}

const rounds = 5;
for (const digits of (sizes.length > 0 ? sizes : ["100000", "1000000", "10000000"]).map(Number)) {
  const times = [];
  const floors = [];
  for (let round = 0; round < rounds; ++round) {
    times.push(await timeAnswer(digits));
    floors.push(await timeAnswer(1));
  }
  console.log(`${digits} digits, Enter to the whole answer: ${median(times).toFixed(3)} s ` +
              `(median of ${rounds}; floor, one digit: ${median(floors).toFixed(3)} s)`);
}
await browser.close();
