// A player's first meeting with the page: the first touch in a browser just started, and what a
// first visit downloads.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { byName, centreOf, start, state, waitReady } from './browser.mjs';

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
        const tapped = await page.evaluate(() => performance.now());
        if (p.context.hasTouch) await page.touchscreen.tap(play.x, play.y);
        else await page.mouse.click(play.x, play.y);
        await page.waitForFunction(() => window.tandrel.state().globals.inGame === 1, null, { timeout: 20000 });
        await page.waitForFunction(() => window.tandrel.audio().state === 'running', null, { timeout: 10000 });
        await page.waitForTimeout(1000);
        const seen = await page.evaluate(() => ({ ...window.__seen, first: window.tandrel.firstFrameMs }));
        assert.equal(seen.made.length, 1, 'one audio context');
        assert.ok(seen.made[0] < tapped, 'made before the tap');
        assert.ok(seen.resumed.some((t) => t >= tapped), 'resumed by the tap');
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
