// Text entry in the browser: the kit's gallery page of edit boxes, on a phone-sized touch
// page and with the browser's prompt.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { centreOf, frames, openGame, start, state, until } from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

const named = (s, name) => s.instances.find((i) => i.uiControlName === name);

// Turns the gallery to its page of text controls.
async function textPage(page, tap) {
  for (let i = 0; i < 3 && !named(await state(page), 'edit plain'); ++i) {
    await tap(await centreOf(page, named(await state(page), 'gallery next')));
    await frames(page, 4);
  }
  return until(page, (s) => s.instances.some((i) => i.uiControlName === 'edit plain'));
}

describe('text entry', () => {
  test("a phone: tapping an edit box brings up the kit's keyboard, and its keys type", async () => {
    const { context, page } = await openGame(env, {
      query: '?room=gallery',
      context: { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    });
    const tap = (p) => page.touchscreen.tap(p.x, p.y);
    let s = await textPage(page, tap);
    const box = named(s, 'edit plain');
    await tap(await centreOf(page, box));
    s = await until(page, (s) => s.instances.some((i) => i.type === 'ui_keyboard' && i.shown === 1));
    await frames(page, 25); // slid up and faded in
    s = await state(page);
    const key = s.instances.find((i) => i.uiControlName === 'key' && i.uiTextValue === 'q');
    assert.ok(key, 'a "q" key');
    await tap(await centreOf(page, key));
    s = await until(page, (s, id) => s.instances.some((i) => i.id === id && i.uiTextValue.endsWith('q')), box.id);
    assert.equal(named(s, 'edit plain').isFocused, 1);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("a phone: a box without the kit's keyboard brings up the device's own, and it types", async () => {
    const { context, page } = await openGame(env, {
      query: '?room=gallery',
      context: { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    });
    const tap = (p) => page.touchscreen.tap(p.x, p.y);
    let s = await textPage(page, tap);
    const box = named(s, 'edit own keys');
    await tap(await centreOf(page, box));
    await frames(page, 3);
    assert.equal(await page.evaluate(() => document.activeElement.tagName), 'INPUT');
    await page.keyboard.type('hé€');
    await frames(page, 2);
    await page.keyboard.press('Backspace');
    s = await until(page, (s, id) => s.instances.some((i) => i.id === id && i.uiTextValue === 'hé'), box.id);
    assert.ok(!s.instances.some((i) => i.type === 'ui_keyboard' && i.shown === 1), 'no kit keyboard');
    await tap(await centreOf(page, named(s, 'edit plain'))); // a box with the kit's keyboard
    await frames(page, 3);
    assert.notEqual(await page.evaluate(() => document.activeElement.tagName), 'INPUT');
    await context.close();
  });

  test('a paste goes into the focused edit box without its line breaks', async () => {
    const { context, page } = await openGame(env, { query: '?room=gallery' });
    const tap = (p) => page.mouse.click(p.x, p.y);
    let s = await textPage(page, tap);
    const box = named(s, 'edit tab 1');
    await tap(await centreOf(page, box));
    await frames(page, 2);
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', 'one\ntwo');
      window.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data }));
    });
    s = await until(page, (s, id) => s.instances.some((i) => i.id === id && i.uiTextValue === 'onetwo'), box.id);
    await context.close();
  });

  test('an unpaired surrogate in a paste arrives as U+FFFD, its neighbours kept', async () => {
    const { context, page } = await openGame(env, { query: '?room=gallery' });
    const tap = (p) => page.mouse.click(p.x, p.y);
    let s = await textPage(page, tap);
    const box = named(s, 'edit tab 1');
    await tap(await centreOf(page, box));
    await frames(page, 2);
    const kept = await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', 'a' + String.fromCharCode(0xd800) + 'b');
      window.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data }));
      return data.getData('text/plain').length;
    });
    assert.equal(kept, 3, 'the clipboard keeps the lone unit');
    await until(page, (s, id) => s.instances.some((i) => i.id === id && i.uiTextValue.endsWith('a\uFFFDb')), box.id);
    await context.close();
  });

  test("the browser's prompt shows a textbox's value as typed, a # included", async () => {
    const { context, page } = await openGame(env, { query: '?room=gallery' });
    const tap = (p) => page.mouse.click(p.x, p.y);
    const box = named(await textPage(page, tap), 'textbox plain');
    page.once('dialog', (d) => d.accept('No #1'));
    await tap(await centreOf(page, box));
    await until(page, (s, id) => s.instances.some((i) => i.id === id && i.uiTextValue === 'No #1'), box.id);
    const offered = new Promise((resolve) =>
      page.once('dialog', (d) => {
        resolve(d.defaultValue());
        d.accept(d.defaultValue()); // confirmed as offered: the value comes back unchanged
      }));
    await tap(await centreOf(page, box));
    assert.equal(await offered, 'No #1');
    await frames(page, 3);
    assert.equal(named(await state(page), 'textbox plain').uiTextValue, 'No #1');
    // An answer longer than the desktop's prompt takes is cut as that one cuts it.
    page.once('dialog', (d) => d.accept('\u00e9'.repeat(300)));
    await tap(await centreOf(page, box));
    await until(page, (s, id) => s.instances.some((i) => i.id === id && i.uiTextValue === '\u00e9'.repeat(200)), box.id);
    await context.close();
  });
});
