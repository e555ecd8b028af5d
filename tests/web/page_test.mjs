// The page frazione.html in real Chromium: the same sessions as the end-to-end tests, compared
// with what the page shows, and what only a page has: the field, the history, the buttons, the
// typeset fraction, a narrow screen, and no request made.
//
// Environment: FRAZIONE_PAGE, the built page; FRAZIONE_CASES, the program that writes the session
// table as JSON (run with Node.js); CHROMIUM, the browser (/usr/bin/chromium by default).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const pageUrl = pathToFileURL(process.env.FRAZIONE_PAGE).href;
const cases = JSON.parse(execFileSync(process.execPath, [process.env.FRAZIONE_CASES], { encoding: "latin1" }));

let browser;
before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox"],
  });
});
after(async () => browser.close());

// A new page on frazione.html, with every request but the page's own refused and counted, and
// every page error and console error kept; `initScript` runs ahead of the page's own scripts.
async function openPage(options = {}, initScript = null) {
  const context = await browser.newContext(options);
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const problems = [];
  const requests = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(`console: ${message.text()}`);
  });
  page.on("request", (request) => {
    if (request.url() !== pageUrl && !request.url().startsWith("data:")) requests.push(request.url());
  });
  await context.route("**/*", (route) => (route.request().url() === pageUrl ? route.continue() : route.abort()));
  await page.goto(pageUrl);
  await page.waitForSelector("#number");
  return { page, problems, requests, close: () => context.close() };
}

// The transcript as text: its lines, without the typeset fractions.
function transcript(page) {
  return page.$$eval("#transcript .line", (lines) => lines.map((line) => line.textContent).join("\n"));
}

async function answer(page, number) {
  await page.waitForSelector("#number");
  await page.fill("#number", number);
  await page.press("#number", "Enter");
  await page.waitForSelector("#menu:not([hidden])");
}

// The keys the page can be given for an input of the session table: lines of printable ASCII,
// each followed by a key; null for an input that a page cannot type (control bytes in a line,
// bytes outside ASCII, the end of input).
const kKeys = { " ": "Space", "\n": "Enter", "\x1b": "Escape" };
function typedSession(input) {
  const steps = [];
  let at = 0;
  for (;;) {
    const end = input.indexOf("\n", at);
    if (end < 0) return null;
    const line = input.slice(at, end);
    if (!/^[\x20-\x7e]*$/.test(line)) return null;
    const key = input[end + 1];
    if (key === undefined || !(key in kKeys || /^[\x21-\x7e]$/.test(key))) return null;
    steps.push({ line, key: kKeys[key] || key });
    at = end + 2;
    if (key !== " ") return steps;
  }
}

test("the sessions of the end-to-end table, as the page shows them", async () => {
  const typeable = cases.filter((c) => typedSession(c.input) !== null);
  assert.ok(typeable.length >= 15, `only ${typeable.length} sessions can be typed`);
  const { page, problems, close } = await openPage();
  for (const c of typeable) {
    const steps = typedSession(c.input);
    // What a terminal shows: each number typed behind its prompt, then the end of its line.
    let expected = "";
    let rest = c.output;
    for (const step of steps) {
      const prompt = rest.indexOf("numero ? ") + "numero ? ".length;
      expected += rest.slice(0, prompt) + step.line + "\n";
      rest = rest.slice(prompt);
    }
    expected += rest;
    for (const step of steps) {
      await answer(page, step.line);
      await page.keyboard.press(step.key);
    }
    await page.waitForSelector("#ended:not([hidden])");
    assert.equal(await transcript(page), expected, c.name);
    // The next session in a dialogue started again, on an empty transcript.
    await page.evaluate(() => document.getElementById("transcript").replaceChildren());
    await page.click("#restart");
  }
  assert.deepEqual(problems, []);
  await close();
});

test("Space asks for another number, another key ends, and the page offers to start again", async () => {
  const { page, problems, requests, close } = await openPage();
  assert.equal(await page.evaluate(() => document.activeElement.id), "number");
  await answer(page, "1.2(3)");
  await page.keyboard.press("Space");
  await page.waitForSelector("#number");
  assert.equal(await page.evaluate(() => document.activeElement.id), "number");
  await answer(page, "5");
  await page.keyboard.press("ArrowLeft");
  await page.waitForSelector("#ended:not([hidden])");
  assert.match(await page.textContent("#ended"), /finito/);
  await page.click("#restart");
  await page.waitForSelector("#number");
  await answer(page, "0.(9)");
  assert.match(await transcript(page), /Frazione generatrice = \(9-0\)\/9 = 9\/9\n/);
  assert.deepEqual(problems, []);
  assert.deepEqual(requests, [], "the page asked for something beyond itself");
  await close();
});

