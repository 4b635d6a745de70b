// The page's own logic without a browser: the game's markup, the word under a point, the voice
// chosen for reading aloud, the transcript's new turn, the command history, the room pictures.
// Run: node --test tests/web/page_units_test.mjs

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { paragraphs, plainText } from '../../apps/web/page/markup.mjs';
import { wordAt } from '../../apps/web/page/words.mjs';
import { chooseVoice } from '../../apps/web/page/speech.mjs';
import { isOneTurnOn, pictureFile } from '../../apps/web/page/game-view.mjs';
import { CommandHistory } from '../../apps/web/page/game-screen.mjs';

test('markup: paragraphs, highlights (an unclosed one runs to the paragraph end), sound cues', () => {
  const run = (text, highlight = false) => ({ text, highlight });
  const cases = [
    ['I see !ia lampi!.', {}, [[run('I see '), run('a lamp', true), run('.')]]],
    ['!pOne.!p !pTwo', {}, [[], [run('One.')], [run(' ')], [run('Two')]]],
    ['!iopen to the end!pnext', {}, [[run('open to the end', true)], [run('next')]]],
    ['Drip <drip.wav>drop', { description: true }, [[run('Drip drop')]]],
    ['a <b> c', {}, [[run('a <b> c')]]],
  ];
  for (const [markup, options, expected] of cases) assert.deepEqual(paragraphs(markup, options), expected, markup);
  assert.equal(plainText('!pI can go !inorthi!.!p !pOkay.'), 'I can go north.\nOkay.');
});

test('the word around a point: letters, apostrophes and hyphens inside, none at the ends', () => {
  const cases = [
    ['take the lamp', 6, 'the'],
    ['take the lamp', 13, 'lamp'],
    ['take  the', 5, ''],
    ["Tom's boat", 1, "Tom's"],
    ['a ten-pound note', 5, 'ten-pound'],
    ["'quoted'", 3, 'quoted'],
    ['klíč, prosím', 2, 'klíč'],
    ['1234', 2, ''],
  ];
  for (const [text, at, word] of cases) assert.equal(wordAt(text, at), word, `${text} @${at}`);
});

test('reading aloud: a British voice first, then any English one, else none', () => {
  const voice = (lang, name = lang) => ({ lang, name });
  const cases = [
    [[voice('en-US'), voice('en-GB'), voice('cs-CZ')], 'en-GB'],
    [[voice('cs-CZ'), voice('en_GB')], 'en_GB'],
    [[voice('cs-CZ'), voice('en-AU')], 'en-AU'],
    [[voice('cs-CZ'), voice('eng-x')], null],
    [[], null],
  ];
  for (const [voices, lang] of cases) assert.equal(chooseVoice(voices)?.lang ?? null, lang, voices.map((v) => v.lang).join());
});

test('the transcript takes a turn as added only when the rest is the old history moved on', () => {
  const empty = Array.from({ length: 20 }, () => ['', '']);
  const one = [['n', 'Okay.'], ...empty.slice(1)];
  const two = [['n', 'Okay.'], ...one.slice(0, 19)];
  assert.equal(isOneTurnOn(empty, one), true);
  assert.equal(isOneTurnOn(one, two), true, 'the same line again');
  assert.equal(isOneTurnOn(two, one), false, 'undo');
  assert.equal(isOneTurnOn(null, one), false, 'a game opened');
  assert.equal(isOneTurnOn(one, [['x', 'Changed.'], ...empty.slice(1)]), false, 'a load');
});

test('the command history: newest first going back, empty past the newest, no repeats', () => {
  const history = new CommandHistory(3);
  for (const line of ['n', 'n', 'look', '', 'take lamp', 'e']) history.add(line);
  const walked = [true, true, true, true, false, false, false, false].map((back) => history.step(back));
  assert.deepEqual(walked, ['e', 'take lamp', 'look', 'look', 'take lamp', 'e', '', '']);
});

test("a state's picture: the room's, an alternative one, or the dark", () => {
  const cases = [
    [{ bank: 'room', index: 7 }, 'Orlimond/gfx/rooms/room07.svg'],
    [{ bank: 'room', index: 0 }, 'Orlimond/gfx/rooms/room01.svg'],
    [{ bank: 'alt', index: 12 }, 'Orlimond/gfx/alt/alt12.svg'],
    [{ bank: 'dark', index: 0 }, 'Orlimond/gfx/dark.svg'],
  ];
  for (const [picture, file] of cases) assert.equal(pictureFile(picture), file, JSON.stringify(picture));
});
