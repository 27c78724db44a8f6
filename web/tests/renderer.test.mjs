// The GPU canvas in WebGL 2, the page's renderer, against the canvas 2D path it falls back
// to: every screen of the game and every page of the kit gallery drawn by both, and a lost
// context that comes back drawing the same picture. The clock is the test's, and input goes
// in between frames, so both pages run the same frames.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { manualClock, openGame, start, waitReady } from './browser.mjs';

// Of 255, per channel, over the screen; and the share of pixels with a channel off by more
// than SHARP. The two renderers differ in the anti-aliasing of edges and glyphs, a drawn
// shape missing or misplaced is far beyond either.
const MEAN_LIMIT = 2.5;
const SHARP = 48;
const SHARE_LIMIT = 0.03;

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

// Runs in the page with the clock stopped: steps frames, presses where the state says, and
// takes the screen's pixels (base64) at each shot the script names.
function play(script) {
  const t = window.tandrel;
  const screen = document.getElementById('screen');
  const shots = {};
  const find = (pred) => t.state().instances.find(pred);
  const named = (name) => find((i) => i.uiControlName === name);
  const until = (pred, limit = 900) => {
    for (let k = 0; k < limit; k++) {
      if (pred(t.state())) return true;
      t.frames(1);
    }
    throw new Error('never came: ' + pred);
  };
  const pointer = (type, x, y) => {
    const r = screen.getBoundingClientRect(), s = t.state();
    window.dispatchEvent(new PointerEvent(type, {clientX: r.left + (x * r.width) / s.width,
      clientY: r.top + (y * r.height) / s.height, isPrimary: true, pointerType: 'mouse',
      button: 0, pointerId: 1, bubbles: true}));
  };
  const tap = (x, y) => {
    pointer('pointerdown', x, y);
    t.frames(2);
    pointer('pointerup', x, y);
    t.frames(2);
  };
  const tapBox = (i) => tap(i.boxX + i.boxWidth / 2, i.boxY + i.boxHeight / 2);
  const shot = (name) => {
    const p = t.pixels();
    let s = '';
    for (let k = 0; k < p.data.length; k += 8192) s += String.fromCharCode(...p.data.subarray(k, k + 8192));
    shots[name] = {width: p.width, height: p.height, data: btoa(s)};
  };
  const menu = (s) => {
    const panel = s.instances.find((i) => i.uiControlName === 'menu_panel');
    const button = s.instances.find((i) => i.uiControlName === 'playgame');
    return s.room === 'game' && button && button.uiVisible === 1 && (!panel || panel.uiAlpha >= 1) &&
      s.globals.inGame === 0;
  };
  t.setRunning(false);
  if (script === 'game') {
    until(menu);
    t.frames(20);
    shot('menu');
    tapBox(named('playgame'));
    until((s) => s.globals.inGame === 1);
    t.frames(40);
    shot('play');
    tapBox(find((i) => i.type === 'pause'));
    until((s) => s.globals.game_paused === 1);
    t.frames(20);
    shot('pause');
    tap(600, 300);
    until((s) => s.globals.game_paused === 0);
    // Lets go whenever the toy hangs on a vine, until a jump falls short.
    until((s) => {
      if (s.globals.inGame === 0) return true;
      if (s.instances.some((i) => i.type === 'toy' && i.onVine === 1)) tap(600, 300);
      t.frames(9);
      return false;
    }, 200);
    t.frames(45);
    shot('game over');
  } else if (script === 'gallery') {
    until((s) => s.room === 'gallery' && s.instances.some((i) => i.uiControlName === 'gallery next'));
    for (let page = 1; page <= 5; page++) {
      t.frames(20);
      shot('gallery page ' + page);
      if (page < 5) tapBox(named('gallery next'));
    }
  } else {
    // Lost: run to the menu; the rest is up to the test.
    until(menu);
    t.frames(10);
  }
  return shots;
}

function decode(shot) {
  return Buffer.from(shot.data, 'base64');
}

