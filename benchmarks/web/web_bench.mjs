// The web module under Node on the shipped story: the time to load a game, a move, three
// sentences and a look-up, and the sizes the first screen needs, compressed.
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


// What the first screen needs: the module, its JavaScript, and the world's data files.
const first = [
  ...['orlimond-core.wasm', 'orlimond-core.mjs', 'orlimond.mjs', 'browser-store.mjs'].map((f) => path.join(web, f)),
  ...fs.readdirSync(path.join(game, 'Orlimond', 'data')).filter((f) => f.endsWith('.dat') && f !== 'log.txt')
    .map((f) => path.join(game, 'Orlimond', 'data', f)),
];
let raw = 0, gzip = 0, brotli = 0, module = 0;
for (const file of first) {
  const bytes = fs.readFileSync(file);
  raw += bytes.length;
  gzip += zlib.gzipSync(bytes, { level: 9 }).length;
  const b = zlib.brotliCompressSync(bytes).length;
  brotli += b;
  if (file.startsWith(web)) module += b;
}
const kB = (n) => `${(n / 1024).toFixed(0)} kB`;
for (const [name, value] of Object.entries(results)) console.log(`${name.padEnd(40)} ${value.toFixed(3)}`);
console.log(`${'first screen, raw'.padEnd(40)} ${kB(raw)} (${first.length} files)`);
console.log(`${'first screen, gzip -9'.padEnd(40)} ${kB(gzip)}`);
console.log(`${'first screen, brotli'.padEnd(40)} ${kB(brotli)} (module and scripts ${kB(module)})`);
