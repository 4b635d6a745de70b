#!/usr/bin/env node
// The web module run by Node in place of the terminal game's tool mode and look-ups:
//   node orlimond-node.mjs [--root DIR] --json          one JSON line per line of input
//   node orlimond-node.mjs [--root DIR] --lookup en|cz TEXT
// The game folder is read from the disk through Node's file system, and every file the game
// writes is synced to the disk before the next line is read.

import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { DictionaryPieces, Orlimond } from './orlimond.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const usage =
  'usage: orlimond-node.mjs [--root DIR] --json\n' +
  '       orlimond-node.mjs [--root DIR] --lookup en|cz TEXT\n' +
  '  --root DIR   the folder that holds the game folder Orlimond (default: the current folder)\n' +
  '  --json       one JSON object per line of input, for tools and tests\n' +
  '  --lookup     look TEXT up in the English or the Czech-English dictionary and print JSON\n';

// The module's ES6 output of this emscripten looks for CommonJS names when it runs in Node.
export async function loadCore() {
  globalThis.require ??= createRequire(import.meta.url);
  globalThis.__dirname ??= here;
  const { default: createOrlimondCore } = await import('./orlimond-core.mjs');
  return createOrlimondCore({ wasmBinary: fs.readFileSync(path.join(here, 'orlimond-core.wasm')) });
}

// The dictionary's pieces read from a folder on the disk (build/web/dictionary), as a page fetches them.
export function diskPieces(folder) {
  const manifest = JSON.parse(fs.readFileSync(path.join(folder, 'manifest.json'), 'utf8'));
  return new DictionaryPieces(manifest, async (name) => new Uint8Array(await fs.promises.readFile(path.join(folder, name))),
    (name) => path.join(folder, name));
}

// Makes each changed file and its folder durable on the disk (the module's paths are the real ones).
export const diskStore = {
  async keep(changes) {
    const folders = new Set();
    for (const { path: file, bytes } of changes) {
      if (bytes) {
        const fd = fs.openSync(file, 'r');
        try { fs.fsyncSync(fd); } finally { fs.closeSync(fd); }
      }
      folders.add(path.dirname(file));
    }
    for (const folder of folders) {
      const fd = fs.openSync(folder, 'r');
      try { fs.fsyncSync(fd); } finally { fs.closeSync(fd); }
    }
  },
};

// The game under `root` (as given on the command line). The disk's folders are mounted at their
// own paths, so every path the game names, and every link in its folder (a player's folder
// links the dictionary), is the one on the disk.
export async function openGame(root) {
  const core = await loadCore();
  const { FS, NODEFS } = core;
  // This emscripten's NODEFS makes a link's target relative to the mount, which breaks links
  // that leave it; with the disk mounted at its own paths the target as written is right.
  NODEFS.node_ops.readlink = (node) => fs.readlinkSync(NODEFS.realPath(node));
  for (const entry of fs.readdirSync('/', { withFileTypes: true })) {
    if (!entry.isDirectory() || ['dev', 'proc', 'sys'].includes(entry.name)) continue;
    const at = '/' + entry.name;
    if (!FS.analyzePath(at).exists) FS.mkdir(at);
    FS.mount(NODEFS, { root: at }, at);
  }
  FS.chdir(process.cwd());
  return new Orlimond(core, root, diskStore);
}

// Standard input read synchronously, one line (with its LF) at a time.
function* inputLines() {
  const chunk = Buffer.alloc(65536);
  let pending = Buffer.alloc(0);
  for (;;) {
    let read;
    try {
      read = fs.readSync(0, chunk, 0, chunk.length, null);
    } catch (error) {
      if (error.code === 'EAGAIN') {
        Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 10);
        continue;
      }
      if (error.code === 'EOF') read = 0;
      else throw error;
    }
    if (read === 0) break;
    pending = Buffer.concat([pending, chunk.subarray(0, read)]);
    for (let end = pending.indexOf(10); end >= 0; end = pending.indexOf(10)) {
      yield pending.subarray(0, end + 1);
      pending = pending.subarray(end + 1);
    }
    // A line longer than any the game keeps needs only its start and the fact of its length.
    if (pending.length > 4096) pending = pending.subarray(0, 4096);
  }
  if (pending.length > 0) yield pending;
}

const critical = '{"critical"';

async function runJson(game) {
  const say = (text) => fs.writeSync(1, text + '\n');
  const complain = (text) => fs.writeSync(2, 'orlimond-node: ' + text + '\n');
  const answer = game.call('open', ['string', 'number'], [game.root, 0]);
  await game.keep();
  const opened = JSON.parse(answer);
  if (opened.critical) return complain(opened.critical), 1;
  opened.notices.forEach(complain);
  if (!opened.state) return 1;
  // The state as the module wrote it, which is the last field of the answer.
  say(answer.slice(answer.indexOf('"state": ') + '"state": '.length, -1));
  for (const line of game.won() ? [] : inputLines()) {
    const state = game.lineBytes(line);
    if (game.notice()) complain(game.notice());
    if (state.startsWith(critical)) return complain(JSON.parse(state).critical), 1;
    await game.keep();
    say(state);
    if (game.won()) break;
  }
  return 0;
}

async function main(args) {
  let root = '.';
  let json = false;
  let lookup = null;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--root' && i + 1 < args.length) root = args[++i];
    else if (args[i] === '--json') json = true;
    else if (args[i] === '--lookup' && i + 2 < args.length && ['en', 'cz'].includes(args[i + 1])) lookup = [args[++i], args[++i]];
    else if (args[i] === '--help') return process.stdout.write(usage), 0;
    else return process.stderr.write(usage), 2;
  }
  if (!json && !lookup) return process.stderr.write(usage), 2;
  const game = await openGame(root);
  if (lookup) {
    // As orlimond-text --lookup: the game folder is only read.
    fs.writeSync(1, game.lookupText(lookup[0], lookup[1], null, { keep: false }) + '\n');
    return 0;
  }
  return runJson(game);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  process.exitCode = await main(process.argv.slice(2));
}
