// The web module under Node: saves cross between the native game and the module in both
// directions, byte for byte; the browser's store (IndexedDB, here fake-indexeddb) keeps a save
// from the moment it is reported; a forced stop right after a reported save loses it nowhere.
// Look-ups through the dictionary's pieces give the native entries and fetch only what they read.
// Run: node --test tests/web/module_test.mjs, with ORLIMOND_WEB (build/web),
// ORLIMOND_TEXT_PROGRAM (the native orlimond-text) and ORLIMOND_GAME (a game folder) set.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { IDBFactory } from 'fake-indexeddb';

const web = path.resolve(process.env.ORLIMOND_WEB ?? 'build/web');
const native = path.resolve(process.env.ORLIMOND_TEXT_PROGRAM ?? 'build/orlimond-text');
const gameFolder = path.resolve(process.env.ORLIMOND_GAME ?? 'build/game');
const { openGame, loadCore, diskPieces } = await import(path.join(web, 'orlimond-node.mjs'));
const { Orlimond, DictionaryPieces } = await import(path.join(web, 'orlimond.mjs'));
const { BrowserStore } = await import(path.join(web, 'browser-store.mjs'));

const moves = ['read letter', 'n', 'n', 'take all', 'n'];
const slotFile = (root, slot) => path.join(root, 'Orlimond', 'saved', `saved${slot}.sav`);

// A fresh copy of the game folder (the world only: saves need no dictionary).
function freshGame() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orlimond-web-'));
  fs.cpSync(path.join(gameFolder, 'Orlimond'), path.join(root, 'Orlimond'), { recursive: true });
  return root;
}

// The native terminal game played with the lines typed, ending with quit.
function playNative(root, lines) {
  return execFileSync(native, ['--root', root], { input: [...lines, 'quit', 'y'].join('\n') + '\n', encoding: 'utf8' });
}

async function playWeb(game, lines) {
  let state;
  for (const line of lines) state = await game.run(line);
  return state;
}

const pieces = path.join(web, 'dictionary');
const noDictionary = !fs.existsSync(path.join(pieces, 'manifest.json')) && 'no dictionary pieces were made';

// A game in the module's memory whose look-ups fetch the dictionary's pieces from `source`.
async function piecesGame(source = diskPieces(pieces)) {
  const core = await loadCore();
  copyIntoMemory(core.FS, path.join(gameFolder, 'Orlimond'), '/game/Orlimond');
  const game = new Orlimond(core, '/game');
  game.useDictionary(source);
  return game;
}

// The world's files put into the module's memory, as a page fetches them.
function copyIntoMemory(FS, from, to) {
  FS.mkdirTree(to);
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const source = path.join(from, entry.name);
    if (entry.isDirectory()) copyIntoMemory(FS, source, `${to}/${entry.name}`);
    else FS.writeFile(`${to}/${entry.name}`, fs.readFileSync(source));
  }
}

async function browserGame(store) {
  const core = await loadCore();
  copyIntoMemory(core.FS, path.join(gameFolder, 'Orlimond'), '/game/Orlimond');
  await store.restore(core.FS);
  return new Orlimond(core, '/game', store);
}

test('a save crosses between the native game and the module in both directions', async () => {
  const nativeRoot = freshGame();
  playNative(nativeRoot, [...moves, 'save', '1']);
  const webRoot = freshGame();
  const game = await openGame(webRoot);
  assert.ok((await game.open()).state);
  // The typed "save" opens the save window, whose slot the page then chooses.
  const played = await playWeb(game, [...moves, 'save']);
  assert.deepEqual(played.windows, ['save']);
  assert.deepEqual(await game.saveSlot(1), { ok: true, problem: '' });
  assert.ok(fs.readFileSync(slotFile(webRoot, 1)).equals(fs.readFileSync(slotFile(nativeRoot, 1))), 'the same bytes');

  // The native save, put in slot 3 of the module's game, loads there.
  fs.copyFileSync(slotFile(nativeRoot, 1), slotFile(webRoot, 3));
  assert.equal(game.slots()[2].game, true);
  const loaded = await game.loadSlot(3);
  assert.equal(loaded.ok, true, loaded.problem);
  assert.equal(loaded.state.room, played.room);
  assert.deepEqual(loaded.state.items, played.items);

  // The module's save, put in slot 2 of the native game, loads there.
  fs.copyFileSync(slotFile(webRoot, 1), slotFile(nativeRoot, 2));
  assert.match(playNative(nativeRoot, ['load', '2']), /The game is loaded\./);
});

