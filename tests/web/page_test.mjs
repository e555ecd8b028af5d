// The page frazione.html in real Chromium: the same sessions as the end-to-end tests, compared
// with what the page shows, and what only a page has: the field, the history, the buttons, the
// page's own keys, the typeset numbers, the spoken summary, pastes, links, copies, narrow and
// zoomed screens, long lines, and no request made.
//
// The page runs the dialogue with -r -s; the session table is the plain dialogue, which the page
// runs when its options are set ahead of its script (window.frazioneArguments).
//
// Environment: FRAZIONE_PAGE, the built page; FRAZIONE_CASES, the program that writes the session
// table as JSON (run with Node.js); CHROMIUM, the browser (/usr/bin/chromium by default; see
// chromium.mjs).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { pathToFileURL } from "node:url";
import { answer, launchChromium } from "./chromium.mjs";

const pageUrl = pathToFileURL(process.env.FRAZIONE_PAGE).href;
const cases = JSON.parse(execFileSync(process.execPath, [process.env.FRAZIONE_CASES], { encoding: "latin1" }));

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => browser.close());

// A new page on frazione.html, with every request but the page's own refused and counted, and
// every page error and console error kept; `initScript` runs ahead of the page's own scripts.
// The browser asks for Italian unless `options` says otherwise: Chromium's own is English.
async function openPage(options = {}, initScript = null) {
  const context = await browser.newContext({ locale: "it-IT", ...options });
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

// The transcript as the page copies it, all of it selected: each folded line whole.
function copyTranscript(page) {
  return page.evaluate(() => {
    const range = document.createRange();
    range.selectNodeContents(document.getElementById("transcript"));
    document.getSelection().removeAllRanges();
    document.getSelection().addRange(range);
    const data = new DataTransfer();
    document.dispatchEvent(new ClipboardEvent("copy", { clipboardData: data, bubbles: true, cancelable: true }));
    return data.getData("text/plain");
  });
}

// The folded lines of the transcript: what each shows, and the length and the digits the page
// keeps of it.
function foldedLines(page) {
  return page.$$eval("#transcript .line.folded", (lines) =>
    lines.map((line) => ({ shown: line.textContent, length: Number(line.dataset.length), digits: Number(line.dataset.digits) })));
}

// The menu takes keys from the frame after the one that paints it, and then says so with its
// class "ready".
// The keys the page can be given for an input of the session table: lines of printable ASCII,
// each followed by a key; null for an input that a page cannot type (control bytes in a line,
// bytes outside ASCII, the end of input).
// A line end at the menu is a key other than Space, which ends the dialogue; on the page Enter acts
// on the choice in focus, so another key that ends it is pressed for it.
const kKeys = { " ": "Space", "\n": "Escape", "\x1b": "Escape" };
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
  const { page, problems, close } = await openPage({}, () => { window.frazioneArguments = []; });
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
  await page.waitForSelector("#menu.ready");
  assert.match(await transcript(page), /\(13-1\)\/9 = 12\/9\n[^]*$/);
  assert.deepEqual(problems, []);
  await close();
});

test("the fraction typeset as numerator over denominator", async () => {
  const { page, close } = await openPage();
  await answer(page, "5.34(567)");
  const fractions = await page.$$eval("#transcript .typeset mfrac", (nodes) => nodes.map((n) => n.textContent));
  assert.deepEqual(fractions, ["534567\u2212534" + "99900", "534033" + "99900", "19779" + "3700"]);
  await page.keyboard.press("Space");
  await answer(page, "1.25");
  assert.equal(await page.$$eval("#transcript .typeset", (nodes) => nodes.length), 2);
  await close();
});

// Folded on the page, each line of more than 2,000 digits shows its first ten and last ten and
// how many there are; copied, it is whole.
test("a pasted number of 100,000 digits comes out whole", async () => {
  const { page, problems, close } = await openPage();
  const digits = "6".repeat(100000);
  const nines = "9".repeat(100000);
  await answer(page, `0.(${digits})`);
  const text = await copyTranscript(page);
  assert.ok(text.includes(`\nnumero ? 0.(${digits})\n`));
  assert.ok(text.includes(`\nPeriodo : ${digits}\n`));
  assert.ok(text.includes(`\nFrazione generatrice = (${digits}-0)/${nines} = ${digits}/${nines}\n`));
  // The echo: 0 and the period; the fraction line: T - 0 over D, then N over D.
  assert.deepEqual(await foldedLines(page), [
    { shown: "numero ? 0.(666666666…6666666666) (100.001 cifre in tutto)", length: 9 + 100004, digits: 100001 },
    { shown: "Periodo : 6666666666…6666666666 (100.000 cifre in tutto)", length: 10 + 100000, digits: 100000 },
    { shown: "Frazione generatrice = (6666666666…9999999999 (400.001 cifre in tutto)",
      length: "Frazione generatrice = (".length + 400000 + "-0)/ = /".length, digits: 400001 },
  ]);
  assert.deepEqual(problems, []);
  await close();
});

test("a short answer is not folded; a folded line opens whole at a tap, and only then", async () => {
  const { page, problems, close } = await openPage(kPhone);
  await answer(page, "5.34(567)");
  assert.equal(await page.$$eval("#transcript .folded, #transcript .fold", (nodes) => nodes.length), 0);
  await page.tap("#another");
  // 600 digits of period are laid out whole; the fraction line's 2,401 are folded.
  const threes = "3".repeat(600);
  const nines = "9".repeat(600);
  await answer(page, `0.(${threes})`);
  const whole = `Frazione generatrice = (${threes}-0)/${nines} = ${threes}/${nines}`;
  assert.deepEqual(await foldedLines(page), [
    { shown: "Frazione generatrice = (3333333333…9999999999 (2.401 cifre in tutto)", length: whole.length, digits: 2401 },
  ]);
  assert.ok((await transcript(page)).includes(`\nPeriodo : ${threes}\n`));
  assert.equal(await page.$$eval("#transcript .fold > div", (nodes) => nodes.length), 0);
  // A few of the characters it shows, selected and copied, copy the line whole.
  const copied = await page.evaluate(() => {
    const shown = document.querySelector("#transcript .fold > summary").firstChild;
    const range = document.createRange();
    range.setStart(shown, 3);
    range.setEnd(shown, 8);
    document.getSelection().removeAllRanges();
    document.getSelection().addRange(range);
    const data = new DataTransfer();
    document.dispatchEvent(new ClipboardEvent("copy", { clipboardData: data, bubbles: true, cancelable: true }));
    return data.getData("text/plain");
  });
  assert.equal(copied, whole);
  await page.tap("#transcript .fold > summary");
  await page.waitForSelector("#transcript .fold > div");
  assert.equal(await page.textContent("#transcript .fold > div"), whole);
  assert.deepEqual(problems, []);
  await close();
});

// Six keys of at least 44 pixels and their gaps in the 288 pixels of a 320-pixel phone, with
// the longest Enter label of the languages.
test("at 320 pixels the keypad fits, each label whole, in every language", async () => {
  for (const locale of ["it-IT", "es-ES", "pt-BR", "en-GB"]) {
    const { page, close } = await openPage({ locale, viewport: { width: 320, height: 568 }, hasTouch: true, isMobile: true });
    await page.waitForSelector("#keypad:not([hidden])");
    const keys = await page.$$eval("#keypad button", (buttons) => buttons.map((key) => {
      const box = key.getBoundingClientRect();
      return { label: key.textContent, right: box.right, width: box.width, whole: key.scrollWidth <= key.clientWidth };
    }));
    for (const key of keys) {
      assert.ok(key.right <= 320, `${locale}: the key ${key.label} ends at ${key.right} pixels`);
      assert.ok(key.width >= 44, `${locale}: the key ${key.label} is ${key.width} pixels wide`);
      assert.ok(key.whole, `${locale}: the key ${key.label} is cut`);
    }
    await close();
  }
});

