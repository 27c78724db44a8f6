// The page and the tandrel command write one report: for the same seed and the same number of
// autoplay frames, the page's report has exactly the keys of `tandrel --headless --report`, room,
// globals and every instance alike (positions may differ in the last bits of a double: the
// page's mathematics is WebAssembly's).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { manualClock, openGame, start } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const binary = resolve(process.env.TANDREL_BINARY || join(here, '..', '..', 'build', 'tandrel'));

const SEED = 7;
const FRAMES = 400; // the splash, the menu and a game under way

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

function nativeReport() {
  if (!existsSync(binary)) throw new Error(`no tandrel command at ${binary}; build it or set TANDREL_BINARY`);
  const dir = mkdtempSync(join(tmpdir(), 'tandrel-report-'));
  try {
    const file = join(dir, 'report.json');
    execFileSync(binary, ['--headless', '--autoplay', '--seed', String(SEED), '--frames', String(FRAMES),
      '--report', file]);
    return JSON.parse(readFileSync(file, 'utf8'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// What a report holds, without the values: its keys, the globals' keys, each instance's type and keys.
const shape = (r) => ({
  keys: Object.keys(r),
  globals: Object.keys(r.globals),
  instances: r.instances.map((i) => [i.type, ...Object.keys(i)].join(' ')),
});

test('the page reports a seeded autoplay run with the keys of the tandrel command', async () => {
  const native = nativeReport();
  // The page's own clock is stopped: the test runs every frame after the first itself.
  const { context, page } = await openGame(env, { query: `?seed=${SEED}&autoplay`, init: manualClock });
  await page.evaluate((n) => window.tandrel.frames(n), FRAMES - 1);
  const web = await page.evaluate(() => window.tandrel.report());
  assert.equal(web.frames, FRAMES);
  assert.equal(web.seed, SEED);
  assert.equal(web.room, native.room);
  assert.ok(web.instances.some((i) => i.type === 'toy'), 'a game is under way');
  assert.deepEqual(shape(web), shape(native));
  // One host runs the player and the frame in one order: the run itself is the same.
  assert.deepEqual(web.globals, native.globals);
  assert.deepEqual(page.errors, []);
  await context.close();
});
