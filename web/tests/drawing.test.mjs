// The web page's renderers (the GPU canvas in WebGL 2, and canvas 2D) against the desktop's
// Cairo canvas: the test room (every drawing primitive) drawn by both, compared cell by cell.
// Fonts and anti-aliasing differ a little between them; a primitive drawn wrongly or not at
// all differs a lot.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { manualClock, openGame, site, start } from './browser.mjs';

const desktop = resolve(site, '..', '..', 'build', 'tandrel');
const FRAMES = 61;
// The cells of the test room, 4 x 3 of 200 x 160; the last one shows random sparks.
const CELLS = ['lines', 'rect: 4 colours', 'round rect', 'ellipse', 'image', 'stretched, part',
  'text', 'alignment', 'additive', 'opacity', 'surface', 'snapshot, effects'];
// Mean difference per channel, of 255: the two agree within about 1 where no text is drawn
// and within about 3.5 where text is (each browser and Cairo hint glyphs their own way).
const LIMITS = { text: 6, alignment: 6, 'snapshot, effects': 4 };
const LIMIT = 2.5;
// Each drawing test runs on both renderers.
const RENDERERS = [['WebGL 2', ''], ['canvas 2D', 'renderer=2d']];
const withQuery = (query, extra) => (extra ? (query ? query + '&' + extra : '?' + extra) : query);

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.close();
});

for (const [renderer, extra] of RENDERERS) {
  test(`the test room looks as the desktop draws it (${renderer})`, { skip: !existsSync(desktop) && `no desktop build at ${desktop}` }, async () => {
    const dir = mkdtempSync(join(tmpdir(), 'tandrel-'));
    try {
      const shot = join(dir, 'cairo.png');
      execFileSync(desktop, ['--headless', '--room', 'test', '--frames', String(FRAMES), '--screenshot', shot]);
      const reference = readFileSync(shot).toString('base64');
      const { context, page } = await openGame(env, {
        query: withQuery('?room=test', extra),
        init: manualClock,
        context: { viewport: { width: 800, height: 480 }, deviceScaleFactor: 1 },
      });
      // The web world has drawn frame 1 on start; run it to the same frame as the desktop.
      const diffs = await page.evaluate(async ([frames, reference]) => {
        window.tandrel.frames(frames - window.tandrel.framesRun());
        // Decoded from its bytes: the page's Content-Security-Policy loads no data: address.
        const bytes = Uint8Array.from(atob(reference), (c) => c.charCodeAt(0));
        const img = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const ref = document.createElement('canvas');
        ref.width = 800;
        ref.height = 480;
        const rc = ref.getContext('2d');
        rc.drawImage(img, 0, 0);
        const a = rc.getImageData(0, 0, 800, 480).data;
        const b = window.tandrel.pixels().data;
        const cells = [];
        for (let cy = 0; cy < 3; cy++) {
          for (let cx = 0; cx < 4; cx++) {
            let sum = 0;
            for (let y = cy * 160; y < cy * 160 + 160; y++) {
              for (let x = cx * 200; x < cx * 200 + 200; x++) {
                const k = (y * 800 + x) * 4;
                sum += Math.abs(a[k] - b[k]) + Math.abs(a[k + 1] - b[k + 1]) + Math.abs(a[k + 2] - b[k + 2]);
              }
            }
            cells.push(sum / (200 * 160 * 3));
          }
        }
        return cells;
      }, [FRAMES, reference]);
      const report = CELLS.map((name, k) => `${name}: ${diffs[k].toFixed(2)}`).join(', ');
      CELLS.forEach((name, k) => {
        const limit = LIMITS[name] ?? LIMIT;
        assert.ok(diffs[k] < limit, `${name} differs by ${diffs[k].toFixed(2)} (${report})`);
      });
      assert.deepEqual(page.errors, []);
      await context.close();
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
}

// The game in play at whole and fractional device pixel ratios (2.5 draws at the page's cap of
// 2): the layers scroll after every catch, and no column of the sky comes out darker than the
// columns beside it in most rows, as a seam where two tiles of a layer meet would. Vines and
// the toy are told from the sky by their colour and left out.
for (const [renderer, extra] of RENDERERS) {
  test(`the sky has no seam at any device pixel ratio (${renderer})`, async () => {
    for (const dpr of [1, 1.25, 1.5, 2, 2.5]) {
      const { context, page } = await openGame(env, {
        query: withQuery('?room=game&seed=3&autoplay&pixels=4000000', extra),
        init: manualClock,
        context: { viewport: { width: 800, height: 480 }, deviceScaleFactor: dpr },
      });
      const found = await page.evaluate(() => {
        const seams = [];
        let score = 0;
        for (let shot = 0; shot < 30; shot++) {
          window.tandrel.frames(20);
          const { width: W, height: H, data: d } = window.tandrel.pixels();
          const top = Math.floor((50 * H) / 480), bottom = Math.floor((140 * H) / 480);
          const light = (k) => d[k] + d[k + 1] + d[k + 2];
          const sky = (k) => d[k + 2] > d[k] + 10;
          for (let x = 1; x + 1 < W; x++) {
            let rows = 0, dips = 0;
            for (let y = top; y < bottom; y++) {
              const k = (y * W + x) * 4;
              if (!sky(k - 4) || !sky(k) || !sky(k + 4)) continue;
              rows++;
              if (light(k) < Math.min(light(k - 4), light(k + 4)) - 3) dips++;
            }
            if (rows * 3 > bottom - top && dips * 2 > rows) seams.push(`frame ${window.tandrel.framesRun()}, column ${x} of ${W}`);
          }
          const game = window.tandrel.state().instances.find((i) => i.type === 'game');
          score = Math.max(score, game ? game.curScore : 0);
        }
        return { seams, score, width: document.getElementById('screen').width };
      });
      assert.equal(found.width, Math.round(800 * Math.min(dpr, 2)), `the backing store at DPR ${dpr}`);
      assert.ok(found.score > 0, `no catch scrolled the layers at DPR ${dpr}`);
      assert.deepEqual(found.seams, [], `at DPR ${dpr}`);
      assert.deepEqual(page.errors, []);
      await context.close();
    }
  });
}