// On the page Enter and Space act on the choice in focus, which starts on Altro numero: an Enter
// pressed twice asks for another number; Fine ends.
// On a phone there is no Space key to read of in every cycle: the instructions and the menu's
// lines show the first time only, and stay in the transcript for copying and screen readers.
test("the instructions and the menu's lines show once, and stay in the transcript", async () => {
  const { page, problems, close } = await openPage(kPhone);
  await answer(page, "2.5");
  await page.tap("#another");
  await answer(page, "7/12");
  const blocks = await page.$$eval("#transcript .repeated", (nodes) => nodes.map((node) => ({
    text: node.textContent.slice(0, 12), seen: node.getBoundingClientRect().height > 1 })));
  assert.deepEqual(blocks, [
    { text: "Ins un n. us", seen: true }, { text: "*   Space   ", seen: true },
    { text: "Ins un n. us", seen: false }, { text: "*   Space   ", seen: false },
  ]);
  assert.equal((await transcript(page)).match(/Ins un n\. usando/g).length, 2);
  assert.equal((await transcript(page)).match(/Altro tasto/g).length, 2);
  assert.deepEqual(problems, []);
  await close();
});

test("Enter at the menu asks for another number, and only Fine ends", async () => {
  const { page, problems, close } = await openPage();
  for (const number of ["1.2(3)", "7/12"]) {
    await answer(page, number);
    assert.equal(await page.evaluate(() => document.activeElement.id), "another");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#number");
    assert.ok(await page.isHidden("#ended"));
  }
  await answer(page, "5");
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "finish");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#ended:not([hidden])");
  assert.equal((await transcript(page)).split("numero ? ").length, 4);
  assert.deepEqual(problems, []);
  await close();
});

// A key that reaches the page as the menu is put on the screen, before it is painted, was
// pressed for no menu that the student could see.
test("a key pressed before the menu is painted is not taken for it", async () => {
  const { page, problems, close } = await openPage();
  await page.fill("#number", "1.2(3)");
  await page.evaluate(() => {
    new MutationObserver((changes, observer) => {
      if (document.getElementById("menu").hidden) return;
      observer.disconnect();
      document.dispatchEvent(new KeyboardEvent("keydown", { key: "q", bubbles: true, cancelable: true }));
    }).observe(document.getElementById("menu"), { attributes: true });
  });
  await page.press("#number", "Enter");
  await page.waitForSelector("#menu.ready");
  assert.ok(await page.isHidden("#ended"), "the dialogue ended on a key pressed before the menu was painted");
  await page.keyboard.press("Space");
  await page.waitForSelector("#number");
  assert.deepEqual(problems, []);
  await close();
});

// While the first prompt waits, the page has the program answer its examples unseen, in the
// browser's idle moments, to have their code compiled before the first number: nothing of it
// shows, and the answers are the same as on a page that never rehearses.
test("the examples rehearsed while the first prompt waits change nothing the page shows", async () => {
  const numbers = ["5.34(567)", "7/12", "(0.(3) + 1.2(6)) x 0.75", "0.(142857)", "12"];
  const session = async (initScript) => {
    const { page, problems, close } = await openPage({}, initScript);
    const opened = await page.$eval("body", (body) => body.innerHTML);
    await page.waitForFunction(() => window.idleMoments === undefined ||
      window.idleMoments.asked >= 9 && window.idleMoments.used === window.idleMoments.asked);
    assert.equal(await page.$eval("body", (body) => body.innerHTML), opened);
    for (const number of numbers) {
      await answer(page, number);
      await page.keyboard.press("Space");
    }
    await page.waitForSelector("#number");
    const shown = await page.$eval("#transcript", (box) => ({ html: box.innerHTML, text: box.textContent }));
    assert.deepEqual(problems, []);
    await close();
    return shown;
  };
  // The idle moments the page's script asks for, and those it has used; or none given at all.
  const rehearsed = await session(() => {
    const ask = window.requestIdleCallback;
    window.idleMoments = { asked: 0, used: 0 };
    window.requestIdleCallback = (use) => {
      ++window.idleMoments.asked;
      return ask((deadline) => {
        use(deadline);
        ++window.idleMoments.used;
      });
    };
  });
  const unrehearsed = await session(() => { window.requestIdleCallback = () => 0; });
  assert.match(rehearsed.text, /Frazione generatrice = \(534567-534\)\/99900 = 534033\/99900/);
  assert.equal(rehearsed.html, unrehearsed.html);
});

// The typeset chain wraps between its formulas and is set smaller where one formula is wider
// than a phone: ordinary numbers keep it; only a number too long to set stays text alone.
test("on a phone the typeset chain stays for ordinary numbers, set to fit", async () => {
  const cases = [
    { width: 390, height: 844, numbers: ["1/29", "1/47", "5.34(567)"] },
    { width: 320, height: 568, numbers: ["1/23", "123456.789(0123)"] },
  ];
  for (const { width, height, numbers } of cases) {
    const { page, problems, close } = await openPage({ viewport: { width, height }, hasTouch: true, isMobile: true });
    for (const number of numbers) {
      await answer(page, number);
      const box = await page.$$eval("#transcript .typeset", (boxes) => {
        const last = boxes[boxes.length - 1];
        if (!last) return null;
        const room = last.getBoundingClientRect().right;
        return { pieces: [...last.children].map((piece) => piece.getBoundingClientRect().right <= room + 0.5),
                 size: Math.min(...[...last.children].map((piece) => parseFloat(getComputedStyle(piece).fontSize))) };
      });
      assert.ok(box, `${width}: no typeset chain for ${number}`);
      assert.ok(box.pieces.every(Boolean), `${width}: a formula of ${number} passes the transcript`);
      assert.ok(box.size >= 12, `${width}: ${number} is set at ${box.size} pixels`);
      const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
      assert.ok(widths[0] <= widths[1], `${width}: the page scrolls sideways after ${number}`);
      await page.tap("#another");
    }
    // A period of 996 digits is too long to set: its decimal stays text alone.
    const before = await page.$$eval("#transcript .typeset", (boxes) => boxes.length);
    await answer(page, "1/997");
    assert.equal(await page.$$eval("#transcript .typeset", (boxes) => boxes.length), before);
    assert.deepEqual(problems, []);
    await close();
  }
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

const kPhone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };

// Whether the element is wholly inside the window.
function inView(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return box.top >= 0 && box.left >= 0 && box.bottom <= window.innerHeight && box.right <= window.innerWidth;
  });
}

test("on a touch screen the page's own keys type every character of the notation", async () => {
  const { page, problems, close } = await openPage(kPhone);
  assert.ok(await page.isVisible("#keypad"));
  const field = await page.$eval("#number", (input) =>
    ({ size: parseFloat(getComputedStyle(input).fontSize), hint: input.enterKeyHint }));
  assert.ok(field.size >= 16, `the field's text is ${field.size} pixels`);
  assert.equal(field.hint, "go");
  const keys = await page.$$eval("#keypad button", (buttons) =>
    buttons.map((b) => Math.min(b.getBoundingClientRect().width, b.getBoundingClientRect().height)));
  assert.ok(keys.every((side) => side >= 44), `keys as small as ${Math.min(...keys)} pixels`);
  for (const number of ["5.34(567)", "7/12", "-0.(3)"]) {
    await page.waitForSelector("#number");
    // A slip, put right with the page's Backspace.
    await page.tap('#keypad [data-key="9"]');
    await page.tap('#keypad [data-key="backspace"]');
    for (const character of number) await page.tap(`#keypad [data-key="${character}"]`);
    assert.equal(await page.inputValue("#number"), number);
    await page.tap('#keypad [data-key="enter"]');
    await page.waitForSelector("#menu.ready");
    assert.ok(!(await page.isVisible("#keypad")), "the keys stay at the menu");
    assert.match(await transcript(page), new RegExp(`numero \\? ${number.replace(/[.()]/g, "\\$&")}\n[^]*$`));
    await page.tap("#another");
  }
  assert.match(await transcript(page), /\(534567-534\)\/99900 = 534033\/99900/);
  // The "abc" key is named by what it shows, says what it does, and says whether the phone's
  // keyboard is on.
  const abc = page.getByRole("button", { name: "abc", exact: true });
  assert.equal(await abc.count(), 1);
  assert.equal(await abc.getAttribute("aria-pressed"), "false");
  assert.equal(await abc.evaluate((key) => document.getElementById(key.getAttribute("aria-describedby")).textContent),
               "Tastiera del telefono");
  await page.waitForSelector("#number");
  await abc.tap();
  assert.equal(await abc.getAttribute("aria-pressed"), "true");
  assert.equal(await page.$eval("#number", (input) => input.inputMode), "text");
  await abc.tap();
  assert.equal(await abc.getAttribute("aria-pressed"), "false");
  assert.deepEqual(problems, []);
  await close();
});

