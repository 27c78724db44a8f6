// Figures of the web build: the compressed size of everything the page downloads, the time
// from page load to the first drawn frame on this machine, and the time of one frame (logic
// and drawing) in headless Chromium.
//   node bench/web_figures.mjs [SITE_FOLDER]      (default build-web/site; ./run web --build-only)
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, extname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const site = resolve(process.argv[2] || join(root, 'build-web', 'site'));
if (!existsSync(join(site, 'index.html'))) {
  console.error(`error: no page in ${site}; build it first (./run web --build-only)`);
  process.exit(1);
}
const web = join(root, 'web');
if (!existsSync(join(web, 'node_modules', 'playwright-core'))) {
  console.error('error: playwright-core is not installed; run ./test once, or npm ci in web/');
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

// A visit downloads the page's own files and whatever the service worker caches, which is
// its file list (sw.js itself included); the install-only icons come on top of that.
const workerText = readFileSync(join(site, 'sw.js'), 'utf8');
const cached = new Set(JSON.parse(workerText.match(/const FILES = (\[.*\]);/)[1])
  .filter((f) => f !== './').concat(['sw.js', 'index.html']));
console.log('Everything the page downloads (its files and the service worker\'s cache):');
console.log('  file                        raw        gzip      brotli');
const totals = { visit: [0, 0, 0], install: [0, 0, 0] };
for (const path of walk(site)) {
  const name = relative(site, path).split('\\').join('/');
  const data = readFileSync(path);
  const packed = PACKED.has(extname(path));
  const sizes = [data.length, packed ? data.length : compress(data, 'gzip').length,
    packed ? data.length : compress(data, 'br').length];
  const t = cached.has(name) ? totals.visit : totals.install;
  sizes.forEach((v, k) => (t[k] += v));
  const note = cached.has(name) ? '' : '   (only when installing)';
  console.log(`  ${name.padEnd(28)} ${kb(sizes[0])} ${kb(sizes[1])} ${kb(sizes[2])}${note}`);
}
const [raw, gz, br] = totals.visit;
console.log(`  ${'total of a visit'.padEnd(28)} ${kb(raw)} ${kb(gz)} ${kb(br)}   (budget: 250 KB compressed)`);
console.log(`  ${'with the install icons'.padEnd(28)} ${kb(raw + totals.install[0])} ` +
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
const browser = await chromium.launch({ executablePath: chromiumPath(), args });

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
  `worst ${Math.max(...firsts).toFixed(0)} ms   (budget: 300 ms)`);

// Frames of a game in play, the autoplay player at the controls, after the start-up work.
const { context, page } = await load('?autoplay');
await page.waitForFunction(() => window.tandrel.state().globals.inGame === 1, null, { timeout: 20000 });
const start = await page.evaluate(() => window.tandrel.framesRun());
await page.waitForFunction((n) => window.tandrel.framesRun() >= n, start + 300, { timeout: 60000 });
const times = await page.evaluate(() => window.tandrel.frameTimes(300));
await context.close();
console.log(`One frame in play, logic and drawing (headless Chromium, ${times.length} frames): ` +
  `median ${median(times).toFixed(2)} ms, 95th percentile ${quantile(times, 0.95).toFixed(2)} ms`);

await browser.close();
server.close();
