// Figures of the web build: the compressed size of everything the page downloads, the time
// from page load to the first drawn frame on this machine, the time of one frame (logic and
// drawing) in headless Chromium, and the main thread per drawn frame side by side with a peer
// engine on the same scene (bench/web_peer/peer_figures.mjs, which also runs on its own).
//   node bench/web_figures.mjs [--quick] [--software] [SITE_FOLDER]
// (default build-web/site; ./run web --build-only). --quick: the peer comparison in one short
// round; --software: every figure with headless Chromium's software compositing.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, extname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const argv = process.argv.slice(2);
const peerOptions = { quick: argv.includes('--quick'), software: argv.includes('--software') };
const rest = argv.filter((a) => a !== '--quick' && a !== '--software');
if (rest.some((a) => a.startsWith('-')) || rest.length > 1) {
  console.error('usage: node bench/web_figures.mjs [--quick] [--software] [SITE_FOLDER]');
  process.exit(2);
}
const site = resolve(rest[0] || join(root, 'build-web', 'site'));
if (!existsSync(join(site, 'index.html'))) {
  console.error(`error: no page in ${site}; build it first (./run web --build-only)`);
  process.exit(1);
}
const web = join(root, 'web');
if (!existsSync(join(web, 'node_modules', 'playwright-core'))) {
  console.error('error: playwright-core is not installed; run ./test once, or npm ci in web/');
  process.exit(1);
}
if (!existsSync(join(web, 'node_modules', 'phaser'))) {
  console.error('error: the peer engine of the comparison is not installed; run npm ci in web/');
  process.exit(1);
}
const { compress, serve } = await import(join(web, 'tools', 'serve.mjs'));
const { chromiumPath } = await import(join(web, 'tests', 'browser.mjs'));
const { chromium } = await import(join(web, 'node_modules', 'playwright-core', 'index.mjs'));

const PACKED = new Set(['.png', '.woff2']);
const kb = (n) => (n / 1024).toFixed(1).padStart(7) + ' KB';
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(q * xs.length))];

// --- size ---------------------------------------------------------------------------------
function walk(dir) {
  return readdirSync(dir).sort().flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? walk(path) : [path];
  });
}

// A visit downloads the page, the service worker and the files the worker caches at install,
// which are its file list; the manifest and the install-only icons come on top of that, and
// the kit's module only for the kit gallery and the test room.
const workerText = readFileSync(join(site, 'sw.js'), 'utf8');
const cached = new Set(JSON.parse(workerText.match(/const FILES ?= ?(\[.*?\]);?$/m)[1])
  .filter((f) => f !== './').concat(['sw.js', 'index.html']));
const onUse = new Set(JSON.parse(workerText.match(/const ON_USE ?= ?new Set\((\[.*?\])/)[1]));
console.log('Everything the page downloads (its files and the service worker\'s cache):');
console.log(`  ${'file'.padEnd(42)} raw        gzip      brotli`);
const totals = { visit: [0, 0, 0], install: [0, 0, 0], kit: [0, 0, 0] };
for (const path of walk(site)) {
  const name = relative(site, path).split('\\').join('/');
  const data = readFileSync(path);
  const packed = PACKED.has(extname(path));
  const sizes = [data.length, packed ? data.length : compress(data, 'gzip').length,
    packed ? data.length : compress(data, 'br').length];
  const [t, note] = cached.has(name) ? [totals.visit, ''] :
    onUse.has(name) ? [totals.kit, '   (only for the kit gallery and the test room)'] :
      [totals.install, '   (only when installing)'];
  sizes.forEach((v, k) => (t[k] += v));
  console.log(`  ${name.padEnd(42)} ${kb(sizes[0])} ${kb(sizes[1])} ${kb(sizes[2])}${note}`);
}
const [raw, gz, br] = totals.visit;
console.log(`  ${'total of a visit'.padEnd(42)} ${kb(raw)} ${kb(gz)} ${kb(br)}   (the first visit on the wire, below, has the budget)`);
console.log(`  ${'with the install icons'.padEnd(42)} ${kb(raw + totals.install[0])} ` +
  `${kb(gz + totals.install[1])} ${kb(br + totals.install[2])}`);

// What the desktop front end links, for comparison: its own code and data (the file itself
// carries debug information) and the shared libraries it loads, uncompressed.
const desktop = join(root, 'build', 'tandrel');
if (existsSync(desktop)) {
  let own = statSync(desktop).size, libs = 0;
  try {
    const [text, data] = execFileSync('size', [desktop], { encoding: 'utf8' }).split('\n')[1]
      .trim().split(/\s+/).map(Number);
    own = text + data;
  } catch (e) {
    // no size: the whole file
  }
  try {
    const out = execFileSync('ldd', [desktop], { encoding: 'utf8' });
    for (const m of out.matchAll(/=> (\/\S+)/g)) libs += statSync(m[1]).size;
  } catch (e) {
    // no ldd: the executable alone
  }
  console.log(`Desktop for comparison: its code and data ${kb(own)}, with the shared libraries ` +
    `it loads ${(own / 1048576 + libs / 1048576).toFixed(1)} MB (uncompressed)`);
}

// --- speed --------------------------------------------------------------------------------
const { server, url } = await serve(site, 0);
const args = ['--mute-audio'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const launch = (extra = []) => chromium.launch({ executablePath: chromiumPath(), args: [...args, ...extra] });
// Composited on SwiftShader's GL off the main thread, as a browser with a GPU does, unless
// --software asks for headless Chromium's default, which reads every WebGL frame back on it.
const { GPU_ARGS } = await import(join(root, 'bench', 'web_peer', 'peer_figures.mjs'));
const browser = await launch(peerOptions.software ? [] : GPU_ARGS);

async function load(query = '') {
  const context = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 800, height: 480 } });
  const page = await context.newPage();
  await page.goto(url + query);
  await page.waitForFunction(() => window.tandrel && window.tandrel.ready, null, { timeout: 20000 });
  return { context, page };
}

