// What the page's tests share: the browser they drive, and the one way of answering a number.
//
// Environment: CHROMIUM, the browser (/usr/bin/chromium by default).
import { chromium } from "playwright-core";

/// The options that start Debian's Chromium, or the one CHROMIUM names, as the tests run it.
export const kChromiumOptions = {
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox"],
};

/// Starts the browser.
export function launchChromium() {
  return chromium.launch(kChromiumOptions);
}

/// Types `number` in the page's field and presses Enter, then waits until the menu takes keys.
export async function answer(page, number) {
  await page.waitForSelector("#number");
  await page.fill("#number", number);
  await page.press("#number", "Enter");
  await page.waitForSelector("#menu.ready");
}