// Small windows, a phone held sideways, a desktop at 200%: after an answer its first line, the
// typeset fraction and both choices are in the window without scrolling, after a long transcript.
const kWindows = [
  { name: "320x568", options: { viewport: { width: 320, height: 568 }, hasTouch: true, isMobile: true } },
  { name: "844x390", options: { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true } },
  { name: "1280x800 at 200%", options: { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 } },
];

test("after an answer its first line, its fraction and the choices are in view", async () => {
  for (const w of kWindows) {
    const { page, problems, close } = await openPage(w.options);
    for (const number of ["1.2(3)", "0.5", "5.34(567)"]) {
      await answer(page, number);
      const first = await page.evaluate(() => {
        const lines = [...document.querySelectorAll("#transcript .line")];
        const echo = lines.findLastIndex((line) => line.textContent.startsWith("numero ? "));
        const box = lines[echo + 2].getBoundingClientRect();
        return box.top >= 0 && box.bottom <= window.innerHeight;
      });
      assert.ok(first, `${w.name}, ${number}: the answer's first line is out of view`);
      const fraction = await page.$$eval("#transcript .typeset", (boxes) => {
        const box = boxes[boxes.length - 1].getBoundingClientRect();
        return box.top >= 0 && box.bottom <= document.getElementById("menu").getBoundingClientRect().top;
      });
      assert.ok(fraction, `${w.name}, ${number}: the fraction is out of view or under the menu`);
      for (const button of ["#another", "#finish"]) {
        assert.ok(await inView(page, button), `${w.name}, ${number}: ${button}`);
      }
      await page.keyboard.press("Space");
    }
    assert.deepEqual(problems, [], w.name);
    await close();
  }
});

// The first screen opens at the page's top, with the field in sight, in every language: on
// small phones, a phone held sideways and a desktop at 200%.
test("the first screen opens at the page's top, the field in sight", async () => {
  for (const w of [{ name: "390x844", options: kPhone }, ...kWindows]) {
    for (const locale of ["it-IT", "es-ES", "pt-BR", "en-GB"]) {
      const { page, problems, close } = await openPage({ ...w.options, locale });
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
      const shown = await page.evaluate(() => {
        const field = document.getElementById("number").getBoundingClientRect();
        return { scrolled: window.scrollY, field: field.top >= 0 && field.bottom <= window.innerHeight };
      });
      assert.deepEqual(shown, { scrolled: 0, field: true }, `${w.name}, ${locale}`);
      assert.deepEqual(problems, []);
      await close();
    }
  }
});

// What the focus looks like at the menu, where it starts on "Altro numero".
function menuFocus(page) {
  return page.evaluate(() => ({
    id: document.activeElement.id,
    frame: getComputedStyle(document.activeElement).outlineStyle !== "none",
    group: getComputedStyle(document.getElementById("menu")).outlineStyle !== "none",
  }));
}

// The choice in focus shows its frame whenever the keyboard moved there, in every cycle, and
// never after taps; the group of the choices never has one.
test("the focus frame at the menu is the same in every cycle: shown to keys, not to taps", async () => {
  const numbers = ["1.2(3)", "7/12", "0.5"];
  {
    const { page, problems, close } = await openPage();
    for (const number of numbers) {
      await answer(page, number);
      assert.deepEqual(await menuFocus(page), { id: "another", frame: true, group: false }, `keys, ${number}`);
      await page.keyboard.press("Space");
    }
    assert.deepEqual(problems, []);
    await close();
  }
  const { page, problems, close } = await openPage(kPhone);
  for (const [index, number] of numbers.entries()) {
    await page.waitForSelector("#number");
    for (const character of number) await page.tap(`#keypad [data-key="${character}"]`);
    await page.tap('#keypad [data-key="enter"]');
    await page.waitForSelector("#menu.ready");
    assert.deepEqual(await menuFocus(page), { id: "another", frame: false, group: false }, `taps, ${number}`);
    if (index < numbers.length - 1) await page.tap("#another");
  }
  // A keyboard on a touch screen: its Tab shows where the focus went.
  await page.keyboard.press("Tab");
  assert.deepEqual(await menuFocus(page), { id: "finish", frame: true, group: false });
  assert.deepEqual(problems, []);
  await close();
});

// The lines and formulas that the edge of the choices' bar, which stays at the bottom of the
// window, passes through: a line's row cut in two, or a formula cut.
function cutByBar(page) {
  return page.evaluate(() => {
    const edge = document.getElementById("menu").getBoundingClientRect().top;
    const cut = [];
    for (const node of document.querySelectorAll("#transcript .line, #transcript .typeset, #transcript summary")) {
      if (node.closest(".visually-hidden, .said") || !node.checkVisibility()) continue;
      const box = node.getBoundingClientRect();
      if (box.top >= edge - 0.5 || box.bottom <= edge + 0.5) continue;
      if (node.classList.contains("line") && !node.querySelector("summary")) {
        const row = parseFloat(getComputedStyle(node).lineHeight);
        const into = (edge - box.top) % row;
        if (into < 0.5 || row - into < 0.5) continue;
      }
      cut.push(`${node.className}: ${node.textContent.slice(0, 40)}`);
    }
    return cut;
  });
}

test("the choices' bar cuts no line of the answer in two", async () => {
  for (const w of [{ name: "390x844", options: kPhone }, ...kWindows]) {
    const { page, problems, close } = await openPage(w.options);
    for (const number of ["1/97", "5.34(567)", "123456.789(0123)", "1/29", "0.1(6)"]) {
      await answer(page, number);
      assert.deepEqual(await cutByBar(page), [], `${w.name}, ${number}`);
      await page.keyboard.press("Space");
    }
    assert.deepEqual(problems, [], w.name);
    await close();
  }
});

// The words of the transcript's lines in sight that break across two rows though they would fit
// one: a word is a run of characters without a blank, a number or a piece of a chain such as
// (534567-534)/99900.
function brokenWords(page) {
  return page.evaluate(() => {
    const broken = [];
    for (const line of document.querySelectorAll("#transcript .line")) {
      if (!line.checkVisibility() || line.closest(".visually-hidden, .said, .folded") || line.querySelector("input")) continue;
      const nodes = [];
      let text = "";
      const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        nodes.push({ node, at: text.length });
        text += node.data;
      }
      const place = (offset) => {
        const found = nodes.findLast(({ at }) => at <= offset);
        return [found.node, offset - found.at];
      };
      for (const word of text.matchAll(/\S+/g)) {
        const range = document.createRange();
        range.setStart(...place(word.index));
        range.setEnd(...place(word.index + word[0].length));
        const rects = [...range.getClientRects()].filter((rect) => rect.width > 0);
        const rows = new Set(rects.map((rect) => Math.round(rect.top)));
        const width = rects.reduce((sum, rect) => sum + rect.width, 0);
        if (rows.size > 1 && width <= line.clientWidth) broken.push(word[0]);
      }
    }
    return broken;
  });
}

test("a line breaks between its numbers, never inside one that fits the width", async () => {
  for (const { width, height } of [{ width: 320, height: 568 }, { width: 390, height: 844 }]) {
    const { page, problems, close } = await openPage({ viewport: { width, height }, hasTouch: true, isMobile: true });
    for (const number of ["5.34(567)", "123456.789(0123)", "-14/24", "(0.(3) + 1.2(6)) x 0.75", "1/97"]) {
      await answer(page, number);
      assert.deepEqual(await brokenWords(page), [], `${width}, ${number}`);
      await page.tap("#another");
    }
    // A number wider than the transcript breaks where it must, and nothing scrolls sideways.
    await answer(page, "0.(" + "3".repeat(300) + ")");
    const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    assert.ok(widths[0] <= widths[1], `${width}: the page is ${widths[0]} pixels wide`);
    assert.deepEqual(problems, []);
    await close();
  }
});