// Mean absolute difference per channel and the share of pixels off by more than SHARP.
function compare(a, b) {
  assert.deepEqual([a.width, a.height], [b.width, b.height], 'the screens are the same size');
  const x = decode(a), y = decode(b);
  let sum = 0, sharp = 0;
  for (let k = 0; k < x.length; k += 4) {
    const d = [Math.abs(x[k] - y[k]), Math.abs(x[k + 1] - y[k + 1]), Math.abs(x[k + 2] - y[k + 2])];
    sum += d[0] + d[1] + d[2];
    if (Math.max(...d) > SHARP) sharp++;
  }
  const n = x.length / 4;
  return { mean: sum / (n * 3), share: sharp / n };
}

function brightness(shot) {
  const x = decode(shot);
  let sum = 0;
  for (let k = 0; k < x.length; k += 4) sum += x[k] + x[k + 1] + x[k + 2];
  return sum / (x.length / 4) / 3;
}

async function shots(query, script) {
  const { context, page } = await openGame(env, {
    query,
    init: manualClock,
    context: { viewport: { width: 800, height: 480 }, deviceScaleFactor: 1 },
  });
  const renderer = await page.evaluate(() => window.tandrel.renderer());
  const result = await page.evaluate(play, script);
  assert.deepEqual(page.errors, []);
  await context.close();
  return { renderer, shots: result };
}

describe('the GPU canvas draws what canvas 2D draws', () => {
  for (const [name, query] of [['the game', '?seed=11'], ['the gallery', '?room=gallery&seed=11']]) {
    test(`${name}, screen by screen`, async () => {
      const script = query.includes('gallery') ? 'gallery' : 'game';
      const gpu = await shots(query, script);
      const canvas = await shots(query + '&renderer=2d', script);
      assert.equal(gpu.renderer, 'webgl2');
      assert.equal(canvas.renderer, '2d');
      const figures = Object.keys(canvas.shots).map((shot) => {
        const f = compare(gpu.shots[shot], canvas.shots[shot]);
        return { shot, ...f, text: `${shot}: mean ${f.mean.toFixed(2)}, ${(f.share * 100).toFixed(2)} % off by > ${SHARP}` };
      });
      const report = figures.map((f) => f.text).join('; ');
      console.log(report);
      for (const f of figures) {
        assert.ok(f.mean < MEAN_LIMIT && f.share < SHARE_LIMIT, `${f.text} (${report})`);
      }
    });
  }
});

