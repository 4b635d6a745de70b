// The web module under Node on the shipped story: the time to load a game, a move, three
// sentences and a look-up; the sizes the first screen needs, compressed, and those of the
// dictionary's pieces and recordings.
// Usage: node benchmarks/web/web_bench.mjs WEB_FOLDER GAME_FOLDER

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { performance } from 'node:perf_hooks';

const [web = 'build/web', game = 'build/game'] = process.argv.slice(2).map((p) => path.resolve(p));
const { openGame } = await import(path.join(web, 'orlimond-node.mjs'));

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Milliseconds per run of `body`, the median of `rounds`.
async function time(rounds, body) {
  const spent = [];
  for (let i = 0; i < rounds; ++i) {
    const start = performance.now();
    await body(i);
    spent.push(performance.now() - start);
  }
  return median(spent);
}

const work = fs.mkdtempSync('/tmp/orlimond-bench-');
fs.cpSync(path.join(game, 'Orlimond'), path.join(work, 'Orlimond'), { recursive: true });
if (fs.existsSync(path.join(game, 'Dictionary'))) fs.symlinkSync(path.join(game, 'Dictionary'), path.join(work, 'Dictionary'));

const started = performance.now();
const session = await openGame(work);
const instantiate = performance.now() - started;

const load = await time(20, () => session.json('open', ['string', 'number'], [work, 0]));
const encoder = new TextEncoder();
const line = (text) => session.lineBytes(encoder.encode(text + '\n'));
const results = {
  'instantiate the module (ms)': instantiate,
  'load a new game (ms)': load,
  'a move, "n" then "s" (ms per turn)': (await time(200, (i) => line(i % 2 ? 's' : 'n'))),
  'three sentences (ms per turn)': await time(200, () => line('read letter. take all. look')),
  'look up "went" (ms)': await time(50, () => session.lookupText('en', 'went')),
  'look up "pes" in Czech (ms)': await time(50, () => session.lookupText('cz', 'pes')),
};
fs.rmSync(work, { recursive: true });


// What the first screen needs: the page, the module, its JavaScript, the world's files, the
// title's and the first room's pictures and the dictionary's manifest; against a budget of 3 MB
// transferred.
const webGame = path.join(web, 'game', 'Orlimond');
const pageFiles = fs.existsSync(path.join(web, 'page')) ? fs.readdirSync(path.join(web, 'page')).map((f) => path.join(web, 'page', f)) : [];
const first = [
  ...['index.html', 'orlimond-core.wasm', 'orlimond-core.mjs', 'orlimond.mjs', 'browser-store.mjs'].map((f) => path.join(web, f)),
  ...pageFiles,
  path.join(web, 'game', 'manifest.json'),
  path.join(webGame, 'gfx', 'screens', 'title.svg'),
  ...fs.readdirSync(path.join(webGame, 'data')).filter((f) => f.endsWith('.dat')).map((f) => path.join(webGame, 'data', f)),
  path.join(webGame, 'gfx', 'rooms', 'room01.svg'),
  path.join(web, 'dictionary', 'manifest.json'),
].filter((file) => fs.existsSync(file));

// Raw, gzip -9 and brotli (quality 11) sizes of files.
function sizes(files) {
  const total = { files: files.length, raw: 0, gzip: 0, brotli: 0 };
  for (const file of files) {
    const bytes = fs.readFileSync(file);
    total.raw += bytes.length;
    total.gzip += zlib.gzipSync(bytes, { level: 9 }).length;
    total.brotli += zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return total;
}

function filesUnder(folder, ending) {
  if (!fs.existsSync(folder)) return [];
  return fs.readdirSync(folder, { recursive: true }).filter((f) => f.endsWith(ending)).map((f) => path.join(folder, f));
}

const kB = (n) => `${(n / 1024).toFixed(0)} kB`;
const MB = (n) => `${(n / 1048576).toFixed(1)} MB`;
for (const [name, value] of Object.entries(results)) console.log(`${name.padEnd(40)} ${value.toFixed(3)}`);
const screen = sizes(first);
const module = sizes(first.filter((f) => [web, path.join(web, 'page')].includes(path.dirname(f))));
console.log(`${'first screen, raw'.padEnd(40)} ${kB(screen.raw)} (${screen.files} files)`);
console.log(`${'first screen, gzip -9'.padEnd(40)} ${kB(screen.gzip)} (${(100 * screen.gzip / 3e6).toFixed(0)}% of 3 MB)`);
console.log(`${'first screen, brotli'.padEnd(40)} ${kB(screen.brotli)} (module, page and scripts ${kB(module.brotli)})`);
const pieces = sizes(filesUnder(path.join(web, 'dictionary'), '.dat'));
console.log(`${'dictionary pieces'.padEnd(40)} ${pieces.files} files, ${kB(pieces.raw)} raw, ${kB(pieces.gzip)} gzip -9, ${kB(pieces.brotli)} brotli`);
const total = (files) => files.reduce((sum, f) => sum + fs.statSync(f).size, 0);
const opus = filesUnder(path.join(web, 'dictionary', 'sounds'), '.opus');
const wav = filesUnder(path.join(game, 'Dictionary', 'SndBank'), '.wav');
console.log(`${'recordings, Ogg Opus'.padEnd(40)} ${opus.length} files, ${MB(total(opus))} (WAV: ${wav.length} files, ${MB(total(wav))})`);
