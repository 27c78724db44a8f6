// The page around the game: loads the module and the fonts, letterboxes the canvas at the
// room's aspect ratio, runs the logic at the room's frame rate on any screen refresh rate,
// feeds pointer, touch and keys to the game, and exposes a small test hook (window.tandrel).
'use strict';

(function () {
  const canvas = document.getElementById('screen');
  const fullscreenButton = document.getElementById('fullscreen');

  // Device pixels per CSS pixel, capped so a large high-density screen does not cost a huge
  // canvas; the backing store is also kept under a fixed pixel count.
  const MAX_DPR = 2;
  const MAX_BACKING_PIXELS = 2560 * 1536;
  // A frame that comes at most this early still runs: rAF timestamps jitter around the
  // display's period, and without this a 60 Hz screen would now and then skip a logic frame.
  const EARLY_MS = 2;
  // After a stall this long (a hidden tab, a debugger) the clock restarts: no catch-up burst.
  const STALL_MS = 250;
  // Most logic frames run for one animation frame, for screens slower than the game.
  const MAX_FRAMES_PER_TICK = 2;

  let game = null; // the module once started
  let roomW = 800, roomH = 480;
  let layoutKey = '';
  let last = null; // time of the previous animation frame
  let acc = 0; // time owed to the logic
  let running = true; // the test hook can stop the clock to step frames itself
  let framesRun = 0;
  let firstFrameMs = null;
  const frameTimes = new Float64Array(600); // ring buffer of frame durations, ms
  let pointerId = null; // the pointer that plays: the left mouse button or the first touch

  function fail(error) {
    document.getElementById('failure').hidden = false;
    console.error(error);
  }

  // --- fonts and module ---------------------------------------------------------------------
  function loadFont(url, descriptors) {
    if (typeof FontFace === 'undefined') return Promise.resolve();
    const face = new FontFace('TandrelSans', 'url(' + url + ')', descriptors);
    return face.load().then((f) => document.fonts.add(f), () => {});
  }

  Promise.all([
    createTandrel({canvas: canvas}),
    loadFont('fonts/DejaVuSans.woff2', {weight: 'normal'}),
    loadFont('fonts/DejaVuSans-Bold.woff2', {weight: 'bold'}),
  ]).then(([module]) => start(module), fail);

  function start(module) {
    game = module;
    game.osPaused = document.hidden;
    // ?room=NAME starts in another room (the kit gallery, the test room); ?seed=N makes the
    // run repeatable.
    const query = new URLSearchParams(location.search);
    const room = query.get('room') || '';
    const seed = /^\d+$/.test(query.get('seed') || '') ? Number(query.get('seed')) : -1;
    withString(room, (p) => game._tandrel_start(p, seed));
    // ?autoplay lets the autoplay player play.
    if (new URLSearchParams(location.search).has('autoplay')) game._tandrel_autoplay(1);
    layout();
    runFrame();
    firstFrameMs = performance.now(); // since the navigation started
    window.tandrel.firstFrameMs = firstFrameMs;
    window.tandrel.ready = true;
    requestAnimationFrame(tick);
    setTimeout(prepare, 100);
  }

  // --- the clock ----------------------------------------------------------------------------
  function runFrame() {
    const t = performance.now();
    game._tandrel_frame();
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
      runFrame();
      acc -= step;
      n++;
    }
    if (acc > step) acc = 0;
    if (n > 0) showDialogs();
  }

  // Pictures and sounds not needed yet are made while the page is idle, one at a time, so
  // no later frame waits for them.
  function prepare() {
    if (!game._tandrel_prepare()) return;
    if (window.requestIdleCallback) window.requestIdleCallback(prepare, {timeout: 500});
    else setTimeout(prepare, 50);
  }

  // --- letterboxing -------------------------------------------------------------------------
  function layout() {
    roomW = game._tandrel_room_width();
    roomH = game._tandrel_room_height();
    const stage = document.getElementById('stage');
    const w = stage.clientWidth || window.innerWidth, h = stage.clientHeight || window.innerHeight;
    const fit = Math.min(w / roomW, h / roomH);
    const cssW = Math.max(1, Math.floor(roomW * fit)), cssH = Math.max(1, Math.floor(roomH * fit));
    let dpr = Math.min(window.devicePixelRatio || 1, MAX_DPR);
    const pixels = cssW * cssH * dpr * dpr;
    if (pixels > MAX_BACKING_PIXELS) dpr *= Math.sqrt(MAX_BACKING_PIXELS / pixels);
    const key = [cssW, cssH, dpr, roomW, roomH].join(',');
    if (key === layoutKey) return;
    // Resizing clears the canvas: the last frame is kept, scaled, until the next one. (Before
    // the first frame there is none, and the game makes the canvas's context itself.)
    const keep = layoutKey ? document.createElement('canvas') : null;
    layoutKey = key;
    if (keep) {
      keep.width = canvas.width;
      keep.height = canvas.height;
      keep.getContext('2d').drawImage(canvas, 0, 0);
    }
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
    canvas.width = Math.max(1, Math.round(cssW * dpr));
    canvas.height = Math.max(1, Math.round(cssH * dpr));
    if (keep) canvas.getContext('2d').drawImage(keep, 0, 0, canvas.width, canvas.height);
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

  function pointer(kind, e) {
    const [x, y] = toRoom(e);
    game._tandrel_pointer(kind, x, y);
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

  window.addEventListener('wheel', (e) => {
    if (!game || e.deltaY === 0) return;
    game._tandrel_wheel(e.deltaY < 0 ? 1 : -1);
    e.preventDefault();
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

  function withString(s, fn) {
    const n = game.lengthBytesUTF8(s) + 1;
    const p = game._malloc(n);
    if (!p) return;
    game.stringToUTF8(s, p, n);
    fn(p);
    game._free(p);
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

  // --- full screen --------------------------------------------------------------------------
  const root = document.documentElement;
  const requestFs = root.requestFullscreen || root.webkitRequestFullscreen;
  const fsEnabled = document.fullscreenEnabled || document.webkitFullscreenEnabled;
  function fullscreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement;
  }
  function updateFullscreenButton() {
    fullscreenButton.hidden = !requestFs || !fsEnabled || !!fullscreenElement() ||
      window.matchMedia('(display-mode: fullscreen)').matches;
  }
  fullscreenButton.addEventListener('click', () => {
    const p = requestFs.call(root, {navigationUI: 'hide'});
    if (p && p.then) {
      p.then(() => screen.orientation && screen.orientation.lock &&
        screen.orientation.lock('landscape').catch(() => {}), () => {});
    }
  });
  document.addEventListener('fullscreenchange', updateFullscreenButton);
  document.addEventListener('webkitfullscreenchange', updateFullscreenButton);
  updateFullscreenButton();

  // --- offline ------------------------------------------------------------------------------
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    });
  }
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

  // --- the test hook ------------------------------------------------------------------------
  window.tandrel = {
    ready: false,
    firstFrameMs: null,
    // The world: room, frame count, globals and instances, as the game reports them.
    state: () => JSON.parse(game.UTF8ToString(game._tandrel_state())),
    // The run report, as `tandrel --report` writes it.
    report: () => JSON.parse(game.UTF8ToString(game._tandrel_report())),
    audio: () => game.tandrelAudioState(),
    framesRun: () => framesRun,
    // Durations of the last n frames (logic and drawing), oldest first, in milliseconds.
    frameTimes: (n) => {
      const count = Math.min(n || framesRun, framesRun, frameTimes.length);
      const out = [];
      for (let k = framesRun - count; k < framesRun; k++) out.push(frameTimes[k % frameTimes.length]);
      return out;
    },
    autoplay: (on) => game._tandrel_autoplay(on ? 1 : 0),
    // Stops or restarts the clock, and runs frames by hand while it is stopped.
    setRunning: (on) => {
      running = !!on;
      last = null;
      acc = 0;
    },
    frames: (n) => {
      for (let k = 0; k < n; k++) runFrame();
      showDialogs();
    },
  };
})();