test("Up and Down walk through this page's numbers: no empty lines, no repeats", async () => {
  const { page, problems, close } = await openPage();
  for (const number of ["1.(3)", "2.(3)", "2.(3)", ""]) {
    await answer(page, number);
    await page.keyboard.press("Space");
  }
  await page.waitForSelector("#number");
  await page.fill("#number", "draft");
  await page.press("#number", "ArrowUp");
  assert.equal(await page.inputValue("#number"), "2.(3)");
  await page.press("#number", "ArrowUp");
  assert.equal(await page.inputValue("#number"), "1.(3)");
  await page.press("#number", "ArrowUp");
  assert.equal(await page.inputValue("#number"), "1.(3)");
  await page.press("#number", "ArrowDown");
  await page.press("#number", "ArrowDown");
  assert.equal(await page.inputValue("#number"), "draft");
  await page.press("#number", "ArrowUp");
  await page.press("#number", "ArrowUp");
  await page.press("#number", "Enter");
  await page.waitForSelector("#menu:not([hidden])");
  assert.match(await transcript(page), /\(13-1\)\/9 = 12\/9\n[^]*$/);
  assert.deepEqual(problems, []);
  await close();
});

test("the fraction typeset as numerator over denominator", async () => {
  const { page, close } = await openPage();
  await answer(page, "5.34(567)");
  const fractions = await page.$$eval("#transcript .typeset mfrac", (nodes) => nodes.map((n) => n.textContent));
  assert.deepEqual(fractions, ["534567\u2212534" + "99900", "534033" + "99900"]);
  await page.keyboard.press("Space");
  await answer(page, "1.25");
  assert.equal(await page.$$eval("#transcript .typeset", (nodes) => nodes.length), 2);
  await close();
});

test("a pasted number of 100,000 digits comes out whole", async () => {
  const { page, problems, close } = await openPage();
  const digits = "6".repeat(100000);
  const nines = "9".repeat(100000);
  await answer(page, `0.(${digits})`);
  const text = await transcript(page);
  assert.ok(text.includes(`Frazione generatrice = (${digits}-0)/${nines} = ${digits}/${nines}\n`));
  assert.deepEqual(problems, []);
  await close();
});

test("at 320 pixels nothing scrolls sideways", async () => {
  const { page, close } = await openPage({ viewport: { width: 320, height: 640 } });
  await answer(page, "12.34(" + "5".repeat(300) + ")");
  const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in a window of ${widths[1]}`);
  await close();
});

test("on a phone the menu is answered by tapping", async () => {
  const { page, problems, close } = await openPage({ viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });
  await answer(page, "1.2(3)");
  await page.tap("#another");
  await answer(page, "4");
  await page.tap("#finish");
  await page.waitForSelector("#ended:not([hidden])");
  assert.equal((await transcript(page)).split("numero ? ").length, 3);
  assert.deepEqual(problems, []);
  await close();
});

test("the field is labelled and the transcript announced politely", async () => {
  const { page, close } = await openPage();
  assert.ok((await page.getAttribute("#number", "aria-label")).length > 0);
  assert.equal(await page.getAttribute("#transcript", "aria-live"), "polite");
  await close();
});

// Memory that cannot grow: the program's memory stays at what it starts with, far less than a
// number of 12 million digits needs. The page says that memory ran out and offers to start again.
test("memory that runs out is said, and the page offers to start again", async () => {
  const { page, problems, close } = await openPage({}, () => {
    WebAssembly.Memory.prototype.grow = () => {
      throw new RangeError("no more memory here");
    };
  });
  // Made in the page, as a paste would put it there: quicker than typing it in.
  await page.$eval("#number", (field) => { field.value = "0.(" + "7".repeat(12000000) + ")"; });
  await page.press("#number", "Enter");
  await page.waitForSelector("#ended:not([hidden])");
  assert.match(await transcript(page), /\nfrazione: memoria esaurita\n?$/);
  await page.click("#restart");
  await answer(page, "0.(9)");
  assert.match(await transcript(page), /Frazione generatrice = \(9-0\)\/9 = 9\/9\n/);
  assert.deepEqual(problems, []);
  await close();
});
