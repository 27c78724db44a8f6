// Whole flows of the game in the browser: splash, menu, play, game over, settings, sharing,
// pause, touch. The game's state is read through the page's test hook.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, frames, openGame, pagePoint, setHidden, start, state, until } from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

const ofType = (s, type) => s.instances.filter((i) => i.type === type);

// Presses and releases the mouse on a room point, a few frames apart as a finger would.
async function tapRoom(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await frames(page, 2);
  await page.mouse.up();
  await frames(page, 2);
}

async function tapControl(page, name) {
  const c = byName(await state(page), name);
  assert.ok(c, `no control named ${name}`);
  await tapRoom(page, c.boxX + c.boxWidth / 2, c.boxY + c.boxHeight / 2);
}

// Waits for the menu, shown with its Play button at full opacity.
async function menuShown(page) {
  return until(page, (s) => {
    const panel = s.instances.find((i) => i.uiControlName === 'menu_panel');
    const play = s.instances.find((i) => i.uiControlName === 'playgame');
    return s.room === 'game' && play && play.uiVisible === 1 && (!panel || panel.uiAlpha >= 1) &&
      s.globals.inGame === 0;
  });
}

async function startGame(page) {
  await menuShown(page);
  await frames(page, 10);
  await tapControl(page, 'playgame');
  return until(page, (s) => s.globals.inGame === 1);
}

describe('the app', () => {
  test('the splash gives way to the menu', async () => {
    const { context, page } = await openGame(env);
    const first = await state(page);
    assert.equal(first.room, 'splash');
    const s = await menuShown(page);
    assert.equal(s.globals.inGame, 0);
    assert.ok(byName(s, 'playgame'));
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the menu greets the player with "Welcome!"', async () => {
    const { context, page } = await openGame(env);
    const s = await menuShown(page);
    assert.ok(s.instances.some((i) => i.uiTextValue === 'Welcome!'));
    await context.close();
  });

  test('Play starts a game and a tap later makes the toy jump', async () => {
    const { context, page } = await openGame(env);
    let s = await startGame(page);
    const riding = ofType(s, 'toy')[0];
    assert.ok(riding, 'a toy');
    assert.equal(riding.onVine, 1);
    await frames(page, 10);
    await tapRoom(page, 600, 300);
    s = await until(page, (s) => s.instances.some((i) => i.type === 'toy' && i.onVine === 0));
    assert.equal(s.globals.inGame, 1);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a game ends with a buzz, and a new best score survives a reload', async () => {
    const { context, page } = await openGame(env, {
      query: '?autoplay',
      init: () => {
        window.__buzz = [];
        navigator.vibrate = (ms) => window.__buzz.push(ms) >= 0;
      },
    });
    // The autoplay player scores a few vines; then the player lets go whenever, until a
    // jump falls short.
    let s = await until(page, (s) => {
      const g = s.instances.find((i) => i.type === 'game');
      return g && g.curScore >= 2;
    }, null, 60000);
    await page.evaluate(() => window.tandrel.autoplay(false));
    await frames(page, 2);
    await page.mouse.up();
    for (let tries = 0; tries < 30; tries++) {
      s = await state(page);
      if (s.globals.inGame === 0) break;
      if (ofType(s, 'toy').some((t) => t.onVine === 1)) await tapRoom(page, 600, 300);
      await frames(page, 7 + (tries * 5) % 13);
    }
    s = await until(page, (s) => s.globals.inGame === 0);
    const best = s.globals.highScore;
    assert.ok(best >= 2, `best ${best}`);
    assert.ok((await page.evaluate(() => window.__buzz)).some((ms) => ms > 0), 'the game over buzzed');
    // The settings file is INI text in localStorage, the best score scrambled.
    const ini = await page.evaluate(() => localStorage.getItem('tandrel/tandrel.ini'));
    assert.match(ini, /^\[\w+\]$/m);
    assert.match(ini, /^game_touchfeed\s*=/m);
    assert.doesNotMatch(ini, new RegExp(`game_touchfeed\\s*=\\s*"?${best}"?$`, 'm'));
    await page.reload();
    await page.waitForFunction(() => window.tandrel && window.tandrel.ready);
    s = await menuShown(page);
    assert.equal(s.globals.highScore, best);
    assert.match(byName(s, 'high_score').uiTextValue, new RegExp(String(best)));
    await context.close();
  });

  test('the sound toggle survives a reload', async () => {
    const { context, page } = await openGame(env);
    let s = await menuShown(page);
    assert.equal(s.globals.game_music_on, 1);
    await frames(page, 10);
    await tapControl(page, 'sound_toggle');
    s = await until(page, (s) => s.globals.game_music_on === 0);
    await page.reload();
    await page.waitForFunction(() => window.tandrel && window.tandrel.ready);
    s = await menuShown(page);
    assert.equal(s.globals.game_music_on, 0);
    await context.close();
  });
});

