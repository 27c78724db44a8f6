// The kit gallery's lists page in the browser: a mouse drag scrolls a list and flings it, a
// touch tap on a row picks it and the gallery reports the pick.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, frames, openGame, pagePoint, start, state, until } from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

// Turns the gallery's pages with its ">" button until the lists are shown.
async function openListsPage(page, tap) {
  for (let k = 0; k < 8; k++) {
    const s = await state(page);
    if (byName(s, 'Items')) return s;
    const next = byName(s, 'gallery next');
    await tap(next.boxX + next.boxWidth / 2, next.boxY + next.boxHeight / 2);
    await frames(page, 3);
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
