// A player's first meeting with the page: the first touch in a browser just started, and what a
// first visit downloads from three kinds of host.
import { spawn } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { compress, serve } from '../tools/serve.mjs';
import { byName, centreOf, chromiumPath, frames, site, start, state, waitReady } from './browser.mjs';

// Long tasks, and when the page made and resumed its audio context.
const watch = () => {
  window.__seen = { longTasks: [], made: [], resumed: [] };
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.__seen.longTasks.push({ start: e.startTime, ms: e.duration });
  }).observe({ type: 'longtask', buffered: true });
  const Audio = window.AudioContext;
  if (!Audio) return;
  window.AudioContext = class extends Audio {
    constructor(...args) {
      super(...args);
      window.__seen.made.push(performance.now());
    }
  };
  const resume = Audio.prototype.resume;
  Audio.prototype.resume = function () {
    window.__seen.resumed.push(performance.now());
    return resume.call(this);
  };
};

async function menuShown(page) {
  await page.waitForFunction(() => {
    const s = window.tandrel.state();
    const play = s.instances.find((i) => i.uiControlName === 'playgame');
    const panel = s.instances.find((i) => i.uiControlName === 'menu_panel');
    return s.room === 'game' && play && play.uiVisible === 1 && (!panel || panel.uiAlpha >= 1) &&
      s.globals.inGame === 0;
  }, null, { timeout: 60000, polling: 50 });
}

describe('the first touch', () => {
  // Each in a browser of its own: the first audio context a browser makes is the slow one.
  const profiles = [
    { name: 'a desktop browser', context: { viewport: { width: 800, height: 480 } }, timed: true },
    // Timed on this machine's figures only (docs/web.md): a loaded machine slows the throttled
    // thread far more than a real phone's.
    {
      name: 'a phone at 4x CPU throttling',
      context: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      throttle: 4,
    },
  ];
  for (const p of profiles) {
    test(`on ${p.name}, the tap on Play only resumes the audio made before it`, async () => {
      const env = await start();
      try {
        const context = await env.browser.newContext({ serviceWorkers: 'block', ...p.context });
        const page = await context.newPage();
        await page.addInitScript(watch);
        if (p.throttle) {
          const cdp = await context.newCDPSession(page);
          await cdp.send('Emulation.setCPUThrottlingRate', { rate: p.throttle });
        }
        await page.goto(env.url);
        await waitReady(page);
        await menuShown(page);
        await page.waitForFunction(() => window.tandrel.audio().state !== 'none', null, { timeout: 10000 });
        const play = await centreOf(page, byName(await state(page), 'playgame'));
        const [tapped, suspended] = await page.evaluate(() => [performance.now(), window.tandrel.audio().state === 'suspended']);
        if (p.context.hasTouch) await page.touchscreen.tap(play.x, play.y);
        else await page.mouse.click(play.x, play.y);
        await page.waitForFunction(() => window.tandrel.state().globals.inGame === 1, null, { timeout: 20000 });
        await page.waitForFunction(() => window.tandrel.audio().state === 'running', null, { timeout: 10000 });
        await page.waitForTimeout(1000);
        const seen = await page.evaluate(() => ({ ...window.__seen, first: window.tandrel.firstFrameMs }));
        assert.equal(seen.made.length, 1, 'one audio context');
        assert.ok(seen.made[0] < tapped, 'made before the tap');
        // (A browser may let it run from the start: then the tap has nothing to resume.)
        if (suspended) assert.ok(seen.resumed.some((t) => t >= tapped), 'resumed by the tap');
        const late = seen.longTasks.filter((t) => t.start >= seen.first);
        const longest = Math.max(0, ...late.map((t) => t.ms));
        console.log(`  longest task after the first frame, ${p.name}: ${longest.toFixed(0)} ms` +
          ` (${late.length} over 50 ms)`);
        if (p.timed) assert.deepEqual(late.filter((t) => t.ms > 50), []);
        await context.close();
      } finally {
        await env.close();
      }
    });
  }
});

describe('a change of scale', () => {
  // Copying the last frame across a resize costs two draws of the whole canvas (90 ms at 4x
  // CPU throttling on a phone); the frame drawn right after fills the resized canvas anyway.
  test('takes effect just before a drawn frame, the last one not copied', async () => {
    const env = await start();
    try {
      const context = await env.browser.newContext({ serviceWorkers: 'block', viewport: { width: 1024, height: 768 },
        deviceScaleFactor: 2 });
      const page = await context.newPage();
      await page.addInitScript(() => {
        window.__copies = 0;
        const draw = CanvasRenderingContext2D.prototype.drawImage;
        CanvasRenderingContext2D.prototype.drawImage = function (source, ...rest) {
          if (source && source.id === 'screen') window.__copies++;
          return draw.call(this, source, ...rest);
        };
      });
      await page.goto(env.url);
      await waitReady(page);
      const before = await page.evaluate(() => document.getElementById('screen').width);
      // Drawing made slow: the scale comes down within a few seconds.
      await page.evaluate(() => window.tandrel.slowDrawing(70));
      await page.waitForFunction((w) => document.getElementById('screen').width < w, before, { timeout: 15000 });
      await page.evaluate(() => window.tandrel.slowDrawing(0));
      assert.equal(await page.evaluate(() => window.__copies), 0);
      await context.close();
    } finally {
      await env.close();
    }
  });
});

// --- a first visit ------------------------------------------------------------------------------
// Each host logs what it answered: [status, path, body bytes].

