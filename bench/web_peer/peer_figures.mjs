// Our page's main thread per drawn frame, side by side with a widely used 2D engine drawing
// the same play screen (index.html + peer.js here) through its canvas 2D renderer and through
// its WebGL renderer, in one Chromium: rounds of ours, peer canvas, peer WebGL, interleaved so
// that the machine's load falls on all three alike; then our page on a phone profile.
//   node bench/web_peer/peer_figures.mjs [--quick] [--software] [SITE_FOLDER]
// (SITE_FOLDER defaults to build-web/site.) bench/web_figures.mjs runs it too, after its own
// figures, with the same options. The default, three rounds of 5 s and two phone runs, takes
// under two minutes; --quick is one round of 3 s and one phone run, for a check.
//
// The method is the same for all three pages: Chrome's Performance.getMetrics, the growth of
// TaskDuration (every task of the page's main thread: script, style, layout, the canvas's
// recording, the commit) over the window, divided by the frames the page drew in it. Each
// page counts its own drawn frames. A figure is the median over the rounds. Beside it, the
// same tasks' CPU time (threadTicks), which leaves out the waits (on the GPU process, on a
// machine busy with other work).
//
// The browser gets SwiftShader's GL as its GPU (--use-angle=swiftshader), so it composites and
// rasterises as on a machine with a GPU, off the main thread. Without it (--software, headless
// Chromium's default) compositing is in software, and every WebGL frame is read back on the
// main thread before it is shown: 15 to 20 ms of an 800 x 480 frame that no browser with a
// GPU pays, which would bury any WebGL renderer's own cost.
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const web = join(root, 'web');
const peerDir = join(web, 'node_modules', 'phaser');

// The budgets: ours against each of the peer's renderers, and the phone's.
const CANVAS_RATIO = 0.3, WEBGL_RATIO = 1.0;
const PHONE_MS = 8, LOGIC_FPS = 30;
const SETTLE_MS = 1500;
export const GPU_ARGS = ['--use-angle=swiftshader'];

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

export function peerVersion() {
  return JSON.parse(readFileSync(join(peerDir, 'package.json'), 'utf8')).version;
}

// What each page is: where it is, when it is ready and playing, and its frame counters.
function pages(siteUrl) {
  const peerPage = pathToFileURL(join(here, 'index.html')).href;
  const peer = (renderer) => ({
    url: `${peerPage}?renderer=${renderer}`,
    ready: () => window.peer && (window.peer.ready || window.peer.error !== null),
    playing: null,
    check: async (pg) => {
      const [error, made] = await pg.evaluate(() => [window.peer.error, window.peer.renderer]);
      if (error) throw new Error(error);
      if (made !== renderer) throw new Error(`the engine made a ${made} renderer`);
    },
    counts: () => [window.peer.framesRun(), window.peer.framesDrawn()],
  });
  return {
    ours: {
      url: `${siteUrl}?autoplay`,
      ready: () => window.tandrel && window.tandrel.ready,
      playing: () => window.tandrel.state().globals.inGame === 1,
      check: async () => {},
      counts: () => [window.tandrel.framesRun(), window.tandrel.framesDrawn(),
        window.tandrel.state().globals.inGame === 1, window.screenContext || 'none'],
    },
    canvas: peer('canvas'),
    webgl: peer('webgl'),
  };
}

// Which kind of context the page's screen canvas draws through ('2d', 'webgl2', ...), seen
// from a wrapper around getContext, so the table says which of our renderers it measured.
const watchScreenContext = () => {
  const get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    const made = get.call(this, kind, ...rest);
    if (made && this.id === 'screen') window.screenContext = kind;
    return made;
  };
};

