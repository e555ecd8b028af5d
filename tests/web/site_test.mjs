// The site (build-web/site) in real Chromium, served by a small server of the test's own: the
// worker takes the page over, the browser finds it installable, the icons are what the manifest
// says, the page opens and answers with the network off, and a new version of the site replaces
// the old one and its cache. No console error and no request outside the site, at any step.
//
// Environment: FRAZIONE_SITE, the site's folder; CHROMIUM, the browser (/usr/bin/chromium by
// default).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { chromium } from "playwright-core";
import { kChromiumOptions } from "./chromium.mjs";

const site = process.env.FRAZIONE_SITE;
const kTypes = { ".html": "text/html", ".js": "text/javascript", ".webmanifest": "application/manifest+json",
                 ".png": "image/png" };
// The worker as the server hands it out: a test may give it another version.
let workerText = readFileSync(join(site, "sw.js"), "utf8");
let server;
let origin;

before(async () => {
  server = createServer((request, response) => {
    const path = new URL(request.url, "http://x").pathname;
    const name = path === "/" ? "index.html" : path.slice(1);
    try {
      const body = name === "sw.js" ? workerText : readFileSync(join(site, name));
      response.writeHead(200, { "Content-Type": kTypes[extname(name)] || "application/octet-stream",
                                "Cache-Control": "no-cache" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(() => server.close());

// A browser with a profile of its own, which the installability check needs (a context without
// one counts as incognito), with every request outside the site refused and counted, and every
// page error and console error kept.
async function openSite() {
  const profile = mkdtempSync(join(tmpdir(), "frazione-site-"));
  const context = await chromium.launchPersistentContext(profile, {
    locale: "it-IT",
    ...kChromiumOptions,
  });
  const problems = [];
  const outside = [];
  await context.route("**/*", (route) => {
    const url = route.request().url();
    if (url.startsWith(origin) || url.startsWith("data:")) return route.continue();
    outside.push(url);
    return route.abort();
  });
  const page = context.pages()[0] || await context.newPage();
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(`console: ${message.text()}`);
  });
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, page, problems, outside, close };
}

async function answer(page, number) {
  await page.waitForSelector("#number");
  await page.fill("#number", number);
  await page.press("#number", "Enter");
  await page.waitForSelector("#menu.ready");
  const text = await page.$$eval("#transcript .line", (lines) => lines.map((line) => line.textContent).join("\n"));
  await page.keyboard.press("Space");
  return text;
}

// Loads the site and waits until its worker is active and controls the page.
async function loadControlled(page) {
  await page.goto(`${origin}/`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

test("the worker controls the page on the second load, and the browser finds the site installable", async () => {
  const { context, page, problems, outside, close } = await openSite();
  await page.goto(`${origin}/`);
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const devtools = await context.newCDPSession(page);
  const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  // Every icon loads, at the size the manifest gives it.
  const manifest = JSON.parse(readFileSync(join(site, "manifest.webmanifest"), "utf8"));
  const icons = [...manifest.icons, { src: "apple-touch-icon.png", sizes: "180x180" }];
  for (const icon of icons) {
    const size = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight}`;
    }, icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }
  assert.deepEqual(problems, []);
  assert.deepEqual(outside, []);
  await close();
});

test("with the network off the page opens again and answers as online", async () => {
  const { context, page, problems, outside, close } = await openSite();
  await loadControlled(page);
  const online = [await answer(page, "5.34(567)"), await answer(page, "7/12")];
  await context.setOffline(true);
  await page.reload();
  const offline = [await answer(page, "5.34(567)"), await answer(page, "7/12")];
  assert.deepEqual(offline, online);
  assert.match(offline[1], /\nNumero decimale = 7\/12 = 0\.58\(3\)\n/);
  assert.deepEqual(problems, []);
  assert.deepEqual(outside, []);
  await close();
});

test("a new version of the site is taken on the next visit, and the old cache is gone", async () => {
  const { page, problems, outside, close } = await openSite();
  await loadControlled(page);
  const old = await page.evaluate(() => caches.keys());
  assert.equal(old.length, 1);
  const original = workerText;
  workerText = workerText.replace(/const kCache = "([^"]+)";/, 'const kCache = "$1-next";');
  try {
    await page.reload();
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
    // The new worker fills its cache, then deletes the old one as it takes over.
    let names = [];
    for (let tries = 0; tries < 100; ++tries) {
      names = await page.evaluate(() => caches.keys());
      if (names.length === 1 && names[0] !== old[0]) break;
      await page.waitForTimeout(100);
    }
    assert.deepEqual(names, [`${old[0]}-next`]);
    await page.reload();
    assert.match(await answer(page, "5.34(567)"), /= \(534567-534\)\/99900 = 534033\/99900/);
  } finally {
    workerText = original;
  }
  assert.deepEqual(problems, []);
  assert.deepEqual(outside, []);
  await close();
});
