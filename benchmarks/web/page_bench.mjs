// The web game in headless Chromium, served from this machine: the time from opening
// index.html#play to the first room shown (a fresh browser profile, and again with its cache),
// and from Enter to the reply painted (the frame after the turn's reply is in the page).
// Usage: node benchmarks/web/page_bench.mjs [WEB_FOLDER] (after npm ci in tests/web)

import path from 'node:path';
import { launch, openPage, serve, sourceDir, typeLine } from '../../tests/web/page_harness.mjs';
import fs from 'node:fs';

const web = path.resolve(process.argv[2] ?? path.join(sourceDir, 'build/web'));
const rounds = 5;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const firstScreen = (page) => page.evaluate(() => performance.getEntriesByName('orlimond-first-screen')[0]?.startTime);

const server = await serve(web);
const browser = await launch();
try {
  const cold = [];
  const warm = [];
  for (let i = 0; i < rounds; ++i) {
    const { page, context } = await openPage(browser, `${server.url}index.html#play`);
    await page.waitForFunction(() => performance.getEntriesByName('orlimond-first-screen').length > 0);
    cold.push(await firstScreen(page));
    await page.reload();
    await page.waitForFunction(() => performance.getEntriesByName('orlimond-first-screen').length > 0);
    warm.push(await firstScreen(page));
    await context.close();
  }
  console.log(`open → first room shown: ${median(cold).toFixed(0)} ms fresh, ${median(warm).toFixed(0)} ms cached (median of ${rounds}; aim: under 2000 ms)`);

  const { page, context } = await openPage(browser, `${server.url}index.html#play`);
  const lines = fs.readFileSync(path.join(sourceDir, 'game/walkthrough.txt'), 'utf8').split('\n').filter((line) => line.trim());
  // The first lines bring the dictionary's pieces for their words; then each Enter is timed.
  for (const line of lines.slice(0, 5)) await typeLine(page, line);
  const replies = [];
  for (const line of lines.slice(5, 45)) {
    await page.$eval('#command', (input, text) => { input.value = text; }, line);
    replies.push(await page.evaluate(() => new Promise((resolve) => {
      const before = document.body.dataset.lines;
      const start = performance.now();
      const watch = new MutationObserver(() => {
        if (document.body.dataset.lines === before) return;
        watch.disconnect();
        requestAnimationFrame(() => resolve(performance.now() - start));
      });
      watch.observe(document.body, { attributes: true, attributeFilter: ['data-lines'] });
      document.querySelector('#command').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      document.querySelector('#command-form').requestSubmit();
    })));
  }
  replies.sort((a, b) => a - b);
  console.log(`Enter → reply painted: median ${median(replies).toFixed(1)} ms, slowest ${replies.at(-1).toFixed(1)} ms over ${replies.length} turns (aim: under 16 ms)`);
  await context.close();
} finally {
  await browser.close();
  server.stop();
}