test('a slot that holds no game is refused and leaves the game as it was', async () => {
  const root = freshGame();
  const game = await openGame(root);
  await game.open();
  const before = await game.run('n');
  fs.writeFileSync(slotFile(root, 4), 'no game\r\n');
  for (const slot of [2, 4, 9]) {
    const answer = await game.loadSlot(slot);
    assert.equal(answer.ok, false, `slot ${slot}`);
    assert.ok(answer.problem.length > 0);
    assert.equal(answer.state.room, before.room);
  }
});

test('the browser store keeps a reported save: a new page restores and loads it', async () => {
  const indexedDB = new IDBFactory();
  const store = await BrowserStore.open(indexedDB);
  const game = await browserGame(store);
  await game.open();
  const played = await playWeb(game, [...moves, 'save']);
  await game.saveSlot(2);
  await game.setNote(played.room, 'the guard\nsleeps');
  // The page is gone at once: no further call, the module dropped with it.
  store.close();

  const reopened = await BrowserStore.open(indexedDB);
  const nativeRoot = freshGame();
  playNative(nativeRoot, [...moves, 'save', '2']);
  const kept = await reopened.file('/game/Orlimond/saved/saved2.sav');
  assert.ok(kept && Buffer.from(kept).equals(fs.readFileSync(slotFile(nativeRoot, 2))), 'the desktop bytes');
  assert.ok(await reopened.file('/game/Orlimond/data/log.txt'), 'the log is kept too');

  // The note went into the quick save after the slot was written.
  const again = await browserGame(reopened);
  assert.equal((await again.open({ quickSave: true })).state.room, played.room);
  assert.equal(again.map().rooms[played.room - 1].note, 'the guard\r\nsleeps');
  const loaded = await again.loadSlot(2);
  assert.equal(loaded.ok, true, loaded.problem);
  assert.equal(loaded.state.room, played.room);
});

test('a page that keeps the game after every turn continues it after a reload', async () => {
  const indexedDB = new IDBFactory();
  const store = await BrowserStore.open(indexedDB);
  const game = await browserGame(store);
  assert.equal(game.canContinue(), false);
  await game.open({ keepAutomatically: true });
  const played = await playWeb(game, moves);
  assert.equal(game.turnsSinceSave(), moves.length);
  store.close();

  const again = await browserGame(await BrowserStore.open(indexedDB));
  assert.equal(again.canContinue(), true);
  const continued = await again.open({ continuing: true, keepAutomatically: true });
  assert.deepEqual(continued.notices, []);
  assert.equal(continued.state.room, played.room);
  assert.equal(continued.state.score, played.score);
});

test('a removed file leaves the store too', async () => {
  const store = await BrowserStore.open(new IDBFactory());
  await store.keep([{ path: '/game/a', bytes: new Uint8Array([1]) }]);
  await store.keep([{ path: '/game/a', bytes: null }]);
  assert.equal(await store.file('/game/a'), null);
});

test('a forced stop right after a reported save on the disk loses nothing', async () => {
  const root = freshGame();
  const child = spawn(process.execPath, ['--input-type=module', '-e', `
    const { openGame } = await import(${JSON.stringify(path.join(web, 'orlimond-node.mjs'))});
    const game = await openGame(${JSON.stringify(root)});
    await game.open();
    for (const line of ${JSON.stringify(moves)}) await game.run(line);
    const saved = await game.saveSlot(1);
    process.stdout.write(saved.ok ? 'saved\\n' : 'failed\\n');
    setInterval(() => game.run('n'), 1);
  `]);
  const said = await new Promise((resolve) => {
    child.stdout.once('data', (data) => {
      child.kill('SIGKILL');
      resolve(String(data));
    });
  });
  await new Promise((resolve) => child.once('exit', resolve));
  assert.equal(said, 'saved\n');
  const game = await openGame(root);
  await game.open();
  assert.equal((await game.loadSlot(1)).ok, true);
});

