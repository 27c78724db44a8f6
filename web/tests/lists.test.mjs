// The kit gallery's lists page in the browser: a mouse drag scrolls a list and flings it, a
// touch tap on a row picks it and the gallery reports the pick; the wheel scrolls by notches.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, centreOf, frames, manualClock, openGame, pagePoint, start, state, until } from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

// Turns the gallery's pages with its ">" button until the lists are shown.
// `wait` runs frames after each tap (the page's own clock by default).
async function openListsPage(page, tap, wait = (n) => frames(page, n)) {
  for (let k = 0; k < 8; k++) {
    const s = await state(page);
    if (byName(s, 'Items')) return s;
    const next = byName(s, 'gallery next');
    await tap(next.boxX + next.boxWidth / 2, next.boxY + next.boxHeight / 2);
    await wait(3);
  }
  throw new Error('no lists page in the gallery');
}

test('a drag scrolls a list and a touch tap picks a row', async () => {
  const { context, page } = await openGame(env, {
    query: '?room=gallery',
    context: { viewport: { width: 800, height: 480 }, hasTouch: true },
  });
  await until(page, (s) => s.room === 'gallery' && s.instances.some((i) => i.uiControlName === 'gallery next'));
  const tap = async (x, y) => {
    const p = await pagePoint(page, x, y);
    await page.touchscreen.tap(p.x, p.y);
  };
  let s = await openListsPage(page, tap);

  // An upward drag of 80 pixels on the memo: the rows follow it (and fling on further when
  // the browser ran the drag within 160 ms), then come to rest.
  const memo = byName(s, 'Memo');
  const x = memo.boxX + memo.boxWidth / 2;
  const from = await pagePoint(page, x, memo.boxY + 170);
  const to = await pagePoint(page, x, memo.boxY + 90);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await frames(page, 1);
  await page.mouse.move(to.x, to.y, { steps: 2 });
  await frames(page, 1);
  await page.mouse.up();
  s = await until(page, (s) => s.instances.find((i) => i.uiControlName === 'Memo').drawy <= -60);
  await frames(page, 40);
  const rest = byName(await state(page), 'Memo').drawy;
  await frames(page, 5);
  assert.equal(byName(await state(page), 'Memo').drawy, rest);
  assert.ok(rest <= -70, `the memo rests at ${rest}`);

  // A touch tap on the fifth row of the items list (under the header band) picks row 4.
  const items = byName(s, 'Items');
  await tap(items.boxX + 60, items.boxY + items.lineheight * 5.5);
  s = await until(page, (s) => s.instances.find((i) => i.uiControlName === 'Items').itemindex === 4);
  await until(page, (s) => s.instances.some((i) => /Items: picked row 4/.test(i.uiTextValue || '')));
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The wheel over the memo, in notches of a tenth of its height: wheel events in pixels, lines and
// pages add up to whole notches, as the desktop counts them, so a trackpad's stream of small
// pixel deltas scrolls as far as one click, not a notch an event.
test('wheel deltas in pixels, lines and pages scroll by whole notches', async () => {
  const { context, page } = await openGame(env, {
    query: '?room=gallery',
    init: manualClock,
    context: { viewport: { width: 800, height: 480 } },
  });
  const run = (n) => page.evaluate((n) => window.tandrel.frames(n), n);
  await run(2);
  const tap = async (x, y) => {
    const p = await pagePoint(page, x, y);
    await page.mouse.click(p.x, p.y);
    await run(3);
  };
  let s = await openListsPage(page, tap, run);
  const memo = byName(s, 'Memo');
  const notch = Math.trunc(memo.boxHeight / 10);
  const centre = await centreOf(page, memo);
  await page.mouse.move(centre.x, centre.y);

  // Each row: the events of one frame (deltaY, deltaMode), and the notches they scroll up.
  const cases = [
    { events: [[1, 1], [1, 1], [1, 1]], notches: -1, what: 'three lines down' },
    { events: Array(12).fill([10, 0]), notches: -1, what: 'a trackpad: twelve deltas of 10 px' },
    { events: [[-1, 2]], notches: 1, what: 'a page up' },
    { events: [[250, 0]], notches: -2, what: '250 px down (50 left over)' },
    { events: [[50, 0]], notches: -1, what: 'the 50 px left over and 50 more' },
    { events: [[-20, 0], [-20, 0]], notches: 0, what: '40 px up: no notch yet' },
    { events: [[-60, 0]], notches: 1, what: 'then 60 more up' },
    { events: [[30, 0], [-120, 0]], notches: 1, what: 'a turn back starts afresh' },
  ];
  let drawy = byName(await state(page), 'Memo').drawy;
  for (const c of cases) {
    await page.evaluate((events) => {
      for (const [deltaY, deltaMode] of events) {
        window.dispatchEvent(new WheelEvent('wheel', { deltaY, deltaMode, cancelable: true }));
      }
    }, c.events);
    await run(1);
    const now = byName(await state(page), 'Memo').drawy;
    assert.equal((now - drawy) / notch, c.notches, c.what);
    drawy = now;
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});
