// The page around any game on the web backend: the clock, the letterbox, input, text dialogs,
// the picture worker and the test hook (window.tandrel). The build appends the game's page
// (web/page/app.js), which calls tandrelPage({canvas, stage, moduleName, laidOut, framesRan})
// and then start(module) with the module made, which gives a promise of the first frame.
function tandrelPage(page) {
  'use strict';
  let canvas = page.canvas; // the module's: a new element if WebGL 2 was made on it and failed
  // Device pixels per CSS pixel, capped; the backing store's pixels are also kept within a
  // budget (?pixels=N sets another), since drawing costs by the pixel on a software canvas.
  const MAX_DPR = 2;
  const PIXEL_BUDGET = Number(new URLSearchParams(location.search).get('pixels')) || 1000000;
  // A frame that comes at most this early still runs: rAF timestamps jitter around the
  // display's period, and without this a 60 Hz screen would now and then skip a logic frame.
  const EARLY_MS = 2;
  // After a stall this long (a hidden tab, a debugger) the clock restarts: no catch-up burst.
  const STALL_MS = 250;
  // The logic frames one animation frame may run to catch up; only the last one is drawn, so
  // slow drawing costs drawn frames, never the game's speed.
  const MAX_FRAMES_PER_TICK = 8;

  let game = null; // the module once started
  let gpu = false; // drawing through WebGL 2 (else canvas 2D)
  let roomW = 800, roomH = 480;
  let layoutKey = '';
  let last = null; // time of the previous animation frame
  let acc = 0; // time owed to the logic
  let running = true; // the test hook can stop the clock to step frames itself
  let framesRun = 0;
  let framesDrawn = 0;
  let slowDrawingMs = 0; // the test hook's stand-in for a slow canvas
  let firstFrameMs = null;
  const frameTimes = new Float64Array(600); // ring buffer of frame durations, ms
  let pointerId = null; // the pointer that plays: the left mouse button or the first touch

  function start(module) {
    game = module;
    game.osPaused = document.hidden;
    // ?room=NAME starts in another room (the kit gallery, the test room); ?seed=N makes the
    // run repeatable.
    const query = new URLSearchParams(location.search);
    const room = query.get('room') || '';
    const seed = /^\d+$/.test(query.get('seed') || '') ? Number(query.get('seed')) : -1;
    // ?renderer=2d draws through canvas 2D where WebGL 2 is there too.
    const wantGpu = query.get('renderer') !== '2d';
    withString(room, (p) => game._tandrel_start(p, seed, wantGpu ? 1 : 0));
    gpu = game._tandrel_gpu() === 1;
    canvas = game['canvas'] || canvas;
    // ?autoplay lets the autoplay player play.
    if (new URLSearchParams(location.search).has('autoplay')) game._tandrel_autoplay(1);
    if (gpu) {
      begin();
      return Promise.resolve();
    }
    for (let k = 0, id; (id = game._tandrel_layer_picture(k)) >= 0; k++) layerPictures.add(id);
    return canvas2d().then(begin);
  }

  function begin() {
    layout();
    runFrame(true);
    firstFrameMs = performance.now(); // since the navigation started
    window.tandrel.firstFrameMs = firstFrameMs;
    window.tandrel.ready = true;
    requestAnimationFrame(tick);
    startPreparing();
    game.tandrelPrepareAudio();
  }

  // The canvas 2D executor is a script of its own, which only a page that draws through canvas
  // 2D downloads (src/platform/web/web_canvas.js): it takes the module from tandrelModule.
  function canvas2d() {
    return new Promise((ok, failed) => {
      window.tandrelModule = game;
      const script = document.createElement('script');
      // Spelled out: the build rewrites each file's name to its content-hashed one.
      script.src = 'canvas2d.js';
      script.onload = ok;
      script.onerror = failed;
      document.head.appendChild(script);
    });
  }

  // --- the clock ----------------------------------------------------------------------------
  function runFrame(show) {
    const t = performance.now();
    game._tandrel_frame(show ? 1 : 0);
    if (show) {
      framesDrawn++;
      if (slowDrawingMs > 0) while (performance.now() - t < slowDrawingMs) { /* a slow canvas */ }
    }
    frameTimes[framesRun % frameTimes.length] = performance.now() - t;
    framesRun++;
    if (game._tandrel_room_width() !== roomW || game._tandrel_room_height() !== roomH) layout();
  }

  function tick(now) {
    requestAnimationFrame(tick);
    if (!running) return;
    const step = 1000 / Math.max(1, game._tandrel_fps());
    let dt = last === null ? step : now - last;
    last = now;
    if (dt > STALL_MS) dt = step;
    acc += dt;
    let n = 0;
    while (acc >= step - EARLY_MS && n < MAX_FRAMES_PER_TICK) {
      acc -= step;
      n++;
    }
    if (acc > step) acc = 0;
    // A new scale takes effect just before a frame is drawn, which fills the resized canvas.
    if (n > 0 && scaler.pending) {
      scaler.pending = false;
      layout(true);
    }
    for (let k = 0; k < n; k++) runFrame(k === n - 1);
    if (n > 0) {
      showDialogs();
      scaler.drawn(now);
      page.framesRan(game);
    }
  }

  // --- pictures and sounds ------------------------------------------------------------------
  // Made by a worker running the same module (its name tells it which), so that painting never
  // holds up a frame; each arrives as it is done (a frame that needs one sooner makes it
  // itself). Without workers they are made here in idle time, one at a time.
  function startPreparing() {
    let worker = null;
    try {
      // The GPU canvas takes the bank's pixels, so the worker makes no images' bytes for it.
      worker = new Worker('prepare_worker.js', {name: page.moduleName + (gpu ? ':gpu' : '')});
    } catch (e) {
      setTimeout(prepareHere, 100);
      return;
    }
    worker.onmessage = (e) => {
      const d = e.data;
      if (d.kind === 'picture' || d.kind === 'sound') {
        const p = game._malloc(d.data.byteLength);
        if (!p) return;
        game.HEAPU8.set(new Uint8Array(d.data.buffer), p);
        if (d.kind === 'picture') game._tandrel_adopt_picture(d.id, p, d.data.length);
        else game._tandrel_adopt_sound(d.id, p, d.data.length, d.rate);
        game._free(p);
        if (d.kind === 'picture') pictureOnPage(d);
      } else {
        worker.terminate();
        if (d.kind === 'failed') setTimeout(prepareHere, 100);
      }
    };
    worker.onerror = () => {
      worker.terminate();
      setTimeout(prepareHere, 100);
    };
  }

  // Pictures that rooms show as background layers: their layer strips are made in idle time
  // as soon as the pictures are here, rather than in the busy first frame of the room.
  const layerPictures = new Set();
  function whenIdle(fn) {
    if (window.requestIdleCallback) window.requestIdleCallback(fn, {timeout: 1000});
    else setTimeout(fn, 50);
  }

  // The picture's frames become images off this thread, before any frame draws them.
  function pictureOnPage(d) {
    if (gpu || typeof createImageBitmap !== 'function' || !d.width || !d.height || !d.rgba) return;
    const size = d.width * d.height * 4;
    for (let f = 0; f * size < d.rgba.length; f++) {
      const pixels = new ImageData(d.rgba.subarray(f * size, (f + 1) * size), d.width, d.height);
      createImageBitmap(pixels).then((b) => {
        game.tandrelPutFrame(d.id, f, b, d.width, d.height, d.opaque);
        game._tandrel_picture_on_page(d.id, f);
        if (f === 0 && layerPictures.has(d.id)) whenIdle(() => game.tandrelPrepareStrip(d.id));
      }, () => {});
    }
  }

  function prepareHere() {
    if (!game._tandrel_prepare()) return;
    if (window.requestIdleCallback) window.requestIdleCallback(prepareHere, {timeout: 500});
    else setTimeout(prepareHere, 50);
  }

  // --- the backing store's scale --------------------------------------------------------------
  // From the device pixel ratio, within the pixel budget; lowered step by step while the page
  // draws far fewer frames than the game runs (the canvas is too slow for its size), raised
  // again after a while at full rate, never above a scale that was too slow recently, and
  // never below the room's own size.
  const scaler = {
    factor: 1, // of the budget's scale
    windowStart: null,
    draws: 0,
    ceiling: 1,
    ceilingUntil: 0,
    calmSince: null,
    last: null,
    drawn(now) {
      const gap = this.last === null ? Infinity : now - this.last;
      this.last = now;
      // A stall (a hidden page, a debugger) says nothing about the canvas.
      if (this.windowStart === null || gap > STALL_MS) {
        this.windowStart = now;
        this.draws = 0;
        return;
      }
      this.draws++;
      const span = now - this.windowStart;
      if (span < 1000) return;
      const rate = this.draws * 1000 / span, wanted = game._tandrel_fps();
      this.windowStart = now;
      this.draws = 0;
      if (document.hidden) return;
      if (rate < wanted * 0.7 && this.factor > minFactor()) {
        this.ceiling = this.factor;
        this.ceilingUntil = now + 30000;
        this.setFactor(this.factor * 0.8);
        this.calmSince = null;
      } else if (rate >= wanted * 0.95 && this.factor < 1) {
        if (this.calmSince === null) this.calmSince = now;
        const limit = now < this.ceilingUntil ? this.ceiling * 0.9 : 1;
        if (now - this.calmSince >= 5000 && this.factor < limit) {
          this.setFactor(Math.min(limit, this.factor * 1.15));
          this.calmSince = now;
        }
      } else {
        this.calmSince = null;
      }
    },
    pending: false,
    setFactor(f) {
      this.factor = Math.max(minFactor(), Math.min(1, f));
      this.pending = true;
    },
  };
  let budgetDpr = 1, cssSize = [800, 480];
  // The factor at which the backing store is the room's size (or the screen's, if smaller).
  function minFactor() {
    const native = Math.min(window.devicePixelRatio || 1, MAX_DPR);
    const floor = Math.min(native, roomW / cssSize[0]);
    return Math.min(1, floor / budgetDpr);
  }

  // --- letterboxing -------------------------------------------------------------------------
  // drawing: a frame is drawn right after, so the last one need not be kept.
  function layout(drawing) {
    roomW = game._tandrel_room_width();
    roomH = game._tandrel_room_height();
    const stage = page.stage;
    const w = stage.clientWidth || window.innerWidth, h = stage.clientHeight || window.innerHeight;
    const fit = Math.min(w / roomW, h / roomH);
    const cssW = Math.max(1, Math.floor(roomW * fit)), cssH = Math.max(1, Math.floor(roomH * fit));
    page.laidOut(w, h, cssW, cssH);
    let dpr = Math.min(window.devicePixelRatio || 1, MAX_DPR);
    const pixels = cssW * cssH * dpr * dpr;
    if (pixels > PIXEL_BUDGET) dpr *= Math.sqrt(PIXEL_BUDGET / pixels);
    budgetDpr = dpr;
    cssSize = [cssW, cssH];
    dpr *= Math.max(scaler.factor, minFactor());
    const key = [cssW, cssH, dpr, roomW, roomH].join(',');
    if (key === layoutKey) return;
    // Resizing clears the canvas: the last frame is kept, scaled, until the next one. (Before
    // the first frame there is none, and the game makes the canvas's context itself.)
    // Copying it costs two draws of the whole canvas (90 ms at 4x CPU throttling on a phone);
    // the GPU canvas shows its screen again instead.
    const keep = layoutKey && !drawing && !gpu ? document.createElement('canvas') : null;
    const again = layoutKey && !drawing && gpu;
    layoutKey = key;
    if (keep) {
      keep.width = canvas.width;
      keep.height = canvas.height;
      keep.getContext('2d').drawImage(canvas, 0, 0);
    }
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
    canvas.width = Math.max(1, Math.floor(cssW * dpr + 1e-6));
    canvas.height = Math.max(1, Math.floor(cssH * dpr + 1e-6));
    // The GPU canvas's screen is the room at one scale, so the buffer is the room's shape to
    // the pixel, and shown pixel for pixel; the element stretches it by less than a pixel.
    if (gpu) canvas.height = Math.max(1, Math.round(roomH * canvas.width / roomW));
    if (keep) canvas.getContext('2d').drawImage(keep, 0, 0, canvas.width, canvas.height);
    if (again) game._tandrel_show_again();
  }

  window.addEventListener('resize', () => game && layout());
  if (window.visualViewport) window.visualViewport.addEventListener('resize', () => game && layout());

  // --- input --------------------------------------------------------------------------------
  function toRoom(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * roomW / r.width, (e.clientY - r.top) * roomH / r.height];
  }

  function unlock() {
    if (game) game.tandrelUnlockAudio();
  }

  // A finger's press goes with the room pixels a CSS pixel is, so the game can size its press
  // areas for a finger (the pause button: a small square on a phone).
  function pointer(kind, e) {
    const [x, y] = toRoom(e);
    const touch = kind === 1 && e.pointerType === 'touch' ?
      roomW / (canvas.getBoundingClientRect().width || roomW) : 0;
    game._tandrel_pointer(kind, x, y, touch);
  }

  window.addEventListener('pointerdown', (e) => {
    unlock();
    if (!game || (e.target.closest && e.target.closest('button'))) return;
    if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0) || pointerId !== null) return;
    pointerId = e.pointerId;
    // Back from the background: the pause waits for this press to end it.
    if (!document.hidden) game.osPaused = false;
    pointer(1, e);
    ownKeyboard(e);
    e.preventDefault();
  }, {passive: false});

  window.addEventListener('pointermove', (e) => {
    if (!game || !e.isPrimary) return;
    if (pointerId !== null && e.pointerId !== pointerId) return;
    pointer(0, e);
  });

  function pointerEnd(e) {
    if (!game || e.pointerId !== pointerId) return;
    pointerId = null;
    pointer(2, e);
  }
  window.addEventListener('pointerup', pointerEnd);
  window.addEventListener('pointercancel', pointerEnd);

  // The wheel in whole notches, as the desktop gets them: a wheel's click is about 100 pixels
  // in the browser's pixel mode, three lines in its line mode (the systems' default lines per
  // click) and one page where the system scrolls a page a click. A trackpad's stream of small
  // deltas adds up and sends a notch whenever a whole one is there; a turn the other way starts
  // from nothing.
  const WHEEL_PIXELS = 100;
  const WHEEL_LINES = 3;
  const WHEEL_LIMIT = 65536; // the game's own limit a frame, kept clear of int overflow
  let wheelTurned = 0; // notches, up positive, not yet sent
  window.addEventListener('wheel', (e) => {
    if (!game || !Number.isFinite(e.deltaY) || e.deltaY === 0) return;
    e.preventDefault();
    const per = e.deltaMode === 1 ? WHEEL_LINES : e.deltaMode === 2 ? 1 : WHEEL_PIXELS;
    const turn = -e.deltaY / per;
    if (Math.sign(turn) !== Math.sign(wheelTurned)) wheelTurned = 0;
    wheelTurned = Math.max(-WHEEL_LIMIT, Math.min(WHEEL_LIMIT, wheelTurned + turn));
    const notches = Math.trunc(wheelTurned);
    wheelTurned -= notches;
    if (notches !== 0) game._tandrel_wheel(notches);
  }, {passive: false});

  // Keys the browser would act on (scrolling, going back) belong to the game.
  const GAME_KEYS = new Set([8, 9, 13, 32, 33, 34, 35, 36, 37, 38, 39, 40]);

  window.addEventListener('keydown', (e) => {
    unlock();
    if (!game || e.ctrlKey && e.keyCode !== 17 || e.metaKey || e.altKey) return;
    if (!e.repeat) game._tandrel_key(e.keyCode, 1, e.shiftKey ? 1 : 0);
    // In the device keyboard's field the characters come from its input events instead.
    const typed = e.target === typing;
    if (!typed && e.key && e.key.length <= 2 && e.key.codePointAt(0) >= 32) withString(e.key, game._tandrel_type);
    if (GAME_KEYS.has(e.keyCode)) e.preventDefault();
  });

  window.addEventListener('keyup', (e) => {
    if (game) game._tandrel_key(e.keyCode, 0, e.shiftKey ? 1 : 0);
  });

  // --- the device's own keyboard -----------------------------------------------------------
  // A press on an edit box that does without the kit's keyboard focuses a hidden field, which
  // brings up a phone's own keyboard; its characters (input methods and compositions included)
  // go to the game as typed text. A press anywhere else lets the field go.
  const typing = document.createElement('input');
  typing.setAttribute('aria-hidden', 'true');
  typing.autocomplete = 'off';
  typing.autocapitalize = 'off';
  typing.spellcheck = false;
  typing.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;' +
    'border:0;padding:0;font-size:16px;pointer-events:none';
  document.body.appendChild(typing);
  function ownKeyboard(e) {
    const [x, y] = toRoom(e);
    if (game._tandrel_text_field_at(x, y)) typing.focus({preventScroll: true});
    else if (document.activeElement === typing) typing.blur();
  }
  typing.addEventListener('input', (e) => {
    if (e.isComposing || e.inputType === 'insertCompositionText') return;
    if (e.data) withString(e.data, game._tandrel_type);
    typing.value = '';
  });
  typing.addEventListener('compositionend', (e) => {
    if (e.data) withString(e.data, game._tandrel_type);
    typing.value = '';
  });

  // Ctrl+V and the browser's own paste: the clipboard's text goes to the focused edit box.
  window.addEventListener('paste', (e) => {
    const text = e.clipboardData && e.clipboardData.getData('text');
    if (!game || !text) return;
    withString(text, game._tandrel_paste);
    e.preventDefault();
  });

  window.addEventListener('touchend', unlock);
  for (const type of ['contextmenu', 'gesturestart', 'dblclick', 'selectstart']) {
    window.addEventListener(type, (e) => e.preventDefault());
  }

  // Text goes to the module through its own conversion (web_text.js), which keeps an unpaired
  // surrogate from swallowing the character after it.
  function withString(s, fn) {
    game.tandrelWithString(s, fn);
  }

  // --- the page being hidden ----------------------------------------------------------------
  // Hidden is the operating system's pause; it is still reported after the page returns,
  // until the player's next press, so a game in the background waits for the player.
  document.addEventListener('visibilitychange', () => {
    if (!game) return;
    const hidden = document.hidden;
    if (hidden) game.osPaused = true;
    game.tandrelSetHidden(hidden);
    last = null;
    acc = 0;
  });

  // --- the text-input dialog ----------------------------------------------------------------
  // Asked after the frame that made the request; the answer reaches the game next frame.
  function showDialogs() {
    for (const d of game.tandrelTakeDialogs()) {
      const answer = window.prompt(d.prompt, d.initial);
      if (answer === null) game._tandrel_dialog_answer(d.id, 0);
      else withString(answer, (p) => game._tandrel_dialog_answer(d.id, p));
    }
  }

  // --- the test hook ------------------------------------------------------------------------
  window.tandrel = {
    ready: false,
    firstFrameMs: null,
    // The world: room, frame count, globals and instances, as the game reports them.
    state: () => JSON.parse(game.tandrelString(game._tandrel_state())),
    // The run report, as `tandrel --report` writes it.
    report: () => JSON.parse(game.tandrelString(game._tandrel_report())),
    audio: () => game.tandrelAudioState(),
    framesRun: () => framesRun,
    framesDrawn: () => framesDrawn,
    // Makes every drawn frame take at least ms milliseconds, as a slow canvas would.
    slowDrawing: (ms) => {
      slowDrawingMs = ms;
    },
    // Durations of the last n frames (logic and drawing), oldest first, in milliseconds.
    frameTimes: (n) => {
      const count = Math.min(n || framesRun, framesRun, frameTimes.length);
      const out = [];
      for (let k = framesRun - count; k < framesRun; k++) out.push(frameTimes[k % frameTimes.length]);
      return out;
    },
    autoplay: (on) => game._tandrel_autoplay(on ? 1 : 0),
    // 'webgl2' or '2d'.
    renderer: () => (gpu ? 'webgl2' : '2d'),
    // The screen's pixels as drawn by the last frame: {width, height, data} with data RGBA
    // bytes as ImageData has them; the GPU canvas's from its screen, whatever the compositor
    // did with the drawing buffer since.
    pixels: () => {
      if (!gpu) {
        const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        return {width: d.width, height: d.height, data: d.data};
      }
      const size = game._malloc(8);
      const p = game._tandrel_screen_pixels(size);
      const w = game.HEAP32[size >> 2], h = game.HEAP32[(size >> 2) + 1];
      game._free(size);
      return {width: w, height: h,
        data: p ? new Uint8ClampedArray(game.HEAPU8.slice(p, p + w * h * 4).buffer) : new Uint8ClampedArray(0)};
    },
    // Stops or restarts the clock, and runs frames by hand while it is stopped.
    setRunning: (on) => {
      running = !!on;
      last = null;
      acc = 0;
    },
    frames: (n) => {
      for (let k = 0; k < n; k++) runFrame(true);
      showDialogs();
    },
  };

  return {start: start};
}
