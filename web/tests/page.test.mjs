// The page and its platform layer, with whatever rooms the app has.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { centreOf, frames, manualClock, openGame, setHidden, start, state, until, waitReady } from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

describe('the page', () => {
  test('loads, draws its first frame and keeps running', async () => {
    const { context, page } = await openGame(env);
    await frames(page, 5);
    const s = await state(page);
    assert.ok(s.frames >= 5, `frames ${s.frames}`);
    assert.ok(s.commands > 0, 'a frame sends drawing commands');
    assert.equal(typeof (await page.evaluate(() => window.tandrel.firstFrameMs)), 'number');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('runs under its content security policy, which stops an injected script', async () => {
    const { context, page } = await openGame(env, {
      init: () => {
        window.violations = [];
        document.addEventListener('securitypolicyviolation', (e) =>
          window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
      },
    });
    await page.mouse.click(100, 100); // the sound starts too
    await frames(page, 10);
    const policy = await page.evaluate(
      () => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
    assert.match(policy, /default-src 'self'/);
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    assert.deepEqual(page.errors, []);
    await page.evaluate(() => {
      const inline = document.createElement('script');
      inline.textContent = 'window.injected = true';
      document.body.append(inline);
      const foreign = document.createElement('script');
      foreign.src = 'https://example.org/x.js';
      document.body.append(foreign);
    });
    await page.waitForFunction(() => window.violations.length >= 2);
    assert.equal(await page.evaluate(() => window.injected), undefined);
    for (const v of await page.evaluate(() => window.violations)) assert.match(v, /^script-src/);
    await context.close();
  });

  test('starts in the room named in the address, when it exists', async () => {
    const { context, page } = await openGame(env, { query: '?room=no-such-room' });
    const s = await state(page);
    assert.notEqual(s.room, 'no-such-room');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('behaves like a game: no scrolling, zooming, pull-to-refresh or selection', async () => {
    const { context, page } = await openGame(env);
    const css = await page.evaluate(() => {
      const of = (el) => getComputedStyle(el);
      const body = of(document.body), canvas = of(document.getElementById('screen'));
      return {
        touch: [body.touchAction, canvas.touchAction],
        overscroll: of(document.documentElement).overscrollBehaviorY,
        select: body.userSelect || body.webkitUserSelect,
        overflow: body.overflow,
        viewport: document.querySelector('meta[name=viewport]').content,
      };
    });
    assert.deepEqual(css.touch, ['none', 'none']);
    assert.equal(css.overscroll, 'none');
    assert.equal(css.select, 'none');
    assert.equal(css.overflow, 'hidden');
    assert.match(css.viewport, /user-scalable=no/);
    await context.close();
  });
});

describe('full screen', () => {
  test('the button goes full screen where the browser allows it, then hides', async () => {
    const { context, page } = await openGame(env);
    assert.equal(await page.isVisible('#fullscreen'), true);
    await page.click('#fullscreen');
    await page.waitForFunction(() => !!document.fullscreenElement);
    // It hides on the page's fullscreenchange event, which may come a task later.
    await page.waitForSelector('#fullscreen', { state: 'hidden', timeout: 5000 });
    await context.close();
  });
});

describe('letterboxing', () => {
  // backing: the backing store's size, the device pixel ratio capped at 2 and the pixels kept
  // within the budget of a million.
  const cases = [
    { name: 'wide window, high density', viewport: { width: 1000, height: 400 }, dpr: 2, css: [666, 400], backing: [1290, 774] },
    { name: 'tall window', viewport: { width: 400, height: 800 }, dpr: 1, css: [400, 240], backing: [400, 240] },
    { name: 'density capped at 2', viewport: { width: 700, height: 420 }, dpr: 3, css: [700, 420], backing: [1290, 774] },
    { name: 'the pixel budget on a large high-density screen', viewport: { width: 1280, height: 800 }, dpr: 2, css: [1280, 768], backing: [1290, 774] },
  ];
  for (const c of cases) {
    test(`fills the screen at the room's aspect ratio: ${c.name}`, async () => {
      const { context, page } = await openGame(env, {
        context: { viewport: c.viewport, deviceScaleFactor: c.dpr },
      });
      const s = await state(page);
      const box = await page.evaluate(() => {
        const el = document.getElementById('screen');
        const r = el.getBoundingClientRect();
        return { w: r.width, h: r.height, left: r.left, top: r.top, pw: el.width, ph: el.height };
      });
      const fit = Math.min(c.viewport.width / s.width, c.viewport.height / s.height);
      assert.deepEqual([box.w, box.h], [Math.floor(s.width * fit), Math.floor(s.height * fit)]);
      assert.deepEqual([box.w, box.h], c.css);
      // Centred, and the backing store within the budget.
      assert.ok(Math.abs(box.left - (c.viewport.width - box.w) / 2) <= 1);
      assert.ok(Math.abs(box.top - (c.viewport.height - box.h) / 2) <= 1);
      assert.deepEqual([box.pw, box.ph], c.backing);
      assert.ok(box.pw * box.ph <= 1000000);
      await context.close();
    });
  }
});

describe('the clock', () => {
  // Animation frames at a display's rate, with a little jitter, for `seconds` of page time.
  async function logicFramesAt(page, hz, seconds) {
    return page.evaluate(([hz, seconds]) => {
      const t0 = 100000;
      window.__tick(t0);
      const before = window.tandrel.framesRun();
      const n = Math.round(hz * seconds);
      for (let k = 1; k <= n; k++) window.__tick(t0 + (k * 1000) / hz + ((k * 7919) % 5 - 2) * 0.2);
      return window.tandrel.framesRun() - before;
    }, [hz, seconds]);
  }

  for (const hz of [60, 120, 144]) {
    test(`runs the logic at 30 frames a second on a ${hz} Hz screen`, async () => {
      const { context, page } = await openGame(env, { init: manualClock });
      const s = await state(page);
      const n = await logicFramesAt(page, hz, 2);
      assert.ok(Math.abs(n - 2 * s.fps) <= 1, `${n} frames in 2 s at ${hz} Hz`);
      await context.close();
    });
  }

  test('comes back from a long gap with one frame, not a burst', async () => {
    const { context, page } = await openGame(env, { init: manualClock });
    const n = await page.evaluate(() => {
      window.__tick(1000);
      window.__tick(1033.4);
      const before = window.tandrel.framesRun();
      window.__tick(61000); // a minute in the background
      return window.tandrel.framesRun() - before;
    });
    assert.equal(n, 1);
    await context.close();
  });
});

describe('input', () => {
  test('the mouse reaches the game in room pixels', async () => {
    const { context, page } = await openGame(env, {
      context: { viewport: { width: 1000, height: 400 } },
    });
    const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
    const s0 = await state(page);
    await page.mouse.move(r.left + r.width / 4, r.top + r.height / 2);
    await page.mouse.down();
    await frames(page, 2);
    let s = await state(page);
    assert.ok(Math.abs(s.pointer.x - s0.width / 4) < 1.5, `x ${s.pointer.x}`);
    assert.ok(Math.abs(s.pointer.y - s0.height / 2) < 1.5, `y ${s.pointer.y}`);
    assert.equal(s.pointer.held, true);
    await page.mouse.up();
    await frames(page, 2);
    s = await state(page);
    assert.equal(s.pointer.held, false);
    await context.close();
  });

  test('touch works on a phone-sized screen, the first touch being the pointer', async () => {
    const { context, page } = await openGame(env, {
      context: { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    });
    const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
    const s0 = await state(page);
    // A touch held at three quarters across the room, via the page's own touch events.
    const cdp = await context.newCDPSession(page);
    const at = { x: r.left + r.width * 0.75, y: r.top + r.height * 0.25, id: 0 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    await frames(page, 2);
    let s = await state(page);
    assert.ok(Math.abs(s.pointer.x - s0.width * 0.75) < 1.5, `x ${s.pointer.x}`);
    assert.ok(Math.abs(s.pointer.y - s0.height * 0.25) < 1.5, `y ${s.pointer.y}`);
    assert.equal(s.pointer.held, true);
    // A second finger does not move the pointer.
    await cdp.send('Input.dispatchTouchEvent', {
      type: 'touchStart', touchPoints: [at, { x: r.left + 10, y: r.top + 10, id: 1 }],
    });
    await frames(page, 2);
    s = await state(page);
    assert.ok(Math.abs(s.pointer.x - s0.width * 0.75) < 1.5);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await frames(page, 2);
    s = await state(page);
    assert.equal(s.pointer.held, false);
    // No scrolling or zooming happened.
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
    await context.close();
  });
});

describe('the page being hidden', () => {
  test('is the operating-system pause, still reported on return until the next press', async () => {
    const { context, page } = await openGame(env);
    assert.equal((await state(page)).osPaused, false);
    await setHidden(page, true);
    assert.equal((await state(page)).osPaused, true);
    await setHidden(page, false);
    await frames(page, 3);
    assert.equal((await state(page)).osPaused, true);
    await page.mouse.click(200, 200);
    assert.equal((await state(page)).osPaused, false);
    await context.close();
  });
});

describe('sound', () => {
  test('audio starts only with the first click, as browsers require', async () => {
    const { context, page } = await openGame(env);
    assert.equal((await page.evaluate(() => window.tandrel.audio())).unlocked, false);
    await page.mouse.click(100, 100);
    await page.waitForFunction(() => window.tandrel.audio().state === 'running');
    assert.equal((await page.evaluate(() => window.tandrel.audio())).unlocked, true);
    await context.close();
  });
});

describe('installable and offline', () => {
  test('the manifest names the game and its icons, drawn at their sizes', async () => {
    const { context, page } = await openGame(env);
    const result = await page.evaluate(async () => {
      const manifest = await (await fetch('manifest.webmanifest')).json();
      const icons = [];
      for (const icon of manifest.icons) {
        const blob = await (await fetch(icon.src)).blob();
        const bitmap = await createImageBitmap(blob);
        icons.push({ sizes: icon.sizes, type: blob.type, w: bitmap.width, h: bitmap.height });
      }
      return { name: manifest.name, display: manifest.display, icons };
    });
    assert.equal(result.name, 'Tandrel');
    assert.equal(result.display, 'fullscreen');
    assert.ok(result.icons.length >= 2);
    for (const icon of result.icons) {
      assert.equal(icon.type, 'image/png');
      assert.equal(`${icon.w}x${icon.h}`, icon.sizes);
    }
    await context.close();
  });

  test('after one visit the game loads and runs with no network', async () => {
    const { context, page } = await openGame(env, { context: { serviceWorkers: 'allow' } });
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 15000 });
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.tandrel && window.tandrel.ready, null, { timeout: 15000 });
    await frames(page, 3);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("a player's visit holds the game's module alone; the kit's rooms load the kit's, cached from then on", async () => {
    const { context, page } = await openGame(env, { context: { serviceWorkers: 'allow' } });
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 15000 });
    // By the names the build gave them, less their content's hash.
    const modules = (names) => [...new Set(names.map((u) => new URL(u).pathname.slice(1)
      .replace(/\.[0-9a-f]{12}(\.\w+)$/, '$1')))].filter((n) => n.startsWith('tandrel')).sort();
    const cached = async () => modules(await page.evaluate(async () => {
      const urls = [];
      for (const key of await caches.keys()) urls.push(...(await (await caches.open(key)).keys()).map((r) => r.url));
      return urls;
    }));
    const fetched = async () => modules(await page.evaluate(
      () => performance.getEntriesByType('resource').map((e) => e.name)));
    assert.deepEqual(await fetched(), ['tandrel.js', 'tandrel.wasm']);
    assert.deepEqual(await cached(), ['tandrel.js', 'tandrel.wasm']);

    const kit = ['tandrel-kit.js', 'tandrel-kit.wasm', 'tandrel.js', 'tandrel.wasm'];
    await page.goto(env.url + '?room=gallery');
    await waitReady(page);
    assert.equal((await state(page)).room, 'gallery');
    for (let k = 0; k < 50 && (await cached()).length < kit.length; k++) await page.waitForTimeout(100);
    assert.deepEqual(await cached(), kit);
    await context.setOffline(true);
    await page.reload();
    await waitReady(page);
    assert.equal((await state(page)).room, 'gallery');
    await frames(page, 3);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('the text-input dialog', () => {
  test("is the browser's prompt, its answer reaching the game in the next frame", async () => {
    const { context, page } = await openGame(env, { query: '?room=gallery' });
    const click = async (i) => {
      const p = await centreOf(page, i);
      await page.mouse.click(p.x, p.y);
    };
    const named = (s, name) => s.instances.find((i) => i.uiControlName === name);
    for (let i = 0; i < 3 && !named(await state(page), 'edit number'); ++i) {
      await click(named(await state(page), 'gallery next'));
      await frames(page, 4);
    }
    const box = named(await until(page, (s) => s.instances.some((i) => i.uiControlName === 'edit number')), 'edit number');
    assert.equal(box.type, 'ui_editbox');
    let asked = null;
    page.once('dialog', (d) => {
      asked = d.message();
      d.accept('42');
    });
    await click(box);
    await until(page, (s, id) => s.instances.some((i) => i.id === id && i.uiTextValue === '42'), box.id);
    assert.equal(asked, 'Number');
    await context.close();
  });
});
