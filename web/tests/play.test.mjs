// The page as players meet it: the pause button under a thumb on a phone held either way, one
// keyboard at a time in the gallery, the leaderboard panel's shading without a seam, and the
// autoplay player's finger lifted when it stops.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, centreOf, frames, openGame, pagePoint, start, state, until } from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

const ofType = (s, type) => s.instances.filter((i) => i.type === type);
const phone = (width, height, touch = true) =>
  ({ viewport: { width, height }, deviceScaleFactor: 3, isMobile: touch, hasTouch: touch });

async function menuShown(page) {
  await until(page, (s) => {
    const play = s.instances.find((i) => i.uiControlName === 'playgame');
    const panel = s.instances.find((i) => i.uiControlName === 'menu_panel');
    return s.room === 'game' && play && play.uiVisible === 1 && (!panel || panel.uiAlpha >= 1) &&
      s.globals.inGame === 0;
  });
  await frames(page, 10);
  return state(page);
}

describe('the pause button', () => {
  // The button is 20 room pixels: 16 CSS px on a phone held sideways, 10 upright.
  for (const [name, width, height] of [['sideways', 844, 390], ['upright', 390, 844]]) {
    test(`a phone held ${name}: a tap 15 CSS px beside the button pauses and does not jump`, async () => {
      const { context, page } = await openGame(env, { context: phone(width, height) });
      const tap = (p) => page.touchscreen.tap(p.x, p.y);
      const play = byName(await menuShown(page), 'playgame');
      await tap(await centreOf(page, play));
      let s = await until(page, (s) => s.globals.inGame === 1 &&
        s.instances.some((i) => i.type === 'pause' && i.visible === 1));
      await frames(page, 10);
      s = await state(page);
      const button = ofType(s, 'pause')[0];
      assert.equal(ofType(s, 'toy')[0].onVine, 1);
      const left = await pagePoint(page, button.x, button.y + 10);
      await tap({ x: left.x - 15, y: left.y });
      s = await until(page, (s) => s.globals.game_paused === 1);
      assert.equal(ofType(s, 'toy')[0].onVine, 1, 'the toy did not jump');
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  test('the mouse keeps the drawn square: 5 px beside it is a jump, not a pause', async () => {
    const { context, page } = await openGame(env, { context: phone(844, 390, false) });
    const play = byName(await menuShown(page), 'playgame');
    const p = await centreOf(page, play);
    await page.mouse.click(p.x, p.y);
    let s = await until(page, (s) => s.globals.inGame === 1);
    await frames(page, 10);
    s = await state(page);
    const button = ofType(s, 'pause')[0];
    const left = await pagePoint(page, button.x, button.y + 10);
    await page.mouse.click(left.x - 5, left.y);
    s = await until(page, (s) => s.instances.some((i) => i.type === 'toy' && i.onVine === 0));
    await frames(page, 5);
    assert.equal((await state(page)).globals.game_paused, 0);
    await context.close();
  });
});

describe('keyboards', () => {
  test("focusing a box with the device's keyboard puts the kit's away and slides the page back", async () => {
    const { context, page } = await openGame(env, { query: '?room=gallery', context: phone(740, 360) });
    const tap = async (p) => {
      await page.touchscreen.tap(p.x, p.y);
      await frames(page, 3);
    };
    for (let i = 0; i < 3 && !byName(await state(page), 'edit plain'); ++i) {
      await tap(await centreOf(page, byName(await state(page), 'gallery next')));
    }
    let s = await until(page, (s) => s.instances.some((i) => i.uiControlName === 'edit tab 3'));
    const low = byName(s, 'edit tab 3');
    await tap(await centreOf(page, low));
    s = await until(page, (s) => s.instances.some((i) => i.type === 'ui_keyboard' && i.shown === 1 && i.guiSlide > 0));
    await frames(page, 30); // slid up
    const own = byName(await state(page), 'edit own keys');
    await tap(await centreOf(page, own));
    assert.equal(await page.evaluate(() => document.activeElement.tagName), 'INPUT', "the device's keyboard");
    s = await until(page, (s) => s.instances.some((i) => i.type === 'ui_keyboard' && i.shown === 0));
    assert.equal(byName(s, 'edit own keys').isFocused, 1);
    await frames(page, 30); // slid back
    s = await state(page);
    assert.equal(ofType(s, 'ui_keyboard')[0].guiSlide, 0);
    assert.ok(Math.abs(byName(s, 'edit tab 3').y - low.y) < 2, 'the page slid back');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('the leaderboard panel', () => {
  // Its shading runs from the centre to the edge along every ray: along the diagonals a pixel
  // is as light as the mean of its neighbours either side, where a seam would be darker.
  for (const dpr of [1, 2, 3]) {
    test(`no seam along its diagonals at device pixel ratio ${dpr}`, async () => {
      const { context, page } = await openGame(env, {
        context: { viewport: { width: 800, height: 480 }, deviceScaleFactor: dpr },
      });
      const icon = byName(await menuShown(page), 'leaderboard');
      const p = await centreOf(page, icon);
      await page.mouse.click(p.x, p.y);
      const s = await until(page, (s) => s.instances.some((i) => i.type === 'leaderboard_screen') &&
        s.instances.some((i) => i.type === 'ui_panel' && i.uiAlpha >= 1));
      const panel = ofType(s, 'ui_panel')[0];
      const found = await page.evaluate((b) => {
        window.tandrel.setRunning(false);
        window.tandrel.frames(1);
        const cv = window.tandrel.pixels();
        const k = cv.width / window.tandrel.state().width;
        const d = cv.data;
        const v = (x, y) => {
          const i = (Math.round(y) * cv.width + Math.round(x)) * 4;
          return d[i] + d[i + 1] + d[i + 2];
        };
        const cx = b.x + b.w / 2, cy = b.y + b.h / 2;
        const devs = [];
        // Out from the centre to where the panel's text starts.
        for (const [sx, sy] of [[-1, -1], [1, -1], [-1, 1], [1, 1]]) {
          for (let t = 3; t < 30; t += 1 / k) {
            const x = (cx + sx * t) * k, y = (cy + sy * t) * k;
            devs.push(v(x, y) - (v(x - 2, y) + v(x + 2, y)) / 2);
          }
        }
        return { mean: devs.reduce((a, b) => a + b, 0) / devs.length, worst: Math.min(...devs) };
      }, { x: panel.boxX, y: panel.boxY, w: panel.boxWidth, h: panel.boxHeight });
      // Red, green and blue summed: the seam made the mean -1.2 to -3.0, the worst -10 to -13.
      assert.ok(found.mean > -0.75, `mean ${found.mean}`);
      assert.ok(found.worst > -6, `worst ${found.worst}`);
      await context.close();
    });
  }
});

describe('autoplay', () => {
  test('stopping autoplay lifts its finger, so the next real press is a new one', async () => {
    const { context, page } = await openGame(env, { query: '?autoplay' });
    await until(page, (s) => s.globals.inGame === 1);
    const r = await page.evaluate(() => {
      const t = window.tandrel;
      t.setRunning(false);
      for (let k = 0; k < 300 && !t.state().pointer.held; k++) t.frames(1);
      const held = t.state().pointer.held;
      t.autoplay(false);
      t.frames(2);
      return { held, after: t.state().pointer.held };
    });
    assert.equal(r.held, true, 'the player had its finger down');
    assert.equal(r.after, false, 'and lifted it when stopped');
    await page.evaluate(() => window.tandrel.setRunning(true));
    const p = await pagePoint(page, 600, 300);
    await page.mouse.move(p.x, p.y);
    await page.mouse.down();
    await until(page, (s) => s.pointer.held);
    await page.mouse.up();
    await until(page, (s) => !s.pointer.held);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
