// Writes a screenshot of the built page as a phone in landscape shows it, once the menu is up.
//   node web/tools/screenshot.mjs OUT.png [QUERY]      (QUERY e.g. "?room=test")
import { openGame, start } from '../tests/browser.mjs';

const [out, query = ''] = process.argv.slice(2);
if (!out) {
  console.error('usage: node web/tools/screenshot.mjs OUT.png [QUERY]');
  process.exit(2);
}
const env = await start();
try {
  const { context, page } = await openGame(env, {
    query,
    context: { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true },
  });
  await page.waitForFunction(() => {
    const s = window.tandrel.state();
    const play = s.instances.find((i) => i.uiControlName === 'playgame');
    return s.room !== 'splash' && (!play || play.uiAlpha >= 1);
  }, null, { timeout: 20000 });
  await page.waitForTimeout(1000);
  await page.screenshot({ path: out });
  await context.close();
} finally {
  await env.close();
}