test('a look-up through the pieces gives the native entries, and the words found enter the kept review list', { skip: noDictionary }, async () => {
  const game = await piecesGame();
  const kept = [];
  game.store = { keep: async (changes) => kept.push(...changes) };
  const words = [
    ['en', 'lamp'], ['en', 'Lamp'], ['en', 'went'], ['en', 'better'], ['en', 'mice'], ['en', 'was'],
    ['en', 'children'], ['en', 'running'], ['en', 'tried'], ['en', "The Guard's"], ['en', 'xyzzyq'], ['en', '1x'], ['en', ''],
    ['cz', 'pes'], ['cz', 'sever'], ['cz', 'čtyři'], ['cz', 'Čtyři'], ['cz', 'řeka'], ['cz', 'žluťoučký'], ['cz', 'qqq'],
  ];
  for (const [language, word] of words) {
    const expected = JSON.parse(execFileSync(native, ['--root', gameFolder, '--lookup', language, word], { encoding: 'utf8' }));
    assert.deepEqual(await game.lookupFetching(language, word), expected, `${language} ${word}`);
    assert.equal(game.notice(), '');
  }
  const list = kept.filter((change) => change.path === '/game/Lexora/Lessons/Orlimond review.txt').at(-1);
  assert.ok(list, 'the review list was kept');
  const english = Buffer.from(list.bytes).toString('latin1').split('\r\n')
    .filter((line) => line.startsWith('word\t')).map((line) => line.split('\t')[1]);
  assert.equal(english.filter((word) => word === 'lamp').length, 1);
  assert.ok(!english.includes('xyzzyq') && !english.includes('qqq'));
});

test('a look-up from the page\'s text gives the story\'s sense as the native --sentence does', { skip: noDictionary }, async () => {
  const game = await piecesGame();
  game.store = { keep: async () => {} };
  const cases = [
    ['note', 'A crisp ten-pound note with the Queen on it.'],
    ['standing', 'I am standing on an old wooden jetty. Behind me the boat is leaving.'],
    ['line', 'Type a command on the command line.'],
  ];
  for (const [word, line] of cases) {
    const expected = JSON.parse(execFileSync(native, ['--root', gameFolder, '--lookup', 'en', word, '--sentence', line], { encoding: 'utf8' }));
    assert.match(expected.entries[0][1], /\(in the story\)$/, word);
    assert.deepEqual(await game.lookupFetching('en', word, line), expected, word);
  }
});

test('the first look-up of a word fetches only its pieces, once', { skip: noDictionary }, async () => {
  const source = diskPieces(pieces);
  const game = await piecesGame(source);
  const fetchedFor = async (language, word) => {
    const before = source.fetched.length;
    await game.lookupFetching(language, word);
    return source.fetched.slice(before).sort();
  };
  const cases = [
    ['en', 'went', ['Eng/g.dat', 'Eng/w.dat', 'irreg.dat', 'irregverbs.dat', 'nostems.dat']],
    ['en', 'walked', []],
    ['en', 'better', ['Eng/b.dat']],
    ['en', 'going', []],
    ['cz', 'čtyři', ['Cze/č.dat', 'CzeForms/c.dat']],
    ['cz', 'pes', ['Cze/p.dat', 'CzeForms/p.dat']],
    ['en', '1x', []],
  ];
  for (const [language, word, expected] of cases) assert.deepEqual(await fetchedFor(language, word), expected, `${language} ${word}`);
});

test('pieces fetched by URL: a piece that failed to arrive is fetched again by the next look-up', { skip: noDictionary }, async () => {
  let failing = true;
  const asked = [];
  // fetch as a page has it, over the folder on the disk.
  const fakeFetch = async (url) => {
    const name = decodeURIComponent(url.pathname.slice('/web/dictionary/'.length));
    asked.push(name);
    if (failing && name === 'Cze/č.dat') return new Response(null, { status: 503 });
    return new Response(fs.readFileSync(path.join(pieces, name)));
  };
  const game = await piecesGame(await DictionaryPieces.fromUrl('https://example.org/web/dictionary', fakeFetch));
  await assert.rejects(game.lookupFetching('cz', 'čtyři'), /Cze\/č\.dat: HTTP 503/);
  failing = false;
  const expected = JSON.parse(execFileSync(native, ['--root', gameFolder, '--lookup', 'cz', 'čtyři'], { encoding: 'utf8' }));
  assert.deepEqual(await game.lookupFetching('cz', 'čtyři'), expected);
  // The Czech forms' piece arrived the first time and is not fetched again.
  assert.deepEqual(asked, ['manifest.json', 'Cze/č.dat', 'CzeForms/c.dat', 'Cze/č.dat']);
});

