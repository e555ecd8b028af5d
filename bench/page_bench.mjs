// The page in headless Chromium: how long it takes to open, beside an empty page, how long a short
// number takes on a slow phone's CPU, and how long a long number takes from Enter to its whole
// answer on the page, laid out and painted, with the menu in sight; its lines of many digits are
// folded.
//
// Usage: node bench/page_bench.mjs build-web/frazione.html [--plain] [DIGITS...]  (10^5, 10^6 and
// 10^7 by default). The page runs the dialogue with -r -s; --plain runs it without them, the
// answer's layout without the lowest terms' arithmetic. Needs the tests' packages:
// npm ci --prefix tests/web.
//
// The opening is timed from the request to the prompt's field, the page's and an empty page's
// (one field, nothing else) in turns in the same rounds; the ratio is the median of the rounds'
// ratios. Each answer's round opens a fresh page, waits a second and a half as a student reads it (less
// than typing any number takes; the page rehearses its examples meanwhile, as it would for the
// student), types the number 0.(6...6) in the field outside the clock and times from the Enter
// to the first paint after the menu shows. The floor, timed the same way in the same rounds, is
// the same page given a one-digit number: what every answer costs whatever its length (the key's
// way through the browser, the program's start, a paint). The
// short number's rounds run with the CPU slowed six times (Chromium's own throttling), about a
// low-end phone's.
import { createRequire } from "node:module";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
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

// The floor of the opening: a page with the one field the clock waits for.
const emptyFolder = mkdtempSync(join(tmpdir(), "page-bench-"));
const emptyPath = join(emptyFolder, "empty.html");
writeFileSync(emptyPath, '<!doctype html><html lang="it"><meta charset="utf-8"><title>empty</title><input id="number">\n');
const emptyUrl = pathToFileURL(emptyPath).href;

async function timeOpening(address) {
  const page = await browser.newPage({ locale: "it-IT" });
  const start = performance.now();
  await page.goto(address);
  await page.waitForSelector("#number");
  const milliseconds = performance.now() - start;
  await page.close();
  return milliseconds;
}

const openingRounds = 21;
const loads = [];
const emptyLoads = [];
const loadRatios = [];
for (let round = 0; round < openingRounds; ++round) {
  const empty = await timeOpening(emptyUrl);
  const load = await timeOpening(url);
  emptyLoads.push(empty);
  loads.push(load);
  loadRatios.push(load / empty);
}
rmSync(emptyFolder, { recursive: true, force: true });
console.log(`opening, to the prompt's field: ${median(loads).toFixed(1)} ms; empty page ` +
            `${median(emptyLoads).toFixed(1)} ms; ratio ${median(loadRatios).toFixed(2)} ` +
            `(medians of ${openingRounds} interleaved rounds)`);

// Milliseconds from the prompt to the number typed, at the least: a student reads the prompt and
// taps the digits in, which on a phone takes longer than this for any number.
const kReading = 1500;

// Seconds from Enter to the painted answer of 0.(digits sixes), checked whole.
// `slowdown` slows the CPU that many times from the page's opening on, the page's rehearsals
// while it waits included, as a slow phone runs them.
async function timeAnswer(digits, slowdown = 1) {
  const page = await browser.newPage({ locale: "it-IT", viewport: { width: 1280, height: 800 } });
  if (plain) await page.addInitScript(() => { window.frazioneArguments = []; });
  if (slowdown !== 1) {
    const session = await page.context().newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  }
  await page.goto(url);
  await page.waitForSelector("#number");
  await page.waitForTimeout(kReading);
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

const slowdown = 6;
const shortRounds = 11;
const shortTimes = [];
const shortFloors = [];
for (let round = 0; round < shortRounds; ++round) {
  shortTimes.push(await timeAnswer(20, slowdown));
  shortFloors.push(await timeAnswer(1, slowdown));
}
console.log(`20 digits, CPU slowed ${slowdown} times, Enter to the whole answer: ` +
            `${median(shortTimes).toFixed(3)} s (median of ${shortRounds}; floor, one digit: ` +
            `${median(shortFloors).toFixed(3)} s)`);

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