// One page in a fresh context: loaded, playing, settled, then `seconds` measured.
async function measure(browser, page, seconds, { width = 800, height = 480, dpr = 1, throttle = 1 } = {}) {
  const ctx = await browser.newContext({ serviceWorkers: 'block', viewport: { width, height },
    deviceScaleFactor: dpr });
  try {
    const pg = await ctx.newPage();
    await pg.addInitScript(watchScreenContext);
    // Two sessions: the main thread's tasks as time that passed, and as its CPU time, which
    // a machine loaded by other work disturbs less (but which leaves out the throttling's
    // pauses, so the phone's figure is the time that passed).
    const cdp = await ctx.newCDPSession(pg), cpu = await ctx.newCDPSession(pg);
    await cdp.send('Performance.enable', { timeDomain: 'timeTicks' });
    await cpu.send('Performance.enable', { timeDomain: 'threadTicks' });
    if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await pg.goto(page.url);
    await pg.waitForFunction(page.ready, null, { timeout: 60000 });
    await page.check(pg);
    if (page.playing) await pg.waitForFunction(page.playing, null, { timeout: 60000, polling: 100 });
    await pg.waitForTimeout(SETTLE_MS);
    const sample = async () => {
      const metrics = async (session) => Object.fromEntries(
        (await session.send('Performance.getMetrics')).metrics.map((x) => [x.name, x.value]));
      const m = await metrics(cdp), c = await metrics(cpu);
      const [run, drawn, playing = true, context = null] = await pg.evaluate(page.counts);
      return { t: m.Timestamp, task: m.TaskDuration, cpu: c.TaskDuration, script: m.ScriptDuration,
        run, drawn, playing, context };
    };
    const a = await sample();
    await pg.waitForTimeout(seconds * 1000);
    const b = await sample();
    const drawn = Math.max(1, b.drawn - a.drawn), span = b.t - a.t;
    return {
      perFrame: (b.task - a.task) * 1000 / drawn,
      cpu: (b.cpu - a.cpu) * 1000 / drawn,
      script: (b.script - a.script) * 1000 / drawn,
      drawnPerSecond: (b.drawn - a.drawn) / span,
      logicPerSecond: (b.run - a.run) / span,
      // A game that ended inside the window drew the menu for part of it.
      leftPlay: !(a.playing && b.playing),
      context: b.context,
    };
  } finally {
    await ctx.close();
  }
}

const ms = (x) => (Number.isFinite(x) ? x.toFixed(2).padStart(6) + ' ms' : '     -   ');

// Starts a Chromium with `launch(extraArgs)`, runs the comparison against our page at
// siteUrl, prints its table and closes the browser.
export async function peerFigures(launch, siteUrl, { quick = false, software = false, log = console.log } = {}) {
  const rounds = quick ? 1 : 3, seconds = quick ? 3 : 5, phoneRuns = quick ? 1 : 2;
  const browser = await launch(software ? [] : GPU_ARGS);
  try {
    return await compare(browser, siteUrl, { rounds, seconds, phoneRuns, software, log });
  } finally {
    await browser.close();
  }
}