// A first load fills the server's compression cache; each timed load is a cold browser.
await (await load()).context.close();
const firsts = [];
for (let k = 0; k < 9; k++) {
  const { context, page } = await load();
  firsts.push(await page.evaluate(() => window.tandrel.firstFrameMs));
  await context.close();
}
console.log(`Page load to first drawn frame (localhost, cold cache, ${firsts.length} loads): ` +
  `median ${median(firsts).toFixed(0)} ms, best ${Math.min(...firsts).toFixed(0)} ms, ` +
  `worst ${Math.max(...firsts).toFixed(0)} ms   (budget: 150 ms)`);

// Frames of a game in play, the autoplay player at the controls, after the start-up work.
const { context, page } = await load('?autoplay');
await page.waitForFunction(() => window.tandrel.state().globals.inGame === 1, null, { timeout: 20000 });
const start = await page.evaluate(() => window.tandrel.framesRun());
await page.waitForFunction((n) => window.tandrel.framesRun() >= n, start + 300, { timeout: 60000 });
const times = await page.evaluate(() => window.tandrel.frameTimes(300));
await context.close();
console.log(`One frame in play, logic and drawing (headless Chromium, ${times.length} frames): ` +
  `median ${median(times).toFixed(2)} ms, 95th percentile ${quantile(times, 0.95).toFixed(2)} ms`);

// --- the main thread, from Chrome's trace -------------------------------------------------
// Busy time is every top-level task of the renderer's main thread (script, style, canvas
// drawing and, in software-rendered Chromium, rasterisation), merged so nested tasks count
// once. A wrapper around requestAnimationFrame marks in the trace each animation frame that
// drew, so the busy time is split per drawn frame.
function mainThreadTasks(events) {
  const threads = new Map();
  for (const e of events) {
    if (e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain') threads.set(e.pid + ':' + e.tid, 0);
  }
  for (const e of events) {
    const key = e.pid + ':' + e.tid;
    if (e.name === 'TimeStamp' && threads.has(key)) threads.set(key, threads.get(key) + 1);
  }
  const main = [...threads].sort((a, b) => b[1] - a[1])[0][0];
  const tasks = events.filter((e) => e.ph === 'X' && e.name === 'RunTask' && e.pid + ':' + e.tid === main)
    .map((e) => [e.ts / 1000, (e.ts + (e.dur || 0)) / 1000]).sort((a, b) => a[0] - b[0]);
  const merged = [];
  for (const t of tasks) {
    const top = merged[merged.length - 1];
    if (top && t[0] <= top[1]) top[1] = Math.max(top[1], t[1]);
    else merged.push(t.slice());
  }
  const marks = {};
  for (const e of events) {
    if (e.name !== 'TimeStamp' || e.pid + ':' + e.tid !== main) continue;
    const m = e.args.data.message;
    (marks[m] = marks[m] || []).push(e.ts / 1000);
  }
  for (const k in marks) marks[k].sort((a, b) => a - b);
  return { tasks: merged, marks };
}

function busyBetween(tasks, from, to) {
  let busy = 0;
  for (const [a, b] of tasks) {
    if (b <= from) continue;
    if (a >= to) break;
    busy += Math.min(b, to) - Math.max(a, from);
  }
  return busy;
}

const markDrawnFrames = () => {
  const drawn = () => (window.tandrel && window.tandrel.ready ?
    (window.tandrel.framesDrawn ? window.tandrel.framesDrawn() : window.tandrel.framesRun()) : 0);
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    const n = drawn();
    cb(t);
    if (drawn() !== n) console.timeStamp('drawn');
  });
};

const CATEGORIES = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline'];

