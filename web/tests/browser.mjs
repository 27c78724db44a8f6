// Shared by the browser tests: the built page served on this machine, and the system's
// Chromium driven by playwright-core (never a downloaded browser).
import { accessSync, constants, existsSync } from 'node:fs';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const site = resolve(process.env.TANDREL_SITE || join(here, '..', '..', 'build-web', 'site'));

// The chromium on PATH (or $CHROMIUM).
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(dir, name);
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch (e) {
        // not here
      }
    }
  }
  throw new Error('chromium is not on PATH; install it (apt-get install chromium)');
}

// SwiftShader's GL as the browser's GPU: it composites off the main thread, as a browser with
// a GPU does. Headless Chromium's default composites in software, which reads every WebGL
// frame back on the main thread, waiting there for the whole frame to be drawn.
export const GPU_ARGS = ['--use-angle=swiftshader'];

// A browser and the page's server, for one test file.
export async function start() {
  if (!existsSync(join(site, 'index.html'))) {
    throw new Error(`no page in ${site}; build it first (./run web --build-only)`);
  }
  const { server, url } = await serve(site, 0);
  const args = ['--mute-audio', ...GPU_ARGS];
  // Chromium refuses to run as root with its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: chromiumPath(), args });
  return {
    browser,
    url,
    async close() {
      await browser.close();
      await new Promise((ok) => server.close(ok));
    },
  };
}

// A new context and page on the game, waiting until its first frame is drawn. Errors on the
// page are collected in page.errors.
export async function openGame(env, { query = '', context: options = {}, init } = {}) {
  const context = await env.browser.newContext({ serviceWorkers: 'block', ...options });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => m.type() === 'error' && page.errors.push(m.text()));
  if (init) await page.addInitScript(init);
  await page.goto(env.url + query);
  await waitReady(page);
  return { context, page };
}

export async function waitReady(page) {
  // Polled on a timer, not on animation frames: a test may have replaced the page's
  // requestAnimationFrame with a clock of its own (manualClock), which would stop the polling
  // whenever the module is not ready at the first look.
  await page.waitForFunction(() => window.tandrel && window.tandrel.ready, null,
    { timeout: 15000, polling: 50 });
}

// Makes the page look hidden (or visible again) to the game, as a switch of tabs does.
export async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', {
      configurable: true, get: () => (hidden ? 'hidden' : 'visible'),
    });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

export function state(page) {
  return page.evaluate(() => window.tandrel.state());
}

export const byName = (s, name) => s.instances.find((i) => i.uiControlName === name);

// Waits until a predicate of the game's state holds; returns that state. The polling function
// is put together here, not in the page, whose Content-Security-Policy refuses new Function.
export async function until(page, predicate, arg, timeout = 15000) {
  const poll = new Function('arg', `return (${predicate})(window.tandrel.state(), arg);`);
  await page.waitForFunction(poll, arg, { timeout, polling: 50 });
  return state(page);
}

// The page point of a room point.
export async function pagePoint(page, x, y) {
  return page.evaluate(([x, y]) => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const s = window.tandrel.state();
    return { x: r.left + (x * r.width) / s.width, y: r.top + (y * r.height) / s.height };
  }, [x, y]);
}

// Waits until the game has run n more frames.
export async function frames(page, n) {
  const start = await page.evaluate(() => window.tandrel.framesRun());
  await page.waitForFunction((target) => window.tandrel.framesRun() >= target, start + n);
}

// Replaces requestAnimationFrame so a test drives the clock with timestamps of its own.
export const manualClock = () => {
  let queue = [];
  window.requestAnimationFrame = (cb) => {
    queue.push(cb);
    return queue.length;
  };
  window.__tick = (t) => {
    const q = queue;
    queue = [];
    for (const cb of q) cb(t);
  };
};

// The page point of the centre of an instance's box.
export function centreOf(page, instance) {
  return pagePoint(page, instance.boxX + instance.boxWidth / 2, instance.boxY + instance.boxHeight / 2);
}