test("a sound field's recording: the American one first, then the plain and the British one", async () => {
  const index = ['abandon.am', 'abandon.br', 'cat', 'dog.br', "can't.am"];
  const source = new DictionaryPieces({ files: {} }, async (name) => {
    assert.equal(name, 'sounds/index.json');
    return new TextEncoder().encode(JSON.stringify(index));
  }, (name) => `https://example.org/dictionary/${name}`);
  const cases = [
    ['abandon.wav|əˈbændən', 'abandon.am'],
    ['Abandon.br.WAV', 'abandon.am'],
    ['cat.am.wav', 'cat'],
    ['dog.wav|dɒɡ', 'dog.br'],
    ["can't.br.wav", "can't.am"],
    ['horse.wav', null],
    ['|no recording', null],
    ['.wav', null],
    ['../cat.wav', null],
  ];
  for (const [field, name] of cases) {
    assert.equal(await source.soundUrl(field), name && `https://example.org/dictionary/sounds/${name}.opus`, field);
  }
});

test('the recording of a looked-up word is there', { skip: !fs.existsSync(path.join(pieces, 'sounds', 'index.json')) && 'no recordings were converted' }, async () => {
  const game = await piecesGame();
  for (const word of ['abandon', 'lamp', 'children']) {
    const [entry] = (await game.lookupFetching('en', word)).entries;
    const file = await game.dictionary.soundUrl(entry[5]);
    assert.ok(file && fs.existsSync(file), `${word}: ${entry[5]} gives ${file}`);
    assert.equal(fs.readFileSync(file).subarray(28, 36).toString(), 'OpusHead');
  }
});

test('Czech typed in gets the native hint once prepareLine has brought its pieces', { skip: noDictionary }, async () => {
  const lines = ['jdi na sever', 'vezmi klíč', 'take the lamp'];
  const nativeRoot = freshGame();
  fs.symlinkSync(path.join(gameFolder, 'Dictionary'), path.join(nativeRoot, 'Dictionary'));
  const expected = execFileSync(native, ['--root', nativeRoot, '--json'], { input: lines.join('\n') + '\n', encoding: 'utf8' })
    .trim().split('\n').slice(1).map((line) => JSON.parse(line).history[0][1]);
  assert.match(expected[0], /In English: jdi = go, sever = north/);
  const game = await piecesGame();
  await game.open();
  for (const [i, line] of lines.entries()) {
    await game.prepareLine(line);
    assert.equal((await game.run(line)).history[0][1], expected[i], line);
  }
});

test("an entry's picture: its file in the pictures' list, letter case ignored, or none", async () => {
  const source = new DictionaryPieces({ files: {} }, async (name) => {
    assert.equal(name, 'pictures/index.json');
    return new TextEncoder().encode(JSON.stringify(['key.png', 'Anchor.png']));
  }, (name) => `https://example.org/dictionary/${name}`);
  const cases = [['key.png', 'key.png'], ['KEY.PNG', 'key.png'], ['anchor.png', 'Anchor.png'], ['-', null], ['<none>', null],
    ['', null], ['lamp.png', null], ['../key.png', null]];
  for (const [file, name] of cases) {
    assert.equal(await source.pictureUrl(file), name && `https://example.org/dictionary/pictures/${name}`, file);
  }
});

test('the pictures of the shipped entries are in the web data', { skip: noDictionary }, async () => {
  const game = await piecesGame();
  const [entry] = (await game.lookupFetching('en', 'key')).entries;
  const file = await game.dictionary.pictureUrl(entry[4]);
  assert.ok(file && fs.readFileSync(file).subarray(1, 4).toString() === 'PNG', `${entry[4]} gives ${file}`);
});

