// The web game in headless Chromium: the walkthrough typed into the page wins with 100, a reload
// continues the game, a double-click on a word of the room opens its entry in the story's sense,
// a phone's screen has every control in reach and nothing sideways, and axe-core finds no serious
// fault; the command line's history and undo, uploads into a slot, map notes and Hear besides.
// Run: node --test tests/web/page_test.mjs, with ORLIMOND_WEB (build/web) set.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { launch, openPage, serve, sourceDir, typeLine, waitKept } from './page_harness.mjs';

const web = path.resolve(process.env.ORLIMOND_WEB ?? path.join(sourceDir, 'build/web'));
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
let server;
let browser;

before(async () => {
  server = await serve(web);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

const text = (page, selector) => page.$eval(selector, (element) => element.textContent);

test('the walkthrough typed into the page wins with 100', async () => {
  const { page, context, problems } = await openPage(browser, `${server.url}index.html#play`);
  const lines = fs.readFileSync(path.join(sourceDir, 'game/walkthrough.txt'), 'utf8').split('\n').filter((line) => line.trim());
  for (const line of lines) await typeLine(page, line);
  assert.match(await text(page, '#score'), /^Score 100 /);
  await page.waitForSelector('body[data-screen="victory-screen"]', { timeout: 5000 });
  assert.match(await text(page, '#victory-text'), /CONGRATULATIONS!.*VICTORY CODE:ORL-417/s);
  assert.deepEqual(problems, []);
  await context.close();
});

// Where the game stands as the page shows it. The exits are left out: the kept game does not
// hold the room came from, so "back south" reads "south" after a reload.
const standing = (page) => page.evaluate(() => ({
  picture: document.querySelector('#room-picture').src,
  room: document.querySelector('#description p').textContent,
  score: document.querySelector('#score').textContent,
  transcript: document.querySelector('#transcript').textContent,
}));

test('a reload continues the game; "New game" starts afresh', async () => {
  const { page, context } = await openPage(browser, `${server.url}index.html#play`);
  for (const line of ['read letter', 'n', 'n', 'jdi na sever']) await typeLine(page, line);
  await waitKept(page);
  const shown = await standing(page);
  assert.match(shown.transcript, /In English: jdi = go, sever = north/);
  assert.match(shown.score, /Turns 4$/);
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  assert.deepEqual(await standing(page), shown);

  // The title screen offers the kept game; a new game begins at the boat.
  await page.goto(`${server.url}index.html`);
  await page.waitForSelector('body[data-ready]');
  assert.equal(await page.$eval('[data-action="continue"]', (button) => button.hidden), false);
  await page.click('[data-action="new"]');
  await page.click('[data-action="start"]');
  await page.waitForSelector('body[data-screen="game-screen"]');
  await page.keyboard.press('Escape'); // the tips of the day, when they open at the start
  assert.equal(await page.evaluate(() => document.body.dataset.turns), '0');
  assert.match(await text(page, '#description'), /fishing boat/);
  // Back before a first turn: the new game, not the one left.
  assert.equal(page.url(), `${server.url}index.html#play`);
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  assert.equal(await page.evaluate(() => document.body.dataset.turns), '0');
  await context.close();
});

test('the command line: Up and Down bring back the lines typed, Ctrl+Z takes the last turn back', async () => {
  const { page, context } = await openPage(browser, `${server.url}index.html#play`);
  for (const line of ['n', 'x boards']) await typeLine(page, line);
  const value = () => page.$eval('#command', (input) => input.value);
  const walked = [];
  for (const key of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowDown']) {
    await page.keyboard.press(key);
    walked.push(await value());
  }
  assert.deepEqual(walked, ['x boards', 'n', 'n', 'x boards', '']);
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => document.body.dataset.turns === '1');
  assert.match(await text(page, '#transcript'), /^nOkay, I go to the north\.\s*$/);
  assert.match(await text(page, '#notice'), /taken back/);
  await context.close();
});

test('a save file uploaded into a slot: a saved game is taken, anything else refused with the slot as it was', async (t) => {
  const { page, context } = await openPage(browser, `${server.url}index.html#play`);
  for (const line of ['read letter', 'n', 'n']) await typeLine(page, line);
  await page.keyboard.press('F9');
  await page.click('#slots-window [data-action="act"]');
  await page.waitForSelector('#slots-window:not([open])');
  const saved = await page.evaluate(() => [...orlimondApp.core.FS.readFile('/game/Orlimond/saved/saved1.sav')]);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orlimond-upload-'));
  t.after(() => fs.rmSync(folder, { recursive: true }));
  fs.writeFileSync(path.join(folder, 'good.sav'), Buffer.from(saved));
  fs.writeFileSync(path.join(folder, 'notes.txt'), 'not a saved game\n');

  await page.keyboard.press('F10');
  await page.click('#slot-list li:nth-child(2) input');
  const slots = () => page.$$eval('#slot-list label', (labels) => labels.map((label) => label.textContent.trim()));
  const upload = async (name) => {
    await (await page.$('#upload')).uploadFile(path.join(folder, name));
    await page.waitForFunction((file) => document.querySelector('#slots-problem').textContent.includes(file), {}, name);
    return text(page, '#slots-problem');
  };
  assert.match(await upload('notes.txt'), /not a saved game of Orlimond; slot 2 is as it was/);
  assert.equal((await slots())[1], '2. empty');
  assert.match(await upload('good.sav'), /is in slot 2 now/);
  assert.equal((await slots())[1].slice(3), (await slots())[0].slice(3));
  await context.close();
});

// The middle of a word of the room's description, in the page's coordinates.
const wordInRoom = (page, word) => page.evaluate((wanted) => {
  const node = [...document.querySelectorAll('#description p')].flatMap((p) => [...p.childNodes])
    .find((n) => n.nodeType === Node.TEXT_NODE && n.textContent.includes(` ${wanted}`));
  const range = document.createRange();
  const start = node.textContent.indexOf(` ${wanted}`) + 1;
  range.setStart(node, start + 1);
  range.setEnd(node, start + 3);
  const box = range.getBoundingClientRect();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}, word);

test('a double-click on a word of the room opens its entry with its picture; Hear plays its recording, or speaks a word without one', async () => {
  const { page, context } = await openPage(browser, `${server.url}index.html#play`);
  await typeLine(page, 'n');
  assert.equal(await text(page, '#room-heading'), 'Wooden jetty', 'the room is named above its description');
  const at = await wordInRoom(page, 'jetty');
  await page.mouse.click(at.x, at.y, { clickCount: 2 });
  await page.waitForSelector('#dictionary-window[open][data-state="shown"]');
  assert.equal(await text(page, '#entry-headword'), 'jetty');
  await page.waitForFunction(() => {
    const picture = document.querySelector('#entry-picture');
    return !picture.hidden && picture.complete && picture.naturalWidth > 0;
  });
  const recording = page.waitForResponse((response) => /\/sounds\/jetty[^/]*\.opus$/.test(response.url()));
  await page.click('#entry-hear');
  const response = await recording;
  assert.equal(response.status(), 200);
  assert.equal(response.headers()['content-type'], 'audio/ogg');
  await page.waitForFunction(() => {
    const audio = orlimondApp.windows.dictionary.audio;
    return audio.currentTime > 0 || audio.ended;
  });
  assert.equal(await text(page, '#dictionary-problem'), '');

  // A word without a recording is spoken by the browser's speech.
  await page.evaluate(() => {
    window.spokenWords = [];
    speechSynthesis.speak = (utterance) => window.spokenWords.push(`${utterance.text} ${utterance.lang}`);
  });
  await page.evaluate(() => orlimondApp.windows.dictionary.open('goose'));
  await page.waitForFunction(() => document.querySelector('#entry-headword').textContent === 'goose');
  await page.click('#entry-hear');
  await page.waitForFunction(() => window.spokenWords.length > 0);
  assert.deepEqual(await page.evaluate(() => window.spokenWords), ['goose en-GB']);
  assert.equal(await text(page, '#dictionary-problem'), '');
  await context.close();
});

test('the review panel: a word looked up is due, Space turns it, keys grade, the Czech card is typed, the grades are kept', async () => {
  const { page, context, problems } = await openPage(browser, `${server.url}index.html#play`);
  await page.evaluate(() => document.querySelector('dialog[open]')?.close());
  assert.equal(await page.$eval('#due-words', (button) => button.hidden), true);
  await page.evaluate(() => orlimondApp.lookUp('jetty'));
  await page.waitForSelector('#dictionary-window[open][data-state="shown"]');
  await page.evaluate(() => document.querySelector('#dictionary-window').close());
  await page.waitForFunction(() => !document.querySelector('#due-words').hidden);
  assert.equal(await text(page, '#due-words'), 'Words to review: 1');

  await page.keyboard.press('F6');
  await page.waitForSelector('#review-window[open]');
  assert.match(await text(page, '#review-front'), /^jetty \[.+\]$/);
  assert.match(await text(page, '#review-sentence'), /jetty/);
  await page.keyboard.press('3'); // no grade before the card is turned
  assert.equal(await text(page, '#review-count'), '2 left · English → Czech');
  await page.keyboard.press(' ');
  assert.equal(await text(page, '#review-back'), 'molo');
  assert.deepEqual(await page.$$eval('#review-grades button', (buttons) => buttons.map((button) => button.textContent)),
    ['1 Again now', '2 Hard 1 d', '3 Good 3 d', '4 Easy 16 d']);
  await page.waitForFunction(() => {
    const picture = document.querySelector('#review-picture');
    return !picture.hidden && picture.complete && picture.naturalWidth > 0;
  });
  await page.keyboard.press('3');

  // The Czech card: digits are letters of the answer until Enter checks it.
  await page.waitForFunction(() => document.querySelector('#review-front').textContent === 'molo');
  await page.type('#review-answer', 'the Jetty');
  await page.keyboard.press('Enter');
  assert.match(await text(page, '#review-hint'), /^Right/);
  await page.keyboard.press('4');
  await page.waitForFunction(() => /Nothing is due now/.test(document.querySelector('#review-hint').textContent));
  assert.equal(await text(page, '#review-count'), 'Reviewed 2 cards.');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelector('#due-words').hidden);

  // Kept in the browser: after a reload both cards are in review.
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  const progress = await page.evaluate(() => orlimondApp.game.progress());
  assert.deepEqual([progress.lookedUp, progress.inReview, progress.due, progress.perDay.at(-1)[1]], [1, 1, 0, 2]);
  assert.ok(progress.met > 20, `words met: ${progress.met}`);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a double-click on a word of the room shows its sense in the story; typed in, the dictionary\'s order', async () => {
  const { page, context } = await openPage(browser, `${server.url}index.html#play`);
  await typeLine(page, 'n');
  const at = await wordInRoom(page, 'standing');
  await page.mouse.click(at.x, at.y, { clickCount: 2 });
  await page.waitForSelector('#dictionary-window[open][data-state="shown"]');
  assert.equal(await text(page, '#entry-headword'), 'stand');
  assert.match(await text(page, '#entry-grammar'), /^v\..*\(in the story\)$/);
  await page.evaluate(() => { document.querySelector('#dictionary-window').dataset.state = ''; });
  await page.$eval('#dictionary-word', (input) => { input.value = ''; });
  await page.type('#dictionary-word', 'standing');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#dictionary-window[data-state="shown"]');
  assert.equal(await text(page, '#entry-headword'), 'standing');
  assert.doesNotMatch(await text(page, '#entry-grammar'), /in the story/);
  await context.close();
});

test('a phone held upright: nothing sideways, every control in reach, the command line above the keyboard, a held touch looks up', async () => {
  const { page, context } = await openPage(browser, `${server.url}index.html#play`, { width: 390, height: 844, mobile: true });
  await page.tap('.pad [data-line="n"]');
  await page.waitForFunction(() => document.body.dataset.lines === '1');
  await page.tap('.pad [data-action="inventory"]');
  await page.waitForFunction(() => document.body.dataset.lines === '2');
  assert.match(await page.$eval('#transcript .turn', (turn) => turn.textContent), /^inventoryI am carrying a mission letter/);
  const unreachable = await page.evaluate(async () => {
    const missed = [];
    if (document.documentElement.scrollWidth > innerWidth) missed.push(`page ${document.documentElement.scrollWidth} px wide`);
    for (const control of document.querySelectorAll('#game-screen button, #game-screen input')) {
      if (!control.checkVisibility()) continue;
      control.scrollIntoView({ block: 'center' });
      await new Promise(requestAnimationFrame);
      const box = control.getBoundingClientRect();
      const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
      if (box.left < 0 || box.right > innerWidth || box.height < 40 || !control.contains(hit)) {
        missed.push(`${control.id || control.dataset.line || control.dataset.action || control.textContent} at ${Math.round(box.left)}..${Math.round(box.right)}, ${Math.round(box.height)} px high`);
      }
    }
    return missed;
  });
  assert.deepEqual(unreachable, []);

  // A touch held on a word looks it up.
  await page.evaluate(() => window.scrollTo(0, 0));
  const at = await wordInRoom(page, 'boat');
  await page.touchscreen.touchStart(at.x, at.y);
  await new Promise((resolve) => setTimeout(resolve, 700));
  await page.touchscreen.touchEnd();
  await page.waitForSelector('#dictionary-window[open][data-state="shown"]');
  assert.equal(await text(page, '#entry-headword'), 'boat');
  await page.evaluate(() => document.querySelector('#dictionary-window').close());
  // With the on-screen keyboard up (the window 400 px lower), the command line stays in sight.
  await page.setViewport({ width: 390, height: 444, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
  await page.focus('#command');
  const box = await page.$eval('#command', (input) => input.getBoundingClientRect().toJSON());
  assert.ok(box.top >= 0 && box.bottom <= 444, `the command line at ${box.top}..${box.bottom}`);
  await context.close();
});

test('a note written on the map is kept when the map closes, and after a reload', async () => {
  const { page, context } = await openPage(browser, `${server.url}index.html#play`);
  for (const line of ['n', 'n']) await typeLine(page, line);
  await page.keyboard.press('F5');
  await page.waitForSelector('#map-window[open]');
  assert.deepEqual(await page.$$eval('#map-room option', (options) => options.map((o) => o.textContent)), ['Fishing boat', 'Wooden jetty', 'Harbour']);
  await page.select('#map-room', '2');
  await page.type('#map-note', 'gulls\nasleep');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => orlimondApp.game.map().rooms[1].note === 'gulls\r\nasleep');
  await waitKept(page);
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  await page.keyboard.press('F5');
  await page.select('#map-room', '2');
  assert.equal(await page.$eval('#map-note', (note) => note.value), 'gulls\nasleep');
  await context.close();
});

test('axe-core finds no serious fault on the screens and windows', async () => {
  const { page, context } = await openPage(browser, `${server.url}index.html`);
  await page.addScriptTag({ content: axeSource });
  const faults = async (where) => (await page.evaluate(async () => (await axe.run(document, { resultTypes: ['violations'] })).violations))
    .filter((fault) => ['serious', 'critical'].includes(fault.impact))
    .map((fault) => `${where}: ${fault.id} (${fault.nodes.map((node) => node.target.join(' ')).join(', ')})`);
  const found = [...await faults('title')];
  await page.click('[data-action="new"]');
  found.push(...await faults('story'));
  await page.click('[data-action="start"]');
  await page.waitForSelector('body[data-screen="game-screen"]');
  await page.evaluate(() => document.querySelector('dialog[open]')?.close());
  await typeLine(page, 'read letter');
  found.push(...await faults('game'));
  for (const [name, open] of [['map', 'F5'], ['save', 'F9'], ['menu', 'F1'], ['tips', 'F4'], ['review', 'F6']]) {
    await page.keyboard.press(open);
    await page.waitForSelector('dialog[open]');
    found.push(...await faults(name));
    await page.evaluate(() => document.querySelector('dialog[open]').close());
  }
  await page.keyboard.press('F3');
  await page.type('#dictionary-word', 'key');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#dictionary-window[data-state="shown"]');
  found.push(...await faults('dictionary'));
  assert.deepEqual(found, []);
  await context.close();
});
