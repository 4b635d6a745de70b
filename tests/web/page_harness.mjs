// The web game in headless Chromium for the page's tests, its benchmark and its screenshots:
// build/web served by the project's static server on a free port, Debian's chromium driven by
// puppeteer-core.

import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../..');

// Serves folder; resolves to { url, stop() }.
export function serve(folder) {
  const server = spawn('python3', [path.join(sourceDir, 'scripts/serve_web.py'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let said = '';
    server.on('exit', (code) => reject(new Error(`the static server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const address = said.match(/http:\/\/localhost:\d+\//);
      if (address) resolve({ url: address[0], stop: () => server.kill() });
    });
  });
}

export function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    // Root in a container has no user namespace for the sandbox.
    args: ['--no-sandbox', '--disable-gpu', '--mute-audio', '--lang=en-GB'],
  });
}

// A page of its own (a fresh store) at the size given, opened at the address.
export async function openPage(browser, url, { width = 1280, height = 800, mobile = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  await page.setViewport({ width, height, isMobile: mobile, hasTouch: mobile, deviceScaleFactor: mobile ? 2 : 1 });
  await page.goto(url);
  await page.waitForSelector('body[data-ready]');
  return { page, context, problems };
}

// Types a line into the command line and waits until its reply is shown.
export async function typeLine(page, line) {
  const before = await page.evaluate(() => Number(document.body.dataset.lines ?? 0));
  await page.focus('#command');
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
  await page.waitForFunction((n) => Number(document.body.dataset.lines ?? 0) > n, {}, before);
}

// Waits until the game of the turns shown is kept in the browser.
export function waitKept(page) {
  return page.waitForFunction(() => document.body.dataset.turnsKept === document.body.dataset.turns);
}