describe('without WebGL 2', () => {
  // No context at all, and a context in which the GPU canvas cannot start (its shaders do not
  // compile), which leaves the element holding a WebGL context that canvas 2D cannot share.
  const cases = [
    ['no WebGL 2 context', () => {
      const get = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return type === 'webgl2' ? null : get.call(this, type, ...rest);
      };
    }],
    ['a context whose shaders do not compile', () => {
      const get = WebGL2RenderingContext.prototype.getShaderParameter;
      WebGL2RenderingContext.prototype.getShaderParameter = function (shader, name) {
        return name === this.COMPILE_STATUS ? false : get.call(this, shader, name);
      };
    }],
  ];
  for (const [name, init] of cases) {
    test(`${name}: the page draws through canvas 2D and says so once`, async () => {
      const context = await env.browser.newContext({ serviceWorkers: 'block', viewport: { width: 800, height: 480 } });
      const page = await context.newPage();
      const errors = [], said = [];
      page.on('pageerror', (e) => errors.push(e.message));
      page.on('console', (m) => {
        if (m.type() === 'error') errors.push(m.text());
        else if (m.text().startsWith('tandrel: ')) said.push(m.text());
      });
      await page.addInitScript(init);
      await page.goto(env.url + '?seed=11');
      await waitReady(page);
      const seen = await page.evaluate(() => {
        window.tandrel.frames(30);
        const p = window.tandrel.pixels();
        let sum = 0;
        for (let k = 0; k < p.data.length; k += 4) sum += p.data[k] + p.data[k + 1] + p.data[k + 2];
        return { renderer: window.tandrel.renderer(), width: p.width, light: sum / (p.data.length / 4) / 3 };
      });
      assert.equal(seen.renderer, '2d');
      assert.equal(seen.width, 800);
      assert.ok(seen.light > 20, `the screen is drawn (${seen.light.toFixed(1)})`);
      assert.equal(said.length, 1, said.join('; '));
      assert.match(said[0], /^tandrel: drawing through canvas 2D: /);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

describe('a lost WebGL context', () => {
  test('comes back drawing the picture it would have drawn, with nothing logged', async () => {
    const query = '?seed=11';
    const open = () => openGame(env, {
      query,
      init: manualClock,
      context: { viewport: { width: 800, height: 480 }, deviceScaleFactor: 1 },
    });
    const finish = (page) => page.evaluate(() => {
      const t = window.tandrel;
      t.frames(20);
      const p = t.pixels();
      let s = '';
      for (let k = 0; k < p.data.length; k += 8192) s += String.fromCharCode(...p.data.subarray(k, k + 8192));
      return { width: p.width, height: p.height, data: btoa(s) };
    });

    // The same frames without a loss.
    const clean = await open();
    await clean.page.evaluate(play, 'lost');
    await clean.page.evaluate(() => window.tandrel.frames(10));
    const expected = await finish(clean.page);
    await clean.context.close();

    const { context, page } = await open();
    await page.evaluate(play, 'lost');
    await page.evaluate(() => {
      window.__lose = document.getElementById('screen').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.__lose.loseContext();
    });
    await page.waitForFunction(() => window.tandrel.state().contextLost, null, { timeout: 5000, polling: 20 });
    // The game goes on while the context is gone, drawing nothing.
    const during = await page.evaluate(() => {
      window.tandrel.frames(10);
      return window.tandrel.pixels().data.length;
    });
    assert.equal(during, 0, 'no screen while the context is lost');
    await page.evaluate(() => window.__lose.restoreContext());
    await page.waitForFunction(() => !window.tandrel.state().contextLost, null, { timeout: 5000, polling: 20 });
    const after = await finish(page);
    assert.deepEqual(page.errors, []);
    await context.close();

    assert.ok(brightness(after) > 20, `the restored screen is not black (${brightness(after).toFixed(1)})`);
    const f = compare(after, expected);
    assert.ok(f.mean < 0.5 && f.share < 0.002, `mean ${f.mean.toFixed(3)}, ${(f.share * 100).toFixed(3)} % off`);
  });
});

describe('a storm of resizes', () => {
  test('200 sizes in a second, frames drawn among them, leave the picture a calm page draws', async () => {
    const open = () => openGame(env, {
      query: '?seed=11',
      init: manualClock,
      context: { viewport: { width: 800, height: 480 }, deviceScaleFactor: 1 },
    });
    const finish = (page, storm) => page.evaluate((storm) => {
      const t = window.tandrel;
      const stage = document.getElementById('stage');
      for (let k = 0; k < 200; k++) {
        if (storm) {
          stage.style.inset = 'auto';
          stage.style.width = 200 + ((k * 37) % 600) + 'px';
          stage.style.height = 120 + ((k * 53) % 360) + 'px';
          window.dispatchEvent(new Event('resize'));
        }
        if (k % 20 === 0) t.frames(1);
      }
      stage.style.inset = '';
      stage.style.width = stage.style.height = '';
      window.dispatchEvent(new Event('resize'));
      t.frames(20);
      const p = t.pixels();
      let s = '';
      for (let k = 0; k < p.data.length; k += 8192) s += String.fromCharCode(...p.data.subarray(k, k + 8192));
      return { width: p.width, height: p.height, data: btoa(s) };
    }, storm);
    const shots = [];
    for (const storm of [false, true]) {
      const { context, page } = await open();
      await page.evaluate(play, 'lost');
      shots.push(await finish(page, storm));
      assert.deepEqual(page.errors, []);
      await context.close();
    }
    const f = compare(shots[1], shots[0]);
    assert.ok(f.mean < 0.5 && f.share < 0.002, `mean ${f.mean.toFixed(3)}, ${(f.share * 100).toFixed(3)} % off`);
  });
});