// One scene of play: a viewport, a device pixel ratio and a CPU slowdown; 6 s of play after
// the game has started and the start-up work is done.
async function scene(name, { width, height, dpr = 1, throttle = 1 }) {
  const ctx = await browser.newContext({ serviceWorkers: 'block', viewport: { width, height },
    deviceScaleFactor: dpr });
  const pg = await ctx.newPage();
  await pg.addInitScript(markDrawnFrames);
  const cdp = await ctx.newCDPSession(pg);
  if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await browser.startTracing(pg, { categories: CATEGORIES });
  await pg.goto(url + '?autoplay');
  await pg.waitForFunction(() => window.tandrel && window.tandrel.ready, null, { timeout: 60000 });
  await pg.evaluate(() => console.timeStamp('first'));
  await pg.waitForFunction(() => window.tandrel.state().globals.inGame === 1, null, { timeout: 60000 });
  await pg.waitForTimeout(1500);
  const count = () => [performance.now(), window.tandrel.framesRun(),
    window.tandrel.framesDrawn ? window.tandrel.framesDrawn() : window.tandrel.framesRun()];
  const a = await pg.evaluate(count);
  await pg.evaluate(() => console.timeStamp('from'));
  await pg.waitForTimeout(6000);
  await pg.evaluate(() => console.timeStamp('to'));
  const b = await pg.evaluate(count);
  const backing = await pg.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
  const trace = JSON.parse((await browser.stopTracing()).toString('utf8'));
  await ctx.close();
  const { tasks, marks } = mainThreadTasks(trace.traceEvents || trace);
  const from = marks.from[0], to = marks.to[0];
  const drawnMarks = (marks.drawn || []).filter((t) => t >= from && t <= to);
  const perFrame = [];
  for (let k = 0; k + 1 < drawnMarks.length; k++) perFrame.push(busyBetween(tasks, drawnMarks[k], drawnMarks[k + 1]));
  const first = marks.first[0];
  const seconds = (b[0] - a[0]) / 1000;
  return {
    name, backing: backing.join(' x '),
    drawn: (b[2] - a[2]) / seconds,
    logic: (b[1] - a[1]) / seconds,
    mean: busyBetween(tasks, from, to) / Math.max(1, b[2] - a[2]),
    median: perFrame.length ? median(perFrame) : NaN,
    longest: Math.max(0, ...tasks.filter(([s]) => s >= first).map(([s, e]) => e - s)),
  };
}

console.log('Main thread in play, from Chrome\'s trace (6 s of autoplay):');
console.log('  scene                      backing     drawn/s  logic/s  per drawn frame: median  mean   longest task after the first frame');
let longest = 0;
for (const [name, options] of [
  ['800 x 480, DPR 1', { width: 800, height: 480 }],
  ['1024 x 768, DPR 2', { width: 1024, height: 768, dpr: 2 }],
  ['phone 740 x 360, DPR 2, 4x CPU', { width: 740, height: 360, dpr: 2, throttle: 4 }],
]) {
  const r = await scene(name, options);
  longest = Math.max(longest, r.longest);
  console.log(`  ${r.name.padEnd(26)} ${r.backing.padEnd(11)} ${r.drawn.toFixed(1).padStart(7)} ` +
    `${r.logic.toFixed(1).padStart(8)} ${r.median.toFixed(2).padStart(15)} ms ${r.mean.toFixed(2).padStart(6)} ms ` +
    `${r.longest.toFixed(0).padStart(6)} ms`);
}
console.log('  (targets: median under 2.5 ms at 800 x 480; 30.0 logic frames/s in every scene; no task over 50 ms)');

// --- a first visit on the wire -------------------------------------------------------------
// Every byte the server wrote (headers and bodies) for a visit with an empty browser cache,
// the service worker's install included.
{
  const sockets = new Set();
  server.on('connection', (s) => sockets.add(s));
  const ctx = await browser.newContext({ viewport: { width: 800, height: 480 } });
  const pg = await ctx.newPage();
  await pg.goto(url);
  await pg.waitForFunction(() => window.tandrel && window.tandrel.ready, null, { timeout: 20000 });
  await pg.evaluate(() => navigator.serviceWorker.ready.then((r) => new Promise((ok) => {
    const w = r.active;
    if (w.state === 'activated') ok();
    else w.addEventListener('statechange', () => w.state === 'activated' && ok());
  })));
  await pg.waitForTimeout(1000);
  let bytes = 0;
  for (const s of sockets) bytes += s.bytesWritten;
  await ctx.close();
  console.log(`A first visit on the wire (page, module, fonts, icon and the service worker's install): ` +
    `${(bytes / 1024).toFixed(1)} KB   (target: under 160 KB)`);
}

await browser.close();

// --- side by side with a peer engine, in a browser of its own -------------------------------
{
  const { peerFigures } = await import(join(root, 'bench', 'web_peer', 'peer_figures.mjs'));
  await peerFigures(launch, url, peerOptions);
}
server.close();
