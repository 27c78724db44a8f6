// What players noticed: the game's speed when the canvas is slow, the splash and menu without
// long stalls, the phone held upright, the full-screen button over the game, keyboard play.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, start, state } from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

async function menuShown(page) {
  await page.waitForFunction(() => {
    const s = window.tandrel.state();
    const play = s.instances.find((i) => i.uiControlName === 'playgame');
    const panel = s.instances.find((i) => i.uiControlName === 'menu_panel');
    return s.room === 'game' && play && play.uiVisible === 1 && (!panel || panel.uiAlpha >= 1) &&
      s.globals.inGame === 0;
  }, null, { timeout: 15000, polling: 50 });
}

// Logic and drawn frames a second over `ms` of the page's own time.
async function rates(page, ms) {
  return page.evaluate((ms) => new Promise((ok) => {
    const t = window.tandrel;
    const a = [performance.now(), t.framesRun(), t.framesDrawn()];
    setTimeout(() => {
      const s = (performance.now() - a[0]) / 1000;
      ok({ logic: (t.framesRun() - a[1]) / s, drawn: (t.framesDrawn() - a[2]) / s });
    }, ms);
  }), ms);
}

describe('the frame rate', () => {
  test('the game runs at 30 frames a second while drawing is slow: drawn frames are dropped', async () => {
    const { context, page } = await openGame(env, { query: '?autoplay' });
    await page.waitForFunction(() => window.tandrel.state().globals.inGame === 1, null, { timeout: 20000 });
    await page.evaluate(() => window.tandrel.slowDrawing(70));
    const r = await rates(page, 3000);
    assert.ok(r.logic > 28.5 && r.logic < 31.5, `logic ${r.logic.toFixed(1)} frames a second`);
    assert.ok(r.drawn < 16, `drawn ${r.drawn.toFixed(1)} frames a second`);
    await context.close();
  });

  test('no task holds the page up for over 50 ms after the first frame, splash and menu included', async () => {
    const { context, page } = await openGame(env, {
      init: () => {
        window.__longTasks = [];
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) window.__longTasks.push({ start: e.startTime, ms: e.duration });
        }).observe({ type: 'longtask', buffered: true });
      },
    });
    await menuShown(page);
    await page.waitForTimeout(1500);
    const tasks = await page.evaluate(() => window.__longTasks.filter((t) => t.start >= window.tandrel.firstFrameMs));
    assert.deepEqual(tasks.filter((t) => t.ms > 50), []);
    await context.close();
  });
});

describe('phones and keys', () => {
  test('a phone held upright shows the hint to turn it, and held sideways does not', async () => {
    const phone = { hasTouch: true, isMobile: true, deviceScaleFactor: 3 };
    for (const [viewport, shown] of [[{ width: 390, height: 844 }, true], [{ width: 844, height: 390 }, false]]) {
      const { context, page } = await openGame(env, { context: { ...phone, viewport } });
      assert.equal(await page.isVisible('#turn'), shown, JSON.stringify(viewport));
      await context.close();
    }
  });

  test('Space on the menu starts a game', async () => {
    const { context, page } = await openGame(env);
    await menuShown(page);
    await page.keyboard.press('Space');
    await page.waitForFunction(() => window.tandrel.state().globals.inGame === 1, null, { timeout: 5000 });
    await context.close();
  });

  test('over the game, the full-screen button gives way in play and the press is the game\'s', async () => {
    const { context, page } = await openGame(env, { context: { viewport: { width: 800, height: 480 } } });
    await menuShown(page);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.tandrel.state().globals.inGame === 1, null, { timeout: 5000 });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('fullscreen')).pointerEvents === 'none');
    const box = await page.locator('#fullscreen').boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.waitForFunction(() => window.tandrel.state().pointer.held, null, { timeout: 5000 });
    await page.mouse.up();
    assert.equal(await page.evaluate(() => !!document.fullscreenElement), false);
    await context.close();
  });
});