describe('the settings file in localStorage', () => {
  test('a line with a NUL is skipped and kept, and the keys after it still read', async () => {
    const text = '[settings]\nbad\u0000line\ngame_haptic_on=0\n; mine\n[game]\nfirstrun=0\n';
    const { context, page } = await openGame(env);
    await page.evaluate((text) => localStorage.setItem('tandrel/tandrel.ini', text), text);
    await page.reload();
    await page.waitForFunction(() => window.tandrel && window.tandrel.ready);
    let s = await menuShown(page);
    assert.equal(s.globals.game_haptic_on, 0);
    await frames(page, 10);
    await tapControl(page, 'sound_toggle');
    s = await until(page, (s) => s.globals.game_music_on === 0);
    const ini = await page.evaluate(() => localStorage.getItem('tandrel/tandrel.ini'));
    assert.equal(ini, text.replace('\n; mine', '\ngame_music_on=0\ngame_sound_effects_on=1\n; mine'));
    await context.close();
  });

  test('an unpaired surrogate reads as U+FFFD and keeps the line after it', async () => {
    // Stored before the page first loads; built in the page, so no test plumbing mends it.
    const { context, page } = await openGame(env, {
      init: () => localStorage.setItem('tandrel/tandrel.ini',
        '[settings]\n; edited ' + String.fromCharCode(0xd83d) + '\ngame_touchfeed=EMk=\n'),
    });
    let s = await menuShown(page);
    assert.equal(s.globals.highScore, 37);
    await frames(page, 10);
    await tapControl(page, 'sound_toggle');
    s = await until(page, (s) => s.globals.game_music_on === 0);
    const ini = await page.evaluate(() => localStorage.getItem('tandrel/tandrel.ini'));
    assert.match(ini, /^; edited \uFFFD$/m);
    assert.match(ini, /^game_touchfeed=EMk=$/m);
    await context.close();
  });

  test('numbers read as on the desktop: tiny ones as 0, long ones in full, huge ones not', async () => {
    const text = '[settings]\ngame_music_on=0.' + '0'.repeat(70) + '\ngame_haptic_on=1e-400\n' +
      '[game]\nfirstrun=1e400\n';
    const { context, page } = await openGame(env);
    await page.evaluate((text) => localStorage.setItem('tandrel/tandrel.ini', text), text);
    await page.reload();
    await page.waitForFunction(() => window.tandrel && window.tandrel.ready);
    const s = await menuShown(page);
    assert.equal(s.globals.game_music_on, 0);
    assert.equal(s.globals.game_haptic_on, 0);
    assert.equal(s.globals.gamestat_first_run, 1);  // infinite: the default
    await context.close();
  });

  test('a text over the size cap reads as empty, quickly, and is moved aside', async () => {
    // Three bytes of UTF-8 a character: over the cap in bytes, within the browser's quota.
    const huge = '[settings]\ngame_music_on=0\n;' + '\u20ac'.repeat(3 << 20);
    const { context, page } = await openGame(env);
    await page.evaluate((huge) => localStorage.setItem('tandrel/tandrel.ini', huge), huge);
    const started = Date.now();
    await page.reload();
    await page.waitForFunction(() => window.tandrel && window.tandrel.ready);
    let s = await menuShown(page);
    assert.ok(Date.now() - started < 10000, 'the game starts without reading the text');
    assert.equal(s.globals.game_music_on, 1);
    await frames(page, 10);
    await tapControl(page, 'sound_toggle');
    s = await until(page, (s) => s.globals.game_music_on === 0);
    const stored = await page.evaluate(() => [localStorage.getItem('tandrel/tandrel.ini'),
      localStorage.getItem('tandrel/tandrel.ini.damaged')]);
    assert.match(stored[0], /^game_music_on=0$/m);
    assert.ok(stored[0].length < 200);
    assert.equal(stored[1], huge);
    await context.close();
  });
});

