// The game's page on tandrelPage: its module and fonts, the full-screen button, the turn hint.
(function () {
  'use strict';
  const canvas = document.getElementById('screen');
  const fullscreenButton = document.getElementById('fullscreen');
  const turnHint = document.getElementById('turn');
  // Room the full-screen button needs beside the game to stay clear of it, CSS pixels.
  const BUTTON_ROOM = 56;
  let buttonOverGame = true;
  let buttonInPlay = false;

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

  // Two modules of the same game: the game's, which the page loads by itself, and the kit's,
  // which adds the kit gallery and the test room and is loaded only to start in one of them.
  const KIT_ROOMS = ['gallery', 'test'];
  const moduleName = KIT_ROOMS.includes(new URLSearchParams(location.search).get('room')) ?
    'tandrel-kit' : 'tandrel';
  function loadModule() {
    if (moduleName === 'tandrel') return Promise.resolve(createTandrel);
    return new Promise((ok, failed) => {
      const script = document.createElement('script');
      // Spelled out: the build rewrites each file's name to its content-hashed one.
      script.src = 'tandrel-kit.js';
      script.onload = () => ok(createTandrel);
      script.onerror = failed;
      document.head.appendChild(script);
    });
  }

  const runner = tandrelPage({
    canvas: canvas,
    stage: document.getElementById('stage'),
    moduleName: moduleName,
    laidOut(w, h, cssW, cssH) {
      // The button sits in the top-right corner of the page: clear of the game when the
      // letterbox leaves room beside or above it.
      buttonOverGame = (w - cssW) / 2 < BUTTON_ROOM && (h - cssH) / 2 < BUTTON_ROOM;
      const touch = navigator.maxTouchPoints > 0 || 'ontouchstart' in window;
      turnHint.hidden = !(touch && window.innerHeight > window.innerWidth);
    },
    framesRan(game) {
      const inPlay = buttonOverGame && game._tandrel_in_game() !== 0;
      if (inPlay !== buttonInPlay) fullscreenButton.classList.toggle('in-play', buttonInPlay = inPlay);
    },
  });

  Promise.all([
    loadModule().then((create) => create({canvas: canvas})),
    loadFont('fonts/DejaVuSans.woff2', {weight: 'normal'}),
    loadFont('fonts/DejaVuSans-Bold.woff2', {weight: 'bold'}),
  ]).then(([module]) => runner.start(module)).catch(fail);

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

})();
