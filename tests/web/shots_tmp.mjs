import { chromium } from "playwright-core";
const url = "file://" + process.argv[2];
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium" });
for (const [locale, link] of [["it-IT", ""], ["es-ES", ""], ["es-MX", ""], ["pt-BR", ""], ["en-GB", ""], ["en-US", ""]]) {
  for (const [w, h, touch] of [[390, 844, true], [1280, 800, false]]) {
    const context = await browser.newContext({ locale, viewport: { width: w, height: h }, hasTouch: touch, isMobile: touch, deviceScaleFactor: 1 });
    const page = await context.newPage();
    await page.goto(url + link + "#" + encodeURIComponent("7/12"));
    await page.waitForSelector("#menu:not([hidden])");
    await page.waitForTimeout(300);
    await page.screenshot({ path: `/tmp/shots/${locale}-${w}.png`, fullPage: false });
    await context.close();
  }
}
await browser.close();