describe('keys and sound', () => {
  test('letting go of the space key jumps like letting go of the screen', async () => {
    const { context, page } = await openGame(env);
    await startGame(page);
    await frames(page, 10);
    await page.keyboard.down('Space');
    await frames(page, 2);
    await page.keyboard.up('Space');
    await until(page, (s) => s.instances.some((i) => i.type === 'toy' && i.onVine === 0));
    // The page did not scroll for the key.
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
    await context.close();
  });

  test('after the first click the sound toggle starts and stops the music', async () => {
    const { context, page } = await openGame(env);
    await menuShown(page);
    await frames(page, 10);
    await page.mouse.click(5, 5); // unlocks audio
    await page.waitForFunction(() => window.tandrel.audio().state === 'running');
    // When an earlier page has started the browser's audio, the wait above ends at once, and a
    // toggle tapped in the next frames after the click was at times not taken.
    await frames(page, 10);
    await tapControl(page, 'sound_toggle');
    await until(page, (s) => s.globals.game_music_on === 0);
    assert.ok(!(await page.evaluate(() => window.tandrel.audio().playing.includes(3))));
    await frames(page, 10);
    await tapControl(page, 'sound_toggle');
    await until(page, (s) => s.globals.game_music_on === 1);
    await page.waitForFunction(() => window.tandrel.audio().playing.includes(3));
    await context.close();
  });
});

describe('the leaderboard', () => {
  test('the leaderboard button signs in and shows the local leaderboard at the first press', async () => {
    const { context, page } = await openGame(env);
    await menuShown(page);
    await frames(page, 10);
    await tapControl(page, 'leaderboard');
    await until(page, (s) => s.instances.some((i) => i.type === 'leaderboard_screen'));
    await frames(page, 20);
    assert.equal(ofType(await state(page), 'leaderboard_screen').length, 1);
    await context.close();
  });
});

describe('sharing', () => {
  // Pages the game opens are answered here; nothing goes to the network.
  async function opened(context, page, control) {
    await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, (route) =>
      route.fulfill({ status: 200, contentType: 'text/html', body: '<title>shared</title>' }));
    const popup = context.waitForEvent('page', { timeout: 10000 });
    await tapControl(page, control);
    const p = await popup;
    return new URL(p.url());
  }

  test('the Twitter button opens the tweet page with the share text', async () => {
    const { context, page } = await openGame(env);
    await menuShown(page);
    await frames(page, 10);
    const url = await opened(context, page, 'twitter');
    assert.match(url.pathname, /\/intent\/tweet$/);
    assert.deepEqual([...url.searchParams.keys()], ['original_referer', 'text']);
    assert.match(url.searchParams.get('text'), /You need to try 'Tandrel' mobile game, it's FUN!/);
    await context.close();
  });

  test('the Facebook button opens the web feed dialog, with no sign-in', async () => {
    const { context, page } = await openGame(env);
    await menuShown(page);
    await frames(page, 10);
    const url = await opened(context, page, 'facebook_home');
    assert.match(url.pathname, /\/dialog\/feed$/);
    assert.deepEqual([...url.searchParams.keys()],
      ['app_id', 'link', 'picture', 'name', 'caption', 'description', 'redirect_uri', 'display']);
    assert.equal(url.searchParams.get('display'), 'popup');
    assert.equal(url.searchParams.get('name'), 'Tandrel Mobile Game');
    await context.close();
  });
});

describe('pause', () => {
  test('hiding the page pauses the game until the player presses the screen', async () => {
    const { context, page } = await openGame(env);
    await startGame(page);
    await setHidden(page, true);
    let s = await until(page, (s) => s.globals.game_paused === 1);
    await setHidden(page, false);
    await frames(page, 5);
    s = await state(page);
    assert.equal(s.globals.game_paused, 1, 'still paused after the page returns');
    const toyBefore = ofType(s, 'toy')[0];
    await tapRoom(page, 600, 300);
    s = await until(page, (s) => s.globals.game_paused === 0);
    // The press that ended the pause did not make the toy jump.
    await frames(page, 3);
    s = await state(page);
    assert.equal(ofType(s, 'toy')[0].onVine, toyBefore.onVine);
    await context.close();
  });
});

describe('a phone', () => {
  test('touch plays the game on a phone-sized screen', async () => {
    const { context, page } = await openGame(env, {
      context: { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    });
    let s = await menuShown(page);
    await frames(page, 10);
    const play = byName(s, 'playgame');
    const p = await pagePoint(page, play.boxX + play.boxWidth / 2, play.boxY + play.boxHeight / 2);
    await page.touchscreen.tap(p.x, p.y);
    s = await until(page, (s) => s.globals.inGame === 1);
    await frames(page, 10);
    const q = await pagePoint(page, 600, 300);
    await page.touchscreen.tap(q.x, q.y);
    s = await until(page, (s) => s.instances.some((i) => i.type === 'toy' && i.onVine === 0));
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
    await context.close();
  });
});