async function compare(browser, siteUrl, { rounds, seconds, phoneRuns, software, log }) {
  const cdp = await browser.newBrowserCDPSession();
  const { gpu } = await cdp.send('SystemInfo.getInfo');
  await cdp.detach();
  const compositing = gpu.featureStatus.gpu_compositing;
  const profile = software ? 'software compositing (headless Chromium\'s default)' :
    'SwiftShader\'s GL as the GPU: GPU compositing and raster';
  if (!software && compositing !== 'enabled') {
    log(`warning: this Chromium did not composite on the GPU (${compositing}); WebGL pays a read back`);
  }
  const p = pages(siteUrl);
  const names = ['ours', 'canvas', 'webgl'];
  const results = { ours: [], canvas: [], webgl: [] };
  const failed = {};
  for (let r = 0; r < rounds; r++) {
    for (const name of names) {
      if (failed[name]) continue;
      try {
        results[name].push(await measure(browser, p[name], seconds));
      } catch (e) {
        if (name === 'ours') throw e;
        failed[name] = String(e.message || e).split('\n')[0];
      }
    }
  }
  const phone = [];
  for (let k = 0; k < phoneRuns; k++) {
    phone.push(await measure(browser, p.ours, seconds, { width: 844, height: 390, dpr: 3, throttle: 4 }));
  }

  const summary = (rs) => rs.length ? {
    perFrame: median(rs.map((x) => x.perFrame)), script: median(rs.map((x) => x.script)),
    cpu: median(rs.map((x) => x.cpu)),
    drawn: median(rs.map((x) => x.drawnPerSecond)), logic: median(rs.map((x) => x.logicPerSecond)),
    each: rs.map((x) => x.perFrame.toFixed(2) + (x.leftPlay ? ' (left play)' : '')).join(' '),
    context: rs[0].context,
  } : null;
  const s = Object.fromEntries(names.map((n) => [n, summary(results[n])]));
  log(`Main thread per drawn frame, our page against the same play screen in Phaser ${peerVersion()} ` +
    `(800 x 480, DPR 1; ${rounds} round${rounds > 1 ? 's' : ''} of ${seconds} s, interleaved; ` +
    `TaskDuration over frames drawn, from Performance.getMetrics; ${profile}):`);
  log(`  ${'page'.padEnd(20)} per drawn frame   of it script    its CPU  drawn/s  logic/s   each round`);
  const oursLabel = `ours (${s.ours.context === '2d' ? 'canvas 2D' : s.ours.context})`;
  for (const [name, label] of [['ours', oursLabel], ['canvas', 'peer, canvas 2D'], ['webgl', 'peer, WebGL']]) {
    const x = s[name];
    if (!x) {
      log(`  ${label.padEnd(20)} unavailable: ${failed[name]}`);
      continue;
    }
    log(`  ${label.padEnd(20)} ${ms(x.perFrame).padStart(15)}   ${ms(x.script).padStart(12)} ${ms(x.cpu)} ` +
      `${x.drawn.toFixed(1).padStart(8)} ${x.logic.toFixed(1).padStart(8)}   ${x.each}`);
  }
  const ratio = (peer, target) => {
    if (!s[peer]) return 'no figure';
    const each = results[peer].map((x, k) => results.ours[k].perFrame / x.perFrame);
    const v = s.ours.perFrame / s[peer].perFrame;
    const range = each.length > 1 ? `, ${Math.min(...each).toFixed(2)} to ${Math.max(...each).toFixed(2)} by round` : '';
    const cpu = (s.ours.cpu / s[peer].cpu).toFixed(2);
    return `${v.toFixed(2)}${range}; of CPU time ${cpu}   (target: at most ${target.toFixed(1)}: ` +
      `${v <= target ? 'met' : 'not met'})`;
  };
  log(`  ours / peer canvas 2D: ${ratio('canvas', CANVAS_RATIO)}`);
  log(`  ours / peer WebGL:     ${ratio('webgl', WEBGL_RATIO)}`);
  const ph = summary(phone);
  log(`Phone 844 x 390, DPR 3, 4x CPU throttling (ours, ${phone.length} run${phone.length > 1 ? 's' : ''} ` +
    `of ${seconds} s): ${ph.perFrame.toFixed(2)} ms per drawn frame (${ph.each}), ` +
    `${ph.drawn.toFixed(1)} drawn and ${ph.logic.toFixed(1)} logic frames/s   ` +
    `(targets: under ${PHONE_MS} ms, ${LOGIC_FPS.toFixed(1)} logic frames/s)`);
  return { summary: s, phone: ph };
}

// Run on its own: serve the site, start the system's Chromium, compare.
if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const options = { quick: args.includes('--quick'), software: args.includes('--software') };
  const rest = args.filter((a) => a !== '--quick' && a !== '--software');
  if (rest.some((a) => a.startsWith('-')) || rest.length > 1) {
    console.error('usage: node bench/web_peer/peer_figures.mjs [--quick] [--software] [SITE_FOLDER]');
    process.exit(2);
  }
  const site = resolve(rest[0] || join(root, 'build-web', 'site'));
  if (!existsSync(join(site, 'index.html'))) {
    console.error(`error: no page in ${site}; build it first (./run web --build-only)`);
    process.exit(1);
  }
  if (!existsSync(join(web, 'node_modules', 'playwright-core')) || !existsSync(peerDir)) {
    console.error('error: the bench\'s packages are not installed; run npm ci in web/');
    process.exit(1);
  }
  const { serve } = await import(join(web, 'tools', 'serve.mjs'));
  const { chromiumPath } = await import(join(web, 'tests', 'browser.mjs'));
  const { chromium } = await import(join(web, 'node_modules', 'playwright-core', 'index.mjs'));
  const { server, url } = await serve(site, 0);
  const base = ['--mute-audio'];
  if (process.getuid && process.getuid() === 0) base.push('--no-sandbox');
  try {
    await peerFigures((extra) => chromium.launch({ executablePath: chromiumPath(), args: [...base, ...extra] }),
      url, options);
  } finally {
    server.close();
  }
}
