// The gallery's page of choice, dialog, value and swipe controls on a touch screen: fingers
// pick a combobox row, answer a dialog, drag a slider and swipe. The game's state is read through the page's hook.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, frames, openGame, pagePoint, start, state, until } from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

const phone = { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A finger on the page's own touch events: down at the first room point, through the others a
// frame apart, up at the last.
async function stroke(page, cdp, points) {
  const at = [];
  for (const [x, y] of points) at.push(await pagePoint(page, x, y));
  const touch = (p) => [{ x: p.x, y: p.y, id: 0 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: touch(at[0]) });
  await frames(page, 1);
  for (const p of at.slice(1)) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: touch(p) });
    await frames(page, 1);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await frames(page, 2);
}

async function tapName(page, cdp, name) {
  const c = byName(await state(page), name);
  assert.ok(c, `no control named ${name}`);
  const x = c.boxX + c.boxWidth / 2, y = c.boxY + c.boxHeight / 2;
  await stroke(page, cdp, [[x, y], [x, y]]);
}

// The gallery on a phone, turned to the page of the choice controls.
async function openChoices() {
  const { context, page } = await openGame(env, { query: '?room=gallery', context: phone });
  const cdp = await context.newCDPSession(page);
  for (let turn = 0; turn < 10 && !byName(await state(page), 'choices checkbox'); ++turn) {
    await tapName(page, cdp, 'gallery next');
    await frames(page, 3);
  }
  assert.ok(byName(await state(page), 'choices checkbox'), 'the choices page');
  return { context, page, cdp };
}

describe('the choices page on a touch screen', () => {
  test('a checkbox ticks under the finger', async () => {
    const { context, page, cdp } = await openChoices();
    await tapName(page, cdp, 'choices checkbox');
    await until(page, (s) => s.instances.find((i) => i.uiControlName === 'choices checkbox').checked === 1);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the combobox near the bottom opens upward and takes the row picked', async () => {
    const { context, page, cdp } = await openChoices();
    await tapName(page, cdp, 'choices combobox');
    let s = await until(page, (s) => s.instances.some((i) => i.type === 'ui_listbox' && i.uiAlpha === 1));
    const combo = byName(s, 'choices combobox');
    const list = s.instances.find((i) => i.type === 'ui_listbox');
    assert.ok(list.boxY + list.boxHeight < combo.boxY, 'the list above the combobox');
    const row = list.boxHeight / 5;  // five rows
    const x = list.boxX + 30, y = list.boxY + row * 2.5;  // the third: "Leaves"
    await stroke(page, cdp, [[x, y], [x, y]]);
    s = await until(page, (s) => !s.instances.some((i) => i.type === 'ui_listbox'));
    assert.equal(byName(s, 'choices combobox').uiTextValue, 'Leaves');
    assert.equal(byName(s, 'choices combobox').itemindex, 2);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the dialog opens, dims the page and a button answers it', async () => {
    const { context, page, cdp } = await openChoices();
    await tapName(page, cdp, 'choices open dialog');
    await until(page, (s) => {
      const d = s.instances.find((i) => i.uiControlName === 'choices dialog');
      return d.uiVisible === 1 && d.uiAlpha === 1;
    });
    await tapName(page, cdp, 'choices checkbox');  // blocked while the dialog is up
    await tapName(page, cdp, 'button2');
    const s = await until(page, (s) => s.instances.find((i) => i.uiControlName === 'choices dialog result')
      .uiTextValue === 'uiDialogResult: 2');
    assert.equal(byName(s, 'choices checkbox').checked, 0);
    await until(page, (s) => s.instances.find((i) => i.uiControlName === 'choices dialog').uiVisible === 0);
    await context.close();
  });

  test('a slider follows the finger in steps of its interval', async () => {
    const { context, page, cdp } = await openChoices();
    const before = byName(await state(page), 'choices slider');
    const y = before.select_ypos, x = before.select_xpos;
    await stroke(page, cdp, [[x, y], [x + 20, y], [x + 40, y], [x + 60, y]]);
    const s = await state(page);
    const after = byName(s, 'choices slider');
    assert.ok(after.uiValue > before.uiValue, `value ${after.uiValue}`);
    assert.equal(after.uiValue % 5, 0);
    assert.ok(Math.abs(after.select_xpos - (x + 60)) <= 10, `knob at ${after.select_xpos}`);
    await context.close();
  });

  test('a quick stroke upward shows as a swipe up', async () => {
    const { context, page, cdp } = await openChoices();
    await stroke(page, cdp, [[300, 420], [300, 360], [300, 300]]);
    await until(page, (s) => s.instances.find((i) => i.uiControlName === 'choices swipe area')
      .uiTextValue === 'Last swipe: up');
    await context.close();
  });
});