// The answer first, as on a calculator: what was typed, the three components, the chain set
// large behind the program's words for it, the lowest terms, the folded explanation and the
// choices, in that order and in sight together. The line that says the chain in text stays in
// the transcript, for copying and for a screen reader, out of sight.
test("the answer first: the components, the chain set large, the lowest terms, the choices", async () => {
  const answers = [
    { locale: "it-IT", number: "5.34(567)", label: "Frazione generatrice =",
      said: "Frazione generatrice = (534567-534)/99900 = 534033/99900", reduced: "Ridotta ai minimi termini = 19779/3700" },
    { locale: "en-GB", number: "7/12", label: "Decimal =",
      said: "Decimal = 7/12 = 0.58(3)", reduced: "Simplest form = 7/12" },
  ];
  const windows = [
    { name: "390x844", options: kPhone },
    { name: "320x568", options: { viewport: { width: 320, height: 568 }, hasTouch: true, isMobile: true } },
    { name: "1280x800", options: { viewport: { width: 1280, height: 800 } } },
  ];
  for (const w of windows) {
    for (const c of answers) {
      const { page, problems, close } = await openPage({ ...w.options, locale: c.locale });
      // The second answer of the page, below the first.
      await answer(page, "0.5");
      await page.keyboard.press("Space");
      await answer(page, c.number);
      const seen = await page.evaluate((said) => {
        const lines = [...document.querySelectorAll("#transcript .line")];
        const echo = lines.findLast((line) => line.textContent.startsWith("numero ? ") || line.textContent.startsWith("Number? "));
        const after = lines.slice(lines.indexOf(echo) + 1);
        const line = (start) => after.find((node) => node.textContent.startsWith(start));
        const results = document.querySelectorAll("#transcript .result");
        const result = results[results.length - 1];
        const box = (node) => {
          if (!node) return null;
          const rect = node.getBoundingClientRect();
          return { top: rect.top, bottom: rect.bottom, shown: rect.height > 1 };
        };
        const summaries = document.querySelectorAll("#transcript details.explanation > summary");
        const sayer = after.find((node) => node.textContent === said);
        return {
          order: [echo, line("Intero") ?? line("Integer part"), line("Periodo") ?? line("Recurring part"), result,
                  after.find((node) => node.textContent.includes(" = ") && node !== sayer),
                  summaries[summaries.length - 1], document.getElementById("another")].map(box),
          label: result?.querySelector(".label")?.textContent,
          said: sayer ? box(sayer).shown : null,
          text: parseFloat(getComputedStyle(echo).fontSize),
          math: result ? Math.min(...[...result.querySelectorAll("math")].map((math) => parseFloat(getComputedStyle(math).fontSize))) : 0,
          menu: document.getElementById("menu").getBoundingClientRect().top,
          height: window.innerHeight,
        };
      }, c.said);
      const where = `${w.name}, ${c.number}`;
      assert.ok(seen.order.every((box) => box && box.shown), `${where}: ${JSON.stringify(seen.order)}`);
      for (let i = 1; i < seen.order.length; ++i) {
        assert.ok(seen.order[i].top >= seen.order[i - 1].bottom - 0.5, `${where}: out of order at ${i}`);
      }
      assert.ok(seen.order[0].top >= 0 && seen.order[seen.order.length - 1].bottom <= seen.height, `${where}: not all in sight`);
      assert.ok(seen.order[seen.order.length - 2].bottom <= seen.menu + 0.5, `${where}: under the choices`);
      assert.equal(seen.label, c.label, where);
      assert.equal(seen.said, false, `${where}: the chain's line in text is in sight, or gone`);
      assert.ok(seen.math >= 1.5 * seen.text, `${where}: the chain is set at ${seen.math} pixels, the text at ${seen.text}`);
      // Copied, the answer is the program's text, the chain's line in it.
      assert.ok((await copyTranscript(page)).includes(`\n${c.said}\n${c.reduced}\n`), where);
      assert.deepEqual(problems, []);
      await close();
    }
  }
});

test("a screen reader hears a short summary of each answer, not the transcript", async () => {
  const { page, problems, close } = await openPage();
  assert.equal(await page.$$eval("[aria-live], [role=log]", (nodes) => nodes.map((n) => n.id).join()), "announce");
  assert.ok((await page.getAttribute("#number", "aria-label")).length > 0);
  await answer(page, "5.34(567)");
  await page.waitForFunction(() => document.getElementById("announce").textContent !== "");
  assert.equal(await page.textContent("#announce"),
               "Frazione generatrice di 5.34(567): 534033 fratto 99900; ai minimi termini 19779 fratto 3700.");
  await page.keyboard.press("Space");
  await answer(page, `0.(${"6".repeat(100000)})`);
  await page.waitForFunction(() => document.getElementById("announce").textContent !== "");
  const spoken = await page.textContent("#announce");
  assert.ok(spoken.length <= 300, `${spoken.length} characters announced`);
  assert.match(spoken, /100004 caratteri/);
  assert.deepEqual(problems, []);
  await close();
});

// What is heard after an answer whose numbers the program handed over: the numbers while they
// are short, how many digits they have otherwise.
const kSummaries = [
  { number: "7/12", spoken: "Numero decimale di 7 fratto 12: intero 0, antiperiodo 58, periodo 3; ai minimi termini 7 fratto 12." },
  { number: "-14/24", spoken: "Numero decimale di -14 fratto 24: intero -0, antiperiodo 58, periodo 3; ai minimi termini -7 fratto 12." },
  { number: "6/3", spoken: "Numero decimale di 6 fratto 3: intero 2; ai minimi termini 2." },
  { number: "1/8", spoken: "Numero decimale di 1 fratto 8: intero 0, antiperiodo 125; ai minimi termini 1 fratto 8." },
  { number: "2.5", spoken: "Frazione generatrice di 2.5: 25 fratto 10; ai minimi termini 5 fratto 2." },
  { number: "0.(9)", spoken: "Frazione generatrice di 0.(9): 9 fratto 9; ai minimi termini 1." },
  // 200 ones over 7: 199 digits before the point, and 1/7's six in the period.
  { number: "1".repeat(200) + "/7",
    spoken: "Numero decimale di una frazione di 202 caratteri: periodico semplice, intero di 199 cifre, periodo di 6 cifre: il testo intero è nel dialogo." },
  { number: `0.(${"3".repeat(300)})`,
    spoken: "Frazione generatrice di un numero di 304 caratteri: numeratore di 300 cifre, denominatore di 300 cifre: il testo intero è nel dialogo." },
  // Too long to be handed over: the last line ahead of the explanation, the lowest terms.
  { number: `0.(${"6".repeat(1000)})`,
    spoken: "Risposta pronta per un numero di 1004 caratteri: Ridotta ai minimi termini = 2/3. Il testo intero è nel dialogo." },
  { number: "5.3a", spoken: "Numero non valido: usare cifre, il . decimale e ( ) per la parte periodica" },
];

test("the spoken summary of a fraction's decimal and of the lowest terms", async () => {
  const { page, problems, close } = await openPage();
  for (const c of kSummaries) {
    await page.evaluate(() => { document.getElementById("announce").textContent = ""; });
    await answer(page, c.number);
    await page.waitForFunction(() => document.getElementById("announce").textContent !== "");
    assert.equal(await page.textContent("#announce"), c.spoken, c.number.slice(0, 20));
    await page.keyboard.press("Space");
  }
  assert.deepEqual(problems, []);
  await close();
});

test("after ten fractions two Tabs at most reach Altro numero, and focus shows", async () => {
  const { page, problems, close } = await openPage();
  for (let i = 1; i <= 10; ++i) {
    await answer(page, `${i}.(${i})`);
    if (i < 10) await page.keyboard.press("Space");
  }
  assert.equal(await page.$$eval("#transcript .typeset", (boxes) => boxes.length), 10);
  let presses = 0;
  while (presses < 2 && (await page.evaluate(() => document.activeElement.id)) !== "another") {
    await page.keyboard.press("Tab");
    ++presses;
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), "another");
  const outline = await page.$eval("#another", (b) => getComputedStyle(b).outlineStyle);
  assert.notEqual(outline, "none");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#number");
  const field = await page.$eval("#number", (input) => getComputedStyle(input).outlineStyle);
  assert.notEqual(field, "none");
  assert.deepEqual(problems, []);
  await close();
});

