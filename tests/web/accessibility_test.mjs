// The page frazione.html checked by axe-core in real Chromium, in each state a student meets on
// the way through a dialogue, in light and dark colour schemes, on a phone and at a desktop, in
// each of the page's languages. A violation fails the test with its rule, the element it was
// found on and the state the page was in.
//
// Environment: FRAZIONE_PAGE, the built page; CHROMIUM, the browser (/usr/bin/chromium by
// default).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";
import { answer, launchChromium } from "./chromium.mjs";

const pageUrl = pathToFileURL(process.env.FRAZIONE_PAGE).href;
const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// Axe's default rules, and with them every rule of WCAG 2.0 and 2.1 at levels A and AA, whether
// axe runs it by default or not, but for those axe has retired (tagged "deprecated": they test
// what the standard no longer asks, or what other rules now test).
const kTags = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"];

// The page's languages, as the browser asks for them.
const kLocales = ["it-IT", "es-ES", "pt-BR", "en-GB"];
const kSchemes = ["light", "dark"];
const kScreens = [
  { name: "390x844 touch", touch: true, options: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true } },
  { name: "1280x800", touch: false, options: { viewport: { width: 1280, height: 800 } } },
];

// A number of 2,101 digits: its line, and its answer's lines, are folded.
const kLongNumber = "0.(" + "3".repeat(2100) + ")";

async function another(page, number) {
  await page.click("#another");
  await answer(page, number);
}

// The states, in the order a dialogue meets them: each one reached from the one above it.
// `touch` marks what a touch screen alone shows (the page's keys are hidden at a desktop).
const kStates = [
  { name: "the first screen", reach: (page) => page.waitForSelector("#number") },
  { name: "5.34(567) answered, at the menu", reach: (page) => answer(page, "5.34(567)") },
  { name: "its explanation opened", reach: async (page) => {
    await page.click("#transcript details.explanation > summary");
    await page.waitForSelector("#transcript details.explanation[open] .line");
  } },
  { name: "7/12 answered", reach: (page) => another(page, "7/12") },
  { name: "an expression answered", reach: (page) => another(page, "(0.(3) + 1.2(6)) x 0.75") },
  { name: "a malformed line's notice", reach: (page) => another(page, "5.3a") },
  { name: "the phone's keyboard asked for", touch: true, reach: async (page) => {
    await page.click("#another");
    await page.waitForSelector("#number");
    await page.click('#keypad [data-key="keyboard"]');
    await page.waitForSelector('#keypad [data-key="keyboard"][aria-pressed="true"]');
  } },
  { name: "a folded line of 2,101 digits opened", reach: async (page) => {
    // From the field where the phone's keyboard was asked for, or from the menu.
    if (!(await page.$("#number"))) await page.click("#another");
    await answer(page, kLongNumber);
    await page.locator("#transcript .fold > summary").first().click();
    await page.waitForSelector("#transcript .fold[open] > div");
  } },
  { name: "the end, after Fine", reach: async (page) => {
    await page.click("#finish");
    await page.waitForSelector("#ended:not([hidden])");
  } },
  { name: "a link whose encoding is broken, its notice", reach: async (page) => {
    // Opened anew: a link that differs in its fragment alone would only move within the page.
    await page.goto("about:blank");
    await page.goto(pageUrl + "#5.34%2(567)");
    await page.waitForSelector("#number");
    await page.waitForSelector("#bad-link:not([hidden])");
  } },
];

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => browser.close());

// Axe's violations in the page as it is now, each as its rule and the element it was found on.
async function violations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: axePath });
  return page.evaluate(async (tags) => {
    const rules = axe.getRules(tags).filter((rule) => !rule.tags.includes("deprecated"));
    const results = await axe.run(document, {
      rules: Object.fromEntries(rules.map((rule) => [rule.ruleId, { enabled: true }])),
      resultTypes: ["violations"],
    });
    return results.violations.flatMap((violation) =>
      violation.nodes.map((node) => `${violation.id} at ${node.target.join(" ")}: ${violation.help}`));
  }, kTags);
}

for (const screen of kScreens) {
  for (const colorScheme of kSchemes) {
    for (const locale of kLocales) {
      const where = `${screen.name}, ${colorScheme}, ${locale}`;
      test(`no violation in any state: ${where}`, async () => {
        // The page's policy lets in its own two scripts alone; axe comes in as a third.
        const context = await browser.newContext({ ...screen.options, locale, colorScheme, bypassCSP: true });
        await context.route("**/*", (route) =>
          (route.request().url().startsWith(pageUrl) ? route.continue() : route.abort()));
        const found = [];
        try {
          const page = await context.newPage();
          await page.goto(pageUrl);
          for (const state of kStates) {
            if (state.touch && !screen.touch) continue;
            await state.reach(page);
            for (const violation of await violations(page)) found.push(`${state.name}: ${violation}`);
          }
        } finally {
          await context.close();
        }
        assert.deepEqual(found, [], where);
      });
    }
  }
}
