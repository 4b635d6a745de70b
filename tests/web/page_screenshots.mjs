// Pictures of the web game at a phone's, a laptop's and a 4K screen's size, for the README and
// for looking at: node tests/web/page_screenshots.mjs [WEB_FOLDER] [OUT_FOLDER]

import fs from 'node:fs';
import path from 'node:path';
import { launch, openPage, serve, sourceDir, typeLine } from './page_harness.mjs';

const web = path.resolve(process.argv[2] ?? path.join(sourceDir, 'build/web'));
const out = path.resolve(process.argv[3] ?? path.join(sourceDir, 'docs/screenshots'));
const sizes = {
  desktop: { width: 1280, height: 800 },
  phone: { width: 390, height: 844, mobile: true },
  '4k': { width: 3840, height: 2160 },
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
    await page.evaluate(() => document.activeElement.blur());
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