test('an entry added to the lesson is kept once; the lesson reads it back', { skip: noDictionary }, async () => {
  const store = { kept: [], async keep(changes) { this.kept.push(...changes.map((change) => change.path)); } };
  const core = await loadCore();
  copyIntoMemory(core.FS, path.join(gameFolder, 'Orlimond'), '/game/Orlimond');
  const game = new Orlimond(core, '/game', store);
  game.useDictionary(diskPieces(pieces));
  const [key] = (await game.lookupFetching('en', 'key')).entries;
  // The look-up made the lessons' folder for the review list; the lesson without a folder first.
  for (const file of core.FS.readdir('/game/Lexora/Lessons')) {
    if (file !== '.' && file !== '..') core.FS.unlink(`/game/Lexora/Lessons/${file}`);
  }
  core.FS.rmdir('/game/Lexora/Lessons');
  assert.deepEqual(await game.lessonAdd('en', key), { ok: false, problem: 'The lesson could not be written.' }, 'no lesson folder');
  core.FS.mkdirTree('/game/Lexora/Lessons');
  assert.deepEqual(await game.lessonAdd('en', key), { ok: true, problem: '' });
  assert.ok(store.kept.some((file) => file.endsWith('My Quarrow Vcb.txt')), store.kept.join());
  assert.deepEqual(await game.lessonAdd('en', key), { ok: false, problem: 'That word is in your lesson already.' });
  assert.deepEqual(game.lesson().map((entry) => entry[0]), ['key']);
});

test('the story and the victory texts, the victory code drawn from the seed', async () => {
  const game = new Orlimond(await loadCore(), '/game');
  const { story, victory } = game.screenTexts(7);
  assert.match(story, /^!pThick black smoke .*secret agent Ed.*i!$/s);
  assert.match(victory, /CONGRATULATIONS! .*VICTORY CODE:!p!iORL-417\d+x\d+62\d+-\d+i!$/);
  const [, a, b, c, sum] = victory.match(/ORL-417(\d)x(\d)62(\d)-(\d+)/);
  assert.equal(Number(a) + Number(b) + Number(c), Number(sum));
  assert.equal(game.screenTexts(7).victory, victory, 'the same seed, the same code');
});

test("an entry's transcription in the IPA symbols of the window's glyphs", { skip: noDictionary }, async () => {
  const game = await piecesGame();
  for (const [word, ipa] of [['key', 'kiː'], ['noticeboard', 'ˈnəʊtɪsbɔːd']]) {
    const [entry] = (await game.lookupFetching('en', word)).entries;
    assert.equal(game.transcription(entry[5]), ipa, `${word}: ${entry[5]}`);
  }
  assert.equal(game.transcription('dog.wav'), '', 'no transcription');
});

test('the tips: each opening moves on by one; the box for a tip at the start is stored as set', async () => {
  const core = await loadCore();
  copyIntoMemory(core.FS, path.join(gameFolder, 'Orlimond'), '/game/Orlimond');
  const game = new Orlimond(core, '/game');
  assert.deepEqual(await game.showTipsAtStart(false), { ok: false }, 'before the tips were opened');
  const first = await game.tips();
  assert.equal(first.show, true);
  assert.deepEqual(await game.showTipsAtStart(false), { ok: true });
  const second = await game.tips();
  assert.equal(second.show, false);
  assert.equal(second.number, first.number % first.tips.length + 1);
  await game.showTipsAtStart(true);
  assert.equal((await game.tips()).show, true);
});

test('a click on the inventory records its list as a turn and runs no rule', async () => {
  const core = await loadCore();
  copyIntoMemory(core.FS, path.join(gameFolder, 'Orlimond'), '/game/Orlimond');
  const game = new Orlimond(core, '/game');
  assert.equal(game.inventoryClick(), '', 'no game open');
  await game.open();
  const before = await game.run('n');
  const after = JSON.parse(game.inventoryClick());
  // The list a typed "inventory" gives, less the space a typed turn's reply ends with.
  assert.deepEqual(after.history[0], ['inventory', nativeReply(freshGame(), ['n', 'inventory']).trimEnd()]);
  assert.equal(after.turns, before.turns + 1);
  assert.deepEqual(after.items, before.items);
});

// The reply the native game gives to the last of the lines.
function nativeReply(root, lines) {
  const out = execFileSync(native, ['--root', root, '--json'], { input: lines.join('\n') + '\n', encoding: 'utf8' });
  return JSON.parse(out.trim().split('\n').at(-1)).history[0][1];
}
