// Pictures of the web game at a laptop's and a phone's size for the README, and with --4k at a
// 4K screen's size too, for looking at:
//   node tests/web/page_screenshots.mjs [--4k] [WEB_FOLDER] [OUT_FOLDER]

import fs from 'node:fs';
import path from 'node:path';
import { launch, openPage, serve, sourceDir, typeLine } from './page_harness.mjs';

const args = process.argv.slice(2).filter((arg) => arg !== '--4k');
const web = path.resolve(args[0] ?? path.join(sourceDir, 'build/web'));
const out = path.resolve(args[1] ?? path.join(sourceDir, 'docs/screenshots'));
const sizes = {
  desktop: { width: 1280, height: 800 },
  phone: { width: 390, height: 844, mobile: true },
  ...(process.argv.includes('--4k') && { '4k': { width: 3840, height: 2160 } }),
};
const turns = ['read letter', 'n', 'n', 'read noticeboard', 'jdi na sever'];

fs.mkdirSync(out, { recursive: true });
const server = await serve(web);
const browser = await launch();
try {
  for (const [name, size] of Object.entries(sizes)) {
    const { page, context } = await openPage(browser, `${server.url}index.html`, size);
    const shot = async (what) => {
      await page.waitForFunction(() => [...document.images].every((image) => image.complete));
      await page.screenshot({ path: path.join(out, `web-${name}-${what}.png`) });
    };
    await shot('title');
    await page.click('[data-action="new"]');
    await shot('story');
    await page.click('[data-action="start"]');
    await page.waitForSelector('body[data-screen="game-screen"]');
    await page.evaluate(() => document.querySelector('dialog[open]')?.close());
    for (const line of turns) await typeLine(page, line);
    await page.evaluate(() => {
      document.activeElement.blur();
      window.scrollTo(0, 0);
    });
    await shot('game');
    await page.evaluate(() => orlimondApp.lookUp('noticeboard'));
    await page.waitForFunction(() => !document.querySelector('#entry-picture').hidden && document.querySelector('#entry-picture').complete);
    await shot('dictionary');
    await page.evaluate(() => document.querySelector('dialog[open]').close());
    await page.evaluate(() => orlimondApp.windows.map.open());
    await shot('map');
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