// The project's own server: compressed, with validators, the hashed files cached for good.
async function ownServer() {
  const { server, url } = await serve(site, 0);
  const log = [];
  server.on('request', (req, res) => res.on('finish', () => log.push([res.statusCode, new URL(req.url, url).pathname, 0])));
  // Bytes on the wire, headers included, counted by the connections.
  const sockets = new Set();
  server.on('connection', (socket) => sockets.add(socket));
  const wire = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
  return { url, log, wire, close: () => new Promise((ok) => server.close(ok)) };
}

// A plain static server: Last-Modified, no Cache-Control, no compression.
async function pythonServer() {
  const child = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1'], { cwd: site });
  const log = [];
  let buffered = '';
  child.stderr.on('data', (d) => {
    buffered += d;
    const lines = buffered.split('\n');
    buffered = lines.pop();
    for (const l of lines) {
      const m = l.match(/"GET (\S+) [^"]*" (\d{3})/);
      if (!m) continue;
      const path = new URL(m[1], 'http://host').pathname;
      const file = join(site, path.endsWith('/') ? path + 'index.html' : path);
      log.push([Number(m[2]), path, m[2] === '200' ? statSync(file).size : 0]);
    }
  });
  const port = await new Promise((ok, fail) => {
    child.stdout.on('data', (d) => {
      const m = String(d).match(/port (\d+)/);
      if (m) ok(Number(m[1]));
    });
    child.once('error', fail);
    child.once('exit', (code) => fail(new Error(`python3 -m http.server ended: ${code}`)));
  });
  return { url: `http://127.0.0.1:${port}/`, log, close: () => child.kill() };
}

// A host that sends no validators and no caching rules at all: the type and the length only.
async function bareServer() {
  const root = resolve(site);
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.png': 'image/png', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json' };
  const log = [];
  const server = createServer((req, res) => {
    const path = new URL(req.url, 'http://host').pathname;
    const file = resolve(join(root, path.endsWith('/') ? path + 'index.html' : path));
    let body = null;
    try {
      if (file.startsWith(root + sep)) body = readFileSync(file);
    } catch (e) {
      // not there
    }
    if (!body) {
      res.writeHead(404).end();
      log.push([404, path, 0]);
      return;
    }
    res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Content-Length': body.length });
    res.end(body);
    log.push([200, path, body.length]);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${server.address().port}/`, log, close: () => new Promise((ok) => server.close(ok)) };
}

// What a file costs sent compressed as the project's server sends it.
const brotli = (path) => {
  const data = readFileSync(join(site, path.endsWith('/') ? path + 'index.html' : path));
  return ['.png', '.woff2'].includes(extname(path)) ? data.length : compress(data, 'br').length;
};

describe('a first visit', () => {
  let browser;
  before(async () => {
    const args = ['--mute-audio'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    browser = await chromium.launch({ executablePath: chromiumPath(), args });
  });
  after(async () => {
    await browser.close();
  });

  // The page's own fetches and the service worker's install; then the game offline, at either
  // address of the page.
  const hosts = [
    { name: "the project's server", open: ownServer },
    { name: 'a plain static server (python3 -m http.server)', open: pythonServer },
    { name: 'a host that sends no validators', open: bareServer },
  ];
  for (const h of hosts) {
    test(`from ${h.name}, fetches each file once, under 170 KB compressed, and then plays offline`, async () => {
      const host = await h.open();
      const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
      try {
        const page = await context.newPage();
        await page.goto(host.url);
        await waitReady(page);
        await page.evaluate(() => navigator.serviceWorker.ready.then((r) => new Promise((ok) => {
          const w = r.active;
          if (w.state === 'activated') ok();
          else w.addEventListener('statechange', () => w.state === 'activated' && ok());
        })));
        await page.waitForTimeout(1000);
        const paths = host.log.map(([, path]) => path).sort();
        assert.deepEqual(host.log.filter(([status]) => status !== 200), [], 'every answer a 200');
        assert.deepEqual(paths.filter((p, k) => paths[k - 1] === p), [], 'no file fetched twice');
        const worker = readFileSync(join(site, 'sw.js'), 'utf8');
        const files = JSON.parse(worker.match(/const FILES ?= ?(\[.*?\]);?$/m)[1]).map((f) => '/' + f);
        // The tab's icon is the browser's to fetch, whenever it likes; the worker keeps it then.
        const onUse = new Set(JSON.parse(worker.match(/const ON_USE ?= ?new Set\((\[.*?\])/)[1]).map((f) => '/' + f));
        assert.deepEqual(paths.filter((p) => !onUse.has(p) || !p.includes('icon')), [...files, '/', '/sw.js'].sort(),
          'the files the worker keeps, the page and the worker');
        const wire = host.wire ? host.wire() : host.log.reduce((sum, [, , bytes]) => sum + bytes, 0);
        const packed = host.log.reduce((sum, [, path]) => sum + brotli(path), 0);
        console.log(`  first visit from ${h.name}: ${host.log.length} files, ${(wire / 1024).toFixed(1)} KB` +
          ` on the wire, ${(packed / 1024).toFixed(1)} KB as brotli`);
        // The project's server compresses as a real one would; the plain ones send the files
        // as they are, which a real host would compress.
        const cost = host.wire ? wire : packed;
        assert.ok(cost < 170 * 1024, `${(cost / 1024).toFixed(1)} KB`);

        await context.setOffline(true);
        for (const address of ['', 'index.html']) {
          await page.goto(host.url + address);
          await waitReady(page);
          await frames(page, 3);
        }
      } finally {
        await context.close();
        await host.close();
      }
    });
  }
});