// A paste, as the browser hands it to the field.
function paste(page, text) {
  return page.$eval("#number", (field, text) => {
    const data = new DataTransfer();
    data.setData("text/plain", text);
    field.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

test("a paste of several lines answers each line in turn and stops at the last one's menu", async () => {
  const { page, problems, close } = await openPage();
  await paste(page, "1.2(3)\n\n5.34(567)\r\n  \n0.5\n");
  await page.waitForSelector("#menu.ready");
  const text = await transcript(page);
  assert.deepEqual(text.match(/^numero \? .*$/gm), ["numero ? 1.2(3)", "numero ? 5.34(567)", "numero ? 0.5"]);
  assert.match(text, /\(123-12\)\/90 = 111\/90\n[^]*\(534567-534\)\/99900 = 534033\/99900\n[^]*\(5\)\/10\n/);
  assert.ok(text.endsWith("*   Altro tasto   *     Fine\n"));
  // One line pasted is typed into the field as it is.
  await page.keyboard.press("Space");
  await page.waitForSelector("#number");
  await page.fill("#number", "4.");
  await paste(page, "(2)");
  assert.equal(await page.inputValue("#number"), "4.(2)");
  assert.deepEqual(problems, []);
  await close();
});

test("the books' notations typed and pasted: the comma, the dots, the marks over the period", async () => {
  const { page, problems, close } = await openPage();
  await answer(page, "5,34(567)");
  assert.match(await transcript(page), /\nFrazione generatrice = \(534567-534\)\/99900 = 534033\/99900\n/);
  await page.keyboard.press("Space");
  await answer(page, "1,24333\u2026");
  assert.match(await transcript(page), /\nLetto come 1\.24\(3\): se il periodo e' un altro, scrivilo tra parentesi\.\nIntero : 1\n/);
  await page.keyboard.press("Space");
  await page.waitForSelector("#number");
  await paste(page, "0,583\u0305\n");
  await page.waitForSelector("#menu.ready");
  assert.match(await transcript(page), /\nFrazione generatrice = \(583-58\)\/900 = 525\/900\n/);
  assert.deepEqual(problems, []);
  await close();
});

test("keys typed while a long number is worked out are not taken for the menu", async () => {
  const { page, problems, close } = await openPage();
  await page.fill("#number", `0.(${"6".repeat(5000000)})`);
  await page.focus("#number");
  // Keys sent without waiting for the page: with the Enter, while the page shows that it is
  // working, and a moment later, while the program works (about 0.3 s here).
  const typed = (keys) => Promise.all(keys.map((key) => page.keyboard.press(key)));
  const later = new Promise((resolve) => setTimeout(resolve, 80)).then(() => typed(["1", ".", "5", "Enter"]));
  await Promise.all([typed(["Enter", "x", "Enter"]), later]);
  await page.waitForSelector("#menu.ready");
  await page.waitForTimeout(300);
  assert.ok(await page.isHidden("#ended"), "the dialogue ended on a key typed before the menu showed");
  assert.ok(await page.isVisible("#menu"));
  await page.keyboard.press("Space");
  await page.waitForSelector("#number");
  assert.equal(await page.inputValue("#number"), "");
  assert.deepEqual(problems, []);
  await close();
});

test("a line of millions of characters wraps, and copies whole", async () => {
  const { page, problems, close } = await openPage(kPhone);
  const digits = 4000000;
  await answer(page, `0.(${"6".repeat(digits)})`);
  const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in a window of ${widths[1]}`);
  // The echo's last digits, its period, in sight once it is opened and scrolled to.
  await page.tap("#transcript .line.folded .fold > summary");
  await page.waitForSelector("#transcript .line.folded .fold > div");
  const echoEnd = await page.evaluate(() => {
    const echo = [...document.querySelectorAll("#transcript .line")].find((l) => l.textContent.startsWith("numero ? "));
    const last = echo.querySelector(".fold > div").lastElementChild;
    last.scrollIntoView();
    const box = last.getBoundingClientRect();
    return box.right <= window.innerWidth && box.height > 0;
  });
  assert.ok(echoEnd);
  const copied = await page.evaluate(() => {
    const line = [...document.querySelectorAll("#transcript .line")].find((l) => l.textContent.startsWith("Frazione"));
    const range = document.createRange();
    range.setStartBefore(line.previousElementSibling);
    range.setEndAfter(line);
    document.getSelection().removeAllRanges();
    document.getSelection().addRange(range);
    const data = new DataTransfer();
    document.dispatchEvent(new ClipboardEvent("copy", { clipboardData: data, bubbles: true, cancelable: true }));
    return data.getData("text/plain");
  });
  const sixes = "6".repeat(digits);
  const nines = "9".repeat(digits);
  assert.ok(copied === `\nFrazione generatrice = (${sixes}-0)/${nines} = ${sixes}/${nines}`,
            `the copy has ${copied.length} characters`);
  assert.deepEqual(problems, []);
  await close();
});

// Unfolded, eight answers of a million digits, or one of ten million, would stretch the page past
// the 33,554,432 pixels a browser lays out, and stack the choices at its bottom, out of reach.
const kLongAnswers = [
  { digits: 1000000, answers: 8, fraction: "Frazione generatrice = (6666666666…9999999999 (4.000.001 cifre in tutto)" },
  { digits: 10000000, answers: 1, fraction: "Frazione generatrice = (6666666666…9999999999 (40.000.001 cifre in tutto)" },
];

test("on a phone, after eight answers of a million digits or one of ten million, Altro numero is in sight and taps", async () => {
  for (const { digits, answers, fraction } of kLongAnswers) {
    const { page, problems, close } = await openPage(kPhone);
    for (let round = 1; round <= answers; ++round) {
      const name = `${digits} digits, answer ${round}`;
      // Put in the field as a paste puts it: quicker than typing it.
      await page.$eval("#number", (field, digits) => { field.value = `0.(${"6".repeat(digits)})`; }, digits);
      await page.press("#number", "Enter");
      await page.waitForSelector("#menu.ready");
      const folded = (await foldedLines(page)).slice(-3);
      assert.deepEqual(folded.map((line) => line.length),
                       ["numero ? 0.()".length + digits, "Periodo : ".length + digits,
                        "Frazione generatrice = (-0)/ = /".length + 4 * digits], name);
      assert.equal(folded[2].shown, fraction, name);
      const reach = await page.evaluate(() => {
        const button = document.getElementById("another");
        const box = button.getBoundingClientRect();
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return { inView: box.top >= 0 && box.bottom <= window.innerHeight, onTop: button.contains(hit),
                 height: document.documentElement.scrollHeight };
      });
      assert.ok(reach.inView && reach.onTop, `${name}: Altro numero is out of view or covered`);
      // A few screens for each answer, far from the browser's limit.
      assert.ok(reach.height < 844 * 10 * round, `${name}: the page is ${reach.height} pixels high`);
      await page.tap("#another");
      await page.waitForSelector("#number");
    }
    assert.deepEqual(problems, []);
    await close();
  }
});

// The typeset chain is the program's numbers, as the text lines give them: (T - S)/D = N/D, or S/D
// without a period, a negative value subtracted in brackets, then the lowest terms unless they
// repeat the fraction; for a fraction typed in, the fraction, its lowest terms unless the same,
// and its decimal, the period (here in brackets) under a bar. The text a user types is never
// typeset. Each piece: "numerator|denominator", or a number.
const kChains = [
  { number: "5.34(567)", text: ["Frazione generatrice = (534567-534)/99900 = 534033/99900", "Ridotta ai minimi termini = 19779/3700"],
    pieces: ["534567\u2212534|99900", "534033|99900", "19779|3700"] },
  { number: "1.25", text: ["Frazione generatrice = (125)/100", "Ridotta ai minimi termini = 5/4"], pieces: ["125|100", "5|4"] },
  { number: "1.5(0)", text: ["Frazione generatrice = (15)/10", "Ridotta ai minimi termini = 3/2"], pieces: ["15|10", "3|2"] },
  { number: "-0.(3)", text: ["Frazione generatrice = (-3-0)/9 = -3/9", "Ridotta ai minimi termini = -1/3"],
    pieces: ["\u22123\u22120|9", "\u22123|9", "\u22121|3"] },
  { number: "-1.2(3)", text: ["Frazione generatrice = (-123--12)/90 = -111/90", "Ridotta ai minimi termini = -37/30"],
    pieces: ["\u2212123\u2212(\u221212)|90", "\u2212111|90", "\u221237|30"] },
  { number: "0.(142857)", text: ["Frazione generatrice = (142857-0)/999999 = 142857/999999", "Ridotta ai minimi termini = 1/7"],
    pieces: ["142857\u22120|999999", "142857|999999", "1|7"] },
  { number: "0.(1)", text: ["Frazione generatrice = (1-0)/9 = 1/9", "Ridotta ai minimi termini = 1/9"], pieces: ["1\u22120|9", "1|9"] },
  { number: "2.(00)", text: ["Frazione generatrice = (2)/1", "Ridotta ai minimi termini = 2"], pieces: ["2|1", "2"] },
  { number: "0", text: ["Frazione generatrice = (0)/1", "Ridotta ai minimi termini = 0"], pieces: ["0|1", "0"] },
  { number: "7/12", text: ["Numero decimale = 7/12 = 0.58(3)", "Ridotta ai minimi termini = 7/12"], pieces: ["7|12", "0.58(3)"] },
  { number: "14/24", text: ["Numero decimale = 14/24 = 0.58(3)", "Ridotta ai minimi termini = 7/12"],
    pieces: ["14|24", "7|12", "0.58(3)"] },
  { number: "-7/12", text: ["Numero decimale = -7/12 = -0.58(3)", "Ridotta ai minimi termini = -7/12"],
    pieces: ["\u22127|12", "\u22120.58(3)"] },
  { number: "19779/3700", text: ["Numero decimale = 19779/3700 = 5.34(567)", "Ridotta ai minimi termini = 19779/3700"],
    pieces: ["19779|3700", "5.34(567)"] },
  { number: "1/3", text: ["Numero decimale = 1/3 = 0.(3)", "Ridotta ai minimi termini = 1/3"], pieces: ["1|3", "0.(3)"] },
  { number: "5/2", text: ["Numero decimale = 5/2 = 2.5", "Ridotta ai minimi termini = 5/2"], pieces: ["5|2", "2.5"] },
  { number: "6/3", text: ["Numero decimale = 6/3 = 2", "Ridotta ai minimi termini = 2"], pieces: ["6|3", "2"] },
  { number: "x = (5)/10", text: [], pieces: [] },
  { number: "5.3a", text: [], pieces: [] },
  { number: "5/0", text: [], pieces: [] },
  { number: `0.(${"3".repeat(600)})`, text: ["Ridotta ai minimi termini = 1/3"], pieces: [] },
];

// The pieces of the typeset boxes from the `before`-th on.
function typesetPieces(page, before) {
  return page.$$eval("#transcript .typeset", (boxes, before) =>
    boxes.slice(before).flatMap((box) => [...box.querySelectorAll("math")].map((math) => {
      // Each fraction as numerator|denominator, each period in brackets.
      const copy = math.cloneNode(true);
      for (const period of copy.querySelectorAll(".period")) period.textContent = `(${period.textContent})`;
      for (const frac of [...copy.querySelectorAll("mfrac")].reverse()) {
        frac.replaceWith(`${frac.children[0].textContent}|${frac.children[1].textContent}`);
      }
      return copy.textContent.replace(/^=/, "");
    })), before);
}

test("the typeset chain is the program's numbers, for a table of numbers", async () => {
  const { page, problems, close } = await openPage();
  for (const c of kChains) {
    const before = await page.$$eval("#transcript .typeset", (boxes) => boxes.length);
    await answer(page, c.number);
    const lines = (await transcript(page)).split("\n");
    const answerLines = lines.slice(lines.findLastIndex((line) => line.startsWith("numero ? ")));
    for (const line of c.text) assert.ok(answerLines.includes(line), `${c.number}: no line ${line}`);
    assert.deepEqual(await typesetPieces(page, before), c.pieces, c.number);
    await page.keyboard.press("Space");
  }
  assert.deepEqual(problems, []);
  await close();
});

// The explanation of 5.34(567), as the dialogue writes it.
const kExplanation534 =
  "5.34(567) e' un numero decimale periodico misto: il periodo e' 567, e tra il punto e il periodo c'e' " +
  "l'antiperiodo, 34.\n" +
  "La frazione generatrice ha per numeratore il numero scritto senza punto e senza parentesi, meno il numero " +
  "formato dalle cifre che vengono prima del periodo, e per denominatore tanti 9 quante sono le cifre del " +
  "periodo, seguiti da tanti 0 quante sono le cifre dell'antiperiodo.\n" +
  "Numeratore: 534567 - 534 = 534033.\n" +
  "Denominatore: 99900, cioe' un 9 per ciascuna delle 3 cifre del periodo, seguiti da uno 0 per ciascuna delle " +
  "2 cifre dell'antiperiodo.\n" +
  "Perche': 5.34(567) x 100000 = 534567.(567) e 5.34(567) x 100 = 534.(567) hanno lo stesso periodo; nella " +
  "sottrazione il periodo si cancella: 5.34(567) x (100000 - 100) = 534567 - 534, cioe' 5.34(567) x 99900 = 534033.\n" +
  "Quindi 5.34(567) = 534033/99900.\n" +
  "Riduzione: M.C.D.(534033, 99900) = 27: 534033 : 27 = 19779 e 99900 : 27 = 3700, quindi 534033/99900 = " +
  "19779/3700.\n" +
  "3700 = 2^2 x 5^2 x 37: contiene i fattori 2 e 5 e anche un fattore diverso da 2 e da 5, quindi 19779/3700 genera un numero decimale periodico misto.\n" +
  "Verifica: 19779 : 3700 = 5.34567567... = 5.34(567)\n";

test("a fraction typed with the page's keys gives its decimal, the period under a bar", async () => {
  const { page, problems, close } = await openPage(kPhone);
  for (const c of [{ number: "7/12", period: "3", decimal: "0.58(3)" },
                   { number: "19779/3700", period: "567", decimal: "5.34(567)" }]) {
    await page.waitForSelector("#number");
    const before = await page.$$eval("#transcript .typeset", (boxes) => boxes.length);
    for (const character of c.number) await page.tap(`#keypad [data-key="${character}"]`);
    await page.tap('#keypad [data-key="enter"]');
    await page.waitForSelector("#menu.ready");
    assert.match(await transcript(page), new RegExp(`\nNumero decimale = ${c.number} = ${c.decimal.replace(/[.()]/g, "\\$&")}\n`));
    assert.deepEqual(await typesetPieces(page, before), [c.number.replace("/", "|"), c.decimal]);
    const bar = await page.$$eval("#transcript .typeset .period", (periods) => {
      const period = periods[periods.length - 1];
      return { text: period.textContent, line: getComputedStyle(period).textDecorationLine };
    });
    assert.deepEqual(bar, { text: c.period, line: "overline" });
    assert.ok(await inView(page, "#another"));
    await page.tap("#another");
  }
  assert.deepEqual(problems, []);
  await close();
});

// An expression typed with the keys of the operations: its answer's lines, the steps folded, and
// the expression, its fractions, its value and its decimal set as mathematics, the power raised,
// the division set with the ratio sign and the period marked.
test("an expression typed with the page's keys is worked out, set as mathematics, its steps folded", async () => {
  for (const c of [
    { locale: "it-IT", keys: ["(", "2", "/", "3", ")", "^", "-", "2", "x", "0", ".", "(", "3", ")", ":", "[", "1", "-", "1", "/", "4", "]"],
      typed: "(2/3)^-2x0.(3):[1-1/4]", result: "Risultato = 1",
      math: ["(2|3)\u22122\u00D70.(3)\u2236[1\u22121|4]", "(2|3)\u22122\u00D71|3\u2236[1\u22121|4]", "1"] },
    { locale: "en-GB", keys: ["1", "\u00F7", "(", "3", "+", "1", ")"],
      typed: "1\u00F7(3+1)", result: "Result = 1/4 = 0.25",
      math: ["1\u00F7(3+1)", "1|4", "0.25"] },
  ]) {
    const { page, problems, close } = await openPage({ ...kPhone, locale: c.locale });
    await page.waitForSelector("#number");
    for (const key of c.keys) await page.tap(`#keypad [data-key="${key}"]`);
    assert.equal(await page.$eval("#number", (field) => field.value), c.typed);
    await page.tap('#keypad [data-key="enter"]');
    await page.waitForSelector("#menu.ready");
    assert.ok((await transcript(page)).includes(`\n${c.result}\n`), c.typed);
    assert.deepEqual(await typesetPieces(page, 0), c.math);
    assert.ok(await page.$eval("#transcript .typeset", (box) => box.querySelector("msup") !== null || !box.textContent.includes("^")));
    assert.equal(await page.$$eval("#transcript details.explanation", (folds) => folds.length), 1);
    assert.ok(await inView(page, "#another"));
    assert.deepEqual(problems, []);
    await close();
  }
});

test("the explanation is folded under its heading, opens, and is the program's text", async () => {
  const { page, problems, close } = await openPage(kPhone);
  await answer(page, "5.34(567)");
  const fold = "#transcript details.explanation";
  assert.equal(await page.$$eval(fold, (folds) => folds.length), 1);
  assert.equal(await page.textContent(`${fold} > summary`), "Come si trova, e perch\u00e9");
  const lines = () => page.$$eval(`${fold} .line`, (nodes) => nodes.map((n) => n.textContent).join("\n") + "\n");
  assert.equal(await lines(), kExplanation534);
  // Shut at first, the heading and the choices in sight; a tap opens it.
  assert.ok(!(await page.isVisible(`${fold} .line`)));
  assert.ok(await inView(page, `${fold} > summary`));
  const heading = await page.$eval(`${fold} > summary`, (s) => s.getBoundingClientRect().height);
  assert.ok(heading >= 44, `the heading is ${heading} pixels high`);
  await page.tap(`${fold} > summary`);
  assert.ok(await page.isVisible(`${fold} .line`));
  // The whole transcript still reads as the program wrote it: the explanation behind an empty
  // line, after the lowest terms, then the menu.
  assert.ok((await transcript(page)).endsWith(
    "= 534033/99900\nRidotta ai minimi termini = 19779/3700\n\n" + kExplanation534 +
    "\n*   Space   *         Altro numero\n*   Altro tasto   *     Fine\n"));
  // On paper it is open, on the screen again as it was.
  await page.tap(`${fold} > summary`);
  await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
  assert.ok(await page.$eval(fold, (d) => d.open));
  await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
  assert.ok(!(await page.$eval(fold, (d) => d.open)));
  await page.tap("#another");
  // A fraction's explanation too; from the keyboard, Enter on the heading opens it and is no
  // menu key.
  await answer(page, "7/12");
  assert.equal(await page.$$eval(fold, (folds) => folds.length), 2);
  assert.match(await page.$$eval(fold, (folds) => folds[1].textContent), /12 = 2\^2 x 3: contiene il fattore 2 e anche un fattore diverso da 2 e da 5, quindi 7\/12 genera un numero decimale periodico misto\./);
  await page.$$eval(`${fold} > summary`, (headings) => headings[1].focus());
  await page.keyboard.press("Enter");
  assert.ok(await page.$$eval(fold, (folds) => folds[1].open));
  await page.keyboard.press("Space");
  assert.ok(!(await page.$$eval(fold, (folds) => folds[1].open)));
  assert.ok(await page.isVisible("#menu") && await page.isHidden("#ended"));
  // Numbers without an explanation get no fold.
  await page.click("#another");
  await answer(page, "5.3a");
  assert.equal(await page.$$eval(fold, (folds) => folds.length), 2);
  assert.deepEqual(problems, []);
  await close();
});

test("a decimal handed over by the program is typeset with its period marked as the language's books mark it", async () => {
  const { page, problems, close } = await openPage();
  // Each mark: the period's digits as set, what is drawn over them, and the formula's text.
  const marks = [
    { separator: ".", mark: "overline", period: "3", marked: ["3"], bar: "overline", text: "712=0.583" },
    { separator: ",", mark: "arc", period: "3", marked: ["3"], bar: "none", text: "712=0,583" },
    { separator: ".", mark: "dots", period: "3", marked: ["3\u02D9"], bar: "none", text: "712=0.583\u02D9" },
    { separator: ".", mark: "dots", period: "142857", marked: ["1\u02D9", "7\u02D9"], bar: "none",
      text: "712=0.581\u02D942857\u02D9" },
  ];
  for (const { separator, mark, period, marked, bar, text } of marks) {
    const typeset = await page.evaluate(({ separator, mark, period }) => {
      for (const old of document.querySelectorAll("#transcript .result")) old.remove();
      Module.frazionePage.show("7/12 = ...");
      const formula = { numerator: "", subtrahend: "", denominator: "", integer: "", antiperiod: "", period: "" };
      Module.frazionePage.showFormulas({ inLine: false, linesBack: 0, label: "", chain: [
        { ...formula, kind: "fraction", numerator: "7", denominator: "12" },
        { ...formula, kind: "decimal", integer: "0", antiperiod: "58", period, separator, mark }] });
      const box = document.querySelector("#transcript .typeset");
      const line = box.querySelector(".period");
      return {
        fraction: [...box.querySelector("mfrac").children].map((n) => n.textContent),
        marked: line ? [line.textContent] : [...box.querySelectorAll("mover")].map((n) => n.textContent),
        bar: line ? getComputedStyle(line).textDecorationLine : "none",
        arc: line ? getComputedStyle(line).borderTopStyle : "none",
        text: box.textContent,
      };
    }, { separator, mark, period });
    assert.deepEqual(typeset, { fraction: ["7", "12"], marked, bar, arc: mark === "arc" ? "solid" : "none", text }, mark);
  }
  assert.deepEqual(problems, []);
  await close();
});

test("a link whose percent-encoding is broken says so, and the field waits for a number", async () => {
  for (const locale of ["it-IT", "en-GB"]) {
    const context = await browser.newContext({ locale });
    const page = await context.newPage();
    await context.route("**/*", (route) => (route.request().url().startsWith(pageUrl) ? route.continue() : route.abort()));
    await page.goto(pageUrl + "#5.34%2(567)");
    await page.waitForSelector("#number");
    const notice = await page.$eval("#bad-link", (p) => ({ hidden: p.hidden, text: p.textContent }));
    assert.deepEqual(notice, { hidden: false, text: locale === "it-IT"
      ? "Il numero del link non si legge: il testo dopo il # non è codificato bene. Scrivi il numero qui sotto."
      : "The number in the link can't be read: the text after the # is not properly encoded. Type the number below." });
    assert.doesNotMatch(await transcript(page), /Intero|Integer/);
    // A good link after it answers, and the notice goes.
    await page.evaluate(() => { location.hash = "0.%283%29"; });
    await page.waitForSelector("#menu.ready");
    assert.equal(await page.$eval("#bad-link", (p) => p.hidden), true);
    await context.close();
  }
});

test("a link to a number answers it at once, and the page gives its own links", async () => {
  const context = await browser.newContext({ locale: "it-IT" });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.copied = [];
    navigator.clipboard.writeText = async (text) => { window.copied.push(text); };
  });
  await context.route("**/*", (route) => (route.request().url() === pageUrl ? route.continue() : route.abort()));
  await page.goto(pageUrl + "#5.34(567)");
  await page.waitForSelector("#menu.ready");
  assert.match(await transcript(page), /numero \? 5\.34\(567\)\n[^]*= 534033\/99900\n/);
  await page.click("#copy");
  await page.click("#share");
  // The answer as the program wrote it, the lowest terms and the explanation with it.
  assert.deepEqual(await page.evaluate(() => window.copied), [
    "Intero : 5\nAntiperiodo : 34\nPeriodo : 567\n\nFrazione generatrice = (534567-534)/99900 = 534033/99900\n" +
    "Ridotta ai minimi termini = 19779/3700\n\n" + kExplanation534,
    pageUrl + "?lingua=it_IT#5.34(567)",
  ]);
  // A link opened in the page at its menu answers that number next.
  await page.evaluate(() => { location.hash = "0.%283%29"; });
  await page.waitForFunction(() => document.getElementById("transcript").textContent.includes("numero ? 0.(3)"));
  await page.waitForSelector("#menu.ready");
  assert.match(await transcript(page), /\(3-0\)\/9 = 3\/9\n/);
  // A link with line ends in it is a list, as a pasted one is: each line answered in turn, and
  // the menu after the last.
  await page.evaluate(() => { location.hash = "1.5%0A%0A2.(5)%0D%0A7/12"; });
  await page.waitForFunction(() => document.getElementById("transcript").textContent.includes("numero ? 7/12"));
  await page.waitForSelector("#menu.ready");
  const numbers = (await transcript(page)).match(/numero \? .*/g).slice(-3);
  assert.deepEqual(numbers, ["numero ? 1.5", "numero ? 2.(5)", "numero ? 7/12"]);
  assert.match(await transcript(page), /Frazione generatrice = \(15\)\/10\n[^]*\(25-2\)\/9 = 23\/9\n[^]*= 0\.58\(3\)\n/);
  await context.close();
  // Opened at such a link, the page answers every line.
  const opened = await browser.newContext({ locale: "it-IT" });
  const first = await opened.newPage();
  await opened.route("**/*", (route) => (route.request().url().startsWith(pageUrl) ? route.continue() : route.abort()));
  await first.goto(pageUrl + "#1.5%0A2.5");
  await first.waitForFunction(() => document.getElementById("transcript").textContent.includes("numero ? 2.5"));
  await first.waitForSelector("#menu.ready");
  assert.deepEqual((await transcript(first)).match(/numero \? .*/g), ["numero ? 1.5", "numero ? 2.5"]);
  await opened.close();
});

test("the page's own texts are the program's, each element given its own", async () => {
  const { page, problems, close } = await openPage();
  const shown = await page.evaluate(() => ({
    title: document.title,
    texts: Object.fromEntries([...document.querySelectorAll("[data-text]")].map((e) => [e.dataset.text, e.textContent])),
    labels: Object.fromEntries([...document.querySelectorAll("[data-label]")].map((e) => [e.dataset.label, e.getAttribute("aria-label")])),
  }));
  assert.equal(shown.title, "frazione: la frazione generatrice");
  assert.equal(shown.texts.another, "Altro numero");
  assert.equal(shown.texts.ended, "Il dialogo è finito.");
  assert.equal(shown.texts.help, "Scrivi il numero con il punto per la virgola e la parte periodica tra parentesi " +
    "tonde: 5,34 con periodo 567 si scrive 5.34(567). Una frazione si scrive con la barra, come 7/12. Poi premi Invio.");
  assert.deepEqual(await page.$$eval("#help [data-text=help] code", (codes) => codes.map((c) => c.textContent)),
                   ["5.34(567)", "7/12"]);
  for (const [name, text] of [...Object.entries(shown.texts), ...Object.entries(shown.labels)]) {
    assert.ok(text && text.length > 0, `${name} has no text`);
  }
  assert.equal(shown.labels.backspace, "Cancella");
  assert.equal(await page.getAttribute("#number", "aria-label"), "Numero, per esempio 5.34(567)");
  assert.deepEqual(problems, []);
  await close();
});

test("an example tapped is put in the field", async () => {
  const { page, problems, close } = await openPage(kPhone);
  const examples = await page.$$eval("button.example", (buttons) => buttons.map((b) => b.textContent));
  assert.ok(examples.includes("5.34(567)") && examples.includes("7/12"));
  await page.tap("button.example >> text=5.34(567)");
  assert.equal(await page.inputValue("#number"), "5.34(567)");
  await page.tap('#keypad [data-key="enter"]');
  await page.waitForSelector("#menu.ready");
  // At the menu, an example asks for another number and is put in its field.
  await page.tap("button.example >> text=0.(3)");
  await page.waitForSelector("#number");
  assert.equal(await page.inputValue("#number"), "0.(3)");
  assert.deepEqual(problems, []);
  await close();
});

// A browser too old to inflate the program (no DecompressionStream, or none for raw deflate)
// says so in place of "Caricamento…", and nothing breaks.
test("a browser that cannot inflate the program says so", async () => {
  const cases = [
    () => { delete window.DecompressionStream; },
    () => {
      const Inflate = window.DecompressionStream;
      window.DecompressionStream = class extends Inflate {
        constructor(format) {
          if (format === "deflate-raw") throw new TypeError("unsupported format");
          super(format);
        }
      };
    },
  ];
  for (const initScript of cases) {
    const context = await browser.newContext({ locale: "it-IT" });
    await context.addInitScript(initScript);
    const old = await context.newPage();
    const problems = [];
    old.on("pageerror", (error) => problems.push(error.message));
    await old.goto(pageUrl);
    await old.waitForSelector("#unable", { state: "visible" });
    assert.match(await old.innerText("#unable"), /troppo vecchio/);
    assert.ok(await old.isHidden("#loading"));
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test("without scripts the page says so; in print, the transcript alone", async () => {
  const context = await browser.newContext({ locale: "it-IT", javaScriptEnabled: false });
  const still = await context.newPage();
  await still.goto(pageUrl);
  assert.match(await still.innerText("body"), /attivare\s+JavaScript/);
  assert.ok(await still.isHidden("#loading"));
  // Nothing that only a script could make work: no examples to tap, no choice of language, no
  // empty box.
  for (const part of ["#help", ".language", "#transcript", "button"]) {
    assert.ok(await still.locator(part).first().isHidden(), `${part} shows without scripts`);
  }
  await context.close();
  const { page, problems, close } = await openPage();
  const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', "content");
  assert.doesNotMatch(policy, /'unsafe-eval'|script-src[^;]*data:|script-src[^;]*'unsafe-inline'/);
  // The page's two scripts, each named by its hash, and no other.
  assert.equal((policy.match(/script-src[^;]*/)[0].match(/'sha256-[A-Za-z0-9+/=]+'/g) || []).length, 2);
  await answer(page, "1.2(3)");
  await page.emulateMedia({ media: "print" });
  const shown = await page.$$eval("button, select, .language, .lead, .help, #menu, #keypad", (nodes) =>
    nodes.filter((n) => n.getClientRects().length > 0).map((n) => n.id || n.className));
  assert.deepEqual(shown, []);
  assert.ok(await page.isVisible("#transcript"));
  assert.deepEqual(problems, []);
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

// The page in the browser's language, or in the link's: its texts, the keypad's decimal key, the
// numbers and the period's mark; the choice of language reopens the page in another, keeping
// the link's number; the link copied carries the language.
test("the page speaks the browser's language or the link's, and its choice keeps the link", async () => {
  const languages = [
    { locale: "es-ES", link: "", lang: "es", enter: "Intro", key: ",", decimal: "Número decimal = 7/12 = 0,58(3)", mark: "arc" },
    { locale: "es-MX", link: "", lang: "es", enter: "Intro", key: ".", decimal: "Número decimal = 7/12 = 0.58(3)", mark: "arc" },
    { locale: "pt-BR", link: "", lang: "pt", enter: "Enter", key: ",", decimal: "Número decimal = 7/12 = 0,58(3)", mark: "overline" },
    { locale: "en-GB", link: "", lang: "en", enter: "Enter", key: ".", decimal: "Decimal = 7/12 = 0.58(3)", mark: "dots" },
    { locale: "en-US", link: "", lang: "en", enter: "Enter", key: ".", decimal: "Decimal = 7/12 = 0.58(3)", mark: "overline" },
    { locale: "fr-FR", link: "", lang: "it", enter: "Invio", key: ".", decimal: "Numero decimale = 7/12 = 0.58(3)", mark: "overline" },
    { locale: "en-US", link: "?lingua=pt", lang: "pt", enter: "Enter", key: ",", decimal: "Número decimal = 7/12 = 0,58(3)", mark: "overline" },
    { locale: "pt-BR", link: "?lingua=it", lang: "it", enter: "Invio", key: ".", decimal: "Numero decimale = 7/12 = 0.58(3)", mark: "overline" },
  ];
  for (const { locale, link, lang, enter, key, decimal, mark } of languages) {
    const context = await browser.newContext({ locale, hasTouch: true });
    await context.route("**/*", (route) => (route.request().url().startsWith(pageUrl) ? route.continue() : route.abort()));
    const page = await context.newPage();
    await page.goto(pageUrl + link + "#7%2F12");
    await page.waitForSelector("#menu.ready");
    const shown = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      chosen: document.getElementById("language").value,
      enter: document.querySelector('#keypad [data-key="enter"]').textContent,
      key: document.querySelector("#keypad [data-key-text]").textContent,
      typed: document.querySelector("#keypad [data-key-text]").dataset.key,
      decimal: [...document.querySelectorAll("#transcript .line")].map((line) => line.textContent)
        .find((line) => line.includes("7/12 = ")),
      mark: document.querySelector("#transcript .typeset mover") ? "dots"
        : document.querySelector("#transcript .typeset .period").classList[1],
    }));
    assert.deepEqual(shown, { lang, chosen: lang, enter, key, typed: key, decimal, mark }, `${locale} ${link}`);
    await context.close();
  }

  const context = await browser.newContext({ locale: "en-US" });
  await context.route("**/*", (route) => (route.request().url().startsWith(pageUrl) ? route.continue() : route.abort()));
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.copied = [];
    navigator.clipboard.writeText = async (text) => { window.copied.push(text); };
  });
  await page.goto(pageUrl + "#0.5");
  await page.waitForSelector("#menu.ready");
  await Promise.all([page.waitForURL(/lingua=es/), page.selectOption("#language", "es")]);
  await page.waitForSelector("#menu.ready");
  assert.equal(new URL(page.url()).hash, "#0.5");
  assert.match(await transcript(page), /Fracción generatriz = \(5\)\/10\n/);
  await page.click("#share");
  assert.deepEqual(await page.evaluate(() => window.copied), [pageUrl + "?lingua=es#0.5"]);
  await context.close();
});
