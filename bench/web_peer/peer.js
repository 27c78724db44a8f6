// Our play screen redrawn the way a developer of this engine would write it, for the figures'
// side-by-side comparison: the same room (800 x 480, 30 logic frames a second) and about the
// same drawing per frame as ours (about two screens of background pixels): three tiled layers
// scrolling at their own speeds (the sky and hills, the clouds, the jungle), the river band and
// two rows of pulsing waves, six swinging vines of line segments and leaves, the toy, a few
// additive flares behind it, the outlined score and the pause button. Every picture is painted
// into a canvas at start-up. ?renderer=canvas or ?renderer=webgl picks the
// engine's renderer; window.peer tells the figures what happened.
(function () {
  'use strict';
  const W = 800, H = 480;
  const FPS = 30;
  const STEP = 1000 / FPS;
  const TAU = Math.PI * 2;
  const query = new URLSearchParams(location.search);
  const wantsGl = query.get('renderer') === 'webgl';

  let framesRun = 0, framesDrawn = 0;
  window.peer = {
    ready: false,
    error: null,
    renderer: null, // 'canvas' or 'webgl', as the engine made it
    framesRun: () => framesRun,
    framesDrawn: () => framesDrawn,
  };
  window.addEventListener('error', (e) => { window.peer.error = String(e.message || e); });

  // A seeded generator, so every run draws the same scene.
  let seed = 12345;
  const random = () => ((seed = (seed * 1103515245 + 12345) >>> 0) & 0x7fffffff) / 0x80000000;

  const wave = (x, cycles, phase) => Math.sin(TAU * cycles * x / W + phase);
  const rgb = (r, g, b, a = 1) => `rgba(${r},${g},${b},${a})`;

  // --- pictures ---------------------------------------------------------------------------
  function canvasTexture(scene, key, w, h, paint) {
    const t = scene.textures.createCanvas(key, w, h);
    paint(t.getContext(), w, h, t);
    t.refresh();
    return t;
  }

  // Everything below the line y = ridge(x), shaded from top to bottom colour over depth.
  function fillBelow(ctx, ridge, y0, depth, top, bottom, h) {
    const g = ctx.createLinearGradient(0, y0, 0, y0 + depth);
    g.addColorStop(0, top);
    g.addColorStop(1, bottom);
    ctx.fillStyle = g;
    ctx.beginPath();
    ctx.moveTo(0, h);
    for (let x = 0; x <= W; x += 4) ctx.lineTo(x, ridge(x));
    ctx.lineTo(W, h);
    ctx.closePath();
    ctx.fill();
  }

  // The far layer, opaque, the room's whole height: the sky, from deep blue to a warm haze at
  // the horizon, the sun's glow and two ridges of hills.
  function paintFar(ctx, w, h) {
    const g = ctx.createLinearGradient(0, 0, 0, 300);
    g.addColorStop(0, rgb(52, 128, 186));
    g.addColorStop(1, rgb(250, 226, 170));
    ctx.fillStyle = g;
    ctx.fillRect(0, 0, W, H);
    const sun = ctx.createRadialGradient(610, 170, 0, 610, 170, 200);
    sun.addColorStop(0, rgb(255, 244, 200, 0.75));
    sun.addColorStop(1, rgb(255, 244, 200, 0));
    ctx.fillStyle = sun;
    ctx.fillRect(380, 0, W - 380, 380);
    fillBelow(ctx, (x) => 262 + 26 * wave(x, 2, 1.0) + 14 * wave(x, 5, 2.1) + 5 * wave(x, 13, 0.4),
      240, 120, rgb(138, 166, 186), rgb(170, 190, 196), h);
    fillBelow(ctx, (x) => 318 + 18 * wave(x, 3, 0.5) + 9 * wave(x, 7, 1.3) + 4 * wave(x, 17, 2.6),
      300, 90, rgb(86, 134, 118), rgb(120, 160, 140), h);
  }

  // The near layer is two strips, which leave out the transparent middle: the canopy the vines
  // hang from, with its leaf clusters, at the top ...
  function paintCanopy(ctx) {
    const canopy = (x) => 24 + 7 * Math.abs(wave(x, 20, 0)) + 4 * wave(x, 7, 1.4) + 2 * wave(x, 43, 0.6);
    ctx.fillStyle = rgb(20, 66, 34);
    ctx.beginPath();
    ctx.moveTo(0, 0);
    for (let x = 0; x <= W; x += 4) ctx.lineTo(x, canopy(x));
    ctx.lineTo(W, 0);
    ctx.closePath();
    ctx.fill();
    ctx.strokeStyle = rgb(70, 138, 56);
    ctx.lineWidth = 3;
    ctx.beginPath();
    for (let x = 0; x <= W; x += 4) ctx.lineTo(x, canopy(x) - 1.5);
    ctx.stroke();
    for (let i = 0; i < 16; i++) {
      const cx = 25 + i * 50 + 12 * Math.sin(i * 2.3), cy = canopy(cx) + 2;
      const g = ctx.createRadialGradient(cx, cy - 2, 0, cx, cy - 2, 9);
      g.addColorStop(0, rgb(84, 150, 60));
      g.addColorStop(1, rgb(34, 92, 40));
      ctx.fillStyle = g;
      ctx.beginPath();
      ctx.ellipse(cx, cy, 9 + 3 * Math.sin(i * 1.7), 6, 0, 0, TAU);
      ctx.fill();
    }
  }

  // ... and the treeline and the bank, from y 330 down.
  function paintTrees(ctx, w, h) {
    const top = 330;
    fillBelow(ctx, (x) => 378 - top - 17 * Math.sqrt(Math.abs(wave(x, 11, 0.3))) -
      8 * Math.sqrt(Math.abs(wave(x, 26, 1.7))) + 4 * wave(x, 4, 0.9), 10, 50, rgb(46, 104, 60), rgb(22, 62, 40), h);
    fillBelow(ctx, (x) => 414 - top + 3 * wave(x, 9, 0.2) + 2 * wave(x, 23, 1.1), 80, 30,
      rgb(44, 70, 42), rgb(24, 40, 28), h);
  }

  function paintClouds(ctx) {
    const puffs = [[-46, 6, 22], [-18, -8, 30], [16, -12, 34], [48, 2, 24], [0, 10, 26]];
    for (const [cx, cy, s] of [[130, 100, 0.8], [420, 72, 1.0], [690, 128, 0.65]]) {
      ctx.fillStyle = rgb(255, 255, 255, 0.85);
      ctx.beginPath();
      for (const [dx, dy, r] of puffs) {
        ctx.moveTo(cx + dx * s + r * s, cy + dy * s);
        ctx.arc(cx + dx * s, cy + dy * s, r * s, 0, TAU);
      }
      ctx.fill();
    }
  }

  // The river, 60 pixels from y 420, with light streaks.
  function paintRiver(ctx, w, h) {
    const g = ctx.createLinearGradient(0, 9, 0, 59);
    g.addColorStop(0, rgb(84, 170, 184));
    g.addColorStop(1, rgb(18, 70, 112));
    ctx.fillStyle = g;
    ctx.beginPath();
    ctx.moveTo(0, h);
    for (let x = 0; x <= W; x += 4) ctx.lineTo(x, 9 + 1.5 * wave(x, 12, 0) + wave(x, 31, 1.2));
    ctx.lineTo(W, h);
    ctx.fill();
    ctx.strokeStyle = rgb(230, 250, 250);
    ctx.lineWidth = 1.5;
    ctx.beginPath();
    for (let x = 0; x <= W; x += 4) ctx.lineTo(x, 9.5 + 1.5 * wave(x, 12, 0) + wave(x, 31, 1.2));
    ctx.stroke();
    ctx.strokeStyle = rgb(220, 246, 246, 0.5);
    ctx.lineWidth = 1;
    for (let k = 0; k < 40; k++) {
      const x = (k * 97) % W, y = 16 + (k * 13) % 40;
      ctx.beginPath();
      ctx.moveTo(x, y);
      ctx.lineTo(x + 18 - y / 4, y);
      ctx.stroke();
    }
  }

  function paintWave(ctx, w, h) {
    const bell = (u, c, s) => Math.exp(-(((u - c) / s) ** 2));
    const crest = (x) => 31 - 26 * Math.max(bell(x / w, 0.36, 0.18), 0.5 * bell(x / w, 0.78, 0.11));
    const g = ctx.createLinearGradient(0, 5, 0, h);
    g.addColorStop(0, rgb(150, 214, 214));
    g.addColorStop(0.4, rgb(84, 170, 184));
    g.addColorStop(1, rgb(38, 112, 150, 0.3));
    ctx.fillStyle = g;
    ctx.beginPath();
    ctx.moveTo(0, h);
    for (let x = 0; x <= w; x += 2) ctx.lineTo(x, crest(x));
    ctx.lineTo(w, h);
    ctx.fill();
    ctx.strokeStyle = rgb(246, 252, 252);
    ctx.lineWidth = 2;
    ctx.beginPath();
    for (let x = 10; x <= w - 10; x += 2) ctx.lineTo(x, crest(x) + 1);
    ctx.stroke();
  }

  // Two frames side by side: frame 0 hangs left of its stem, frame 1 right.
  function paintLeaves(ctx, w, h, texture) {
    const leaf = (ox, sx, sy, tx, ty) => {
      const dx = tx - sx, dy = ty - sy, len = Math.hypot(dx, dy), nx = -dy / len, ny = dx / len;
      const g = ctx.createLinearGradient(ox + sx, sy, ox + tx, ty);
      g.addColorStop(0, rgb(46, 128, 44));
      g.addColorStop(1, rgb(132, 204, 74));
      ctx.fillStyle = g;
      ctx.beginPath();
      for (let i = 0; i <= 28; i++) {
        const side = i <= 14 ? 1 : -1, t = i <= 14 ? i / 14 : 1 - (i - 14) / 14;
        const wd = 5.2 * Math.pow(Math.sin(Math.PI * t), 0.8) * (side > 0 ? 1 : 0.85);
        ctx.lineTo(ox + sx + dx * t + nx * wd * side, sy + dy * t + ny * wd * side);
      }
      ctx.fill();
      ctx.strokeStyle = rgb(30, 92, 34, 0.8);
      ctx.lineWidth = 1.1;
      ctx.beginPath();
      ctx.moveTo(ox + sx, sy);
      ctx.lineTo(ox + sx + dx * 0.85, sy + dy * 0.85);
      ctx.stroke();
    };
    leaf(0, 18, 6, 2, 15);
    leaf(36, 7, 6, 24, 15);
    texture.add('0', 0, 0, 0, 36, 20);
    texture.add('1', 0, 36, 0, 36, 20);
  }

  // Two frames: riding (arms up) and flying (arms spread).
  function paintToy(ctx, w, h, texture) {
    const fur = rgb(168, 104, 56), dark = rgb(104, 60, 32), skin = rgb(244, 206, 164);
    const disc = (x, y, rx, ry, style) => {
      ctx.fillStyle = style;
      ctx.beginPath();
      ctx.ellipse(x, y, rx, ry, 0, 0, TAU);
      ctx.fill();
    };
    for (let f = 0; f < 2; f++) {
      const o = f * 44, flying = f === 1;
      ctx.strokeStyle = dark;
      ctx.lineWidth = 5;
      ctx.lineCap = 'round';
      ctx.beginPath();
      if (flying) {
        ctx.moveTo(o + 11, 27); ctx.lineTo(o + 3, 13); ctx.moveTo(o + 33, 27); ctx.lineTo(o + 41, 13);
      } else {
        ctx.moveTo(o + 10, 27); ctx.lineTo(o + 18, 6); ctx.moveTo(o + 34, 27); ctx.lineTo(o + 26, 6);
      }
      ctx.stroke();
      for (const ex of [8, 36]) {
        disc(o + ex, 18, 6, 6, dark);
        disc(o + ex, 18, 3.4, 3.4, skin);
      }
      const body = ctx.createRadialGradient(o + 18, 18, 0, o + 18, 18, 19);
      body.addColorStop(0, fur);
      body.addColorStop(1, dark);
      disc(o + 22, 24, 15, 15, body);
      disc(o + 22, 27, 10.5, 8.5, rgb(252, 224, 190));
      for (const ex of [18, 26]) {
        disc(o + ex, 22.5, flying ? 3.8 : 3.2, flying ? 4.4 : 3.8, '#fff');
        disc(o + ex + 0.5, 23, 2, 2.2, rgb(30, 22, 18));
      }
      for (const [hx, hy] of flying ? [[3, 13], [41, 13]] : [[19, 6], [25, 6]]) disc(o + hx, hy, 3.2, 3.2, skin);
      texture.add(String(f), 0, o, 0, 44, 44);
    }
  }

  function paintFlare(ctx, w, h) {
    const g = ctx.createRadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    g.addColorStop(0, rgb(255, 255, 255, 1));
    g.addColorStop(1, rgb(255, 255, 255, 0));
    ctx.fillStyle = g;
    ctx.fillRect(0, 0, w, h);
  }

  function paintPause(ctx, w, h) {
    ctx.fillStyle = rgb(255, 255, 255, 0.75);
    ctx.beginPath();
    ctx.arc(w / 2, h / 2, w / 2 - 1, 0, TAU);
    ctx.fill();
    ctx.fillStyle = rgb(40, 60, 90);
    ctx.fillRect(6, 5, 3, 10);
    ctx.fillRect(11, 5, 3, 10);
  }

  // --- the vines --------------------------------------------------------------------------
  const VINE_POINTS = 15, PART = 10, MAX_SWING = 150, SEGMENT = 16;
  const SWINGS = [18, 20, 22, 25, 30, 33, 35, 37, 40];
  const VINE_GAP = 275, VINE_TOP = 20, RIDE_POINT = 12;

  // A chain hanging from (hx, hy), bent sideways the more the further down, like ours.
  function chain(v) {
    const bend = Math.abs(v.swing);
    let py = VINE_TOP;
    for (let k = 0; k < VINE_POINTS; k++) {
      const along = k / VINE_POINTS, f = bend * along * along;
      v.xs[k] = v.x + (v.swing > 0 ? f : -f);
      py += PART + 10 - along * (f / 10);
      v.ys[k] = py;
    }
  }

  function swingStep(v) {
    v.time++;
    const t = Math.min(v.time / v.dur, 1);
    const swept = 2 * MAX_SWING * (1 - Math.cos(Math.PI * t)) / 2;
    v.swing = v.dir > 0 ? swept - MAX_SWING : MAX_SWING - swept;
    if (v.time >= v.dur) {
      v.time = 0;
      v.dir = -v.dir;
    }
  }

  // --- the scene --------------------------------------------------------------------------
  class Play extends Phaser.Scene {
    constructor() {
      super('play');
    }

    create() {
      canvasTexture(this, 'far', W, H, paintFar);
      canvasTexture(this, 'canopy', W, 50, paintCanopy);
      canvasTexture(this, 'trees', W, H - 330, paintTrees);
      canvasTexture(this, 'clouds', W, 180, paintClouds);
      canvasTexture(this, 'river', W, 60, paintRiver);
      canvasTexture(this, 'wave', 150, 34, paintWave);
      canvasTexture(this, 'leaf', 72, 20, paintLeaves);
      canvasTexture(this, 'toy', 88, 44, paintToy);
      canvasTexture(this, 'flare', 16, 16, paintFlare);
      canvasTexture(this, 'pause', 20, 20, paintPause);
      canvasTexture(this, 'segment', SEGMENT, 4, (ctx, w, h) => {
        ctx.fillStyle = rgb(255, 160, 32);
        ctx.fillRect(0, 0, w, h);
      });

      // Each layer with its share of the scroll.
      this.layers = [
        [this.add.tileSprite(0, 0, W, H, 'far').setOrigin(0, 0), 1 / 6],
        [this.add.tileSprite(0, 0, W, 180, 'clouds').setOrigin(0, 0).setAlpha(0.9), 1 / 12],
        [this.add.tileSprite(0, 330, W, H - 330, 'trees').setOrigin(0, 0), 1],
        [this.add.tileSprite(0, 0, W, 50, 'canopy').setOrigin(0, 0), 1],
        [this.add.tileSprite(0, 420, W, 60, 'river').setOrigin(0, 0).setAlpha(0.9), 1 / 6],
      ];
      this.waves = [];
      for (let i = 0; i < 8; i++) {
        for (const [x0, y] of [[-150, 410], [-80, 446]]) {
          const img = this.add.image(x0 + i * 140, y, 'wave').setOrigin(0, 0);
          this.waves.push({ img, phase: random() * TAU });
        }
      }

      this.vines = [];
      for (let i = 0; i < 6; i++) {
        const v = {
          x: 100 + i * VINE_GAP * 0.75, swing: 0, time: Math.floor(random() * 18), dir: i % 2 ? 1 : -1,
          dur: SWINGS[Math.floor(random() * SWINGS.length)],
          xs: new Float64Array(VINE_POINTS), ys: new Float64Array(VINE_POINTS),
          segments: [], leaves: [],
        };
        for (let k = 1; k < VINE_POINTS; k++) {
          v.segments.push(this.add.image(0, 0, 'segment').setOrigin(0, 0.5));
          v.leaves.push(this.add.image(0, 0, 'leaf', String(k % 2 === 1 ? 0 : 1)).setOrigin(0.5, 0.3));
        }
        this.vines.push(v);
      }

      this.flares = this.add.particles(0, 0, 'flare', {
        emitting: false, lifespan: 400, speed: { min: 4, max: 20 },
        scale: { start: 0.9, end: 0.45 }, alpha: { start: 1, end: 0 }, blendMode: 'ADD',
      });
      this.toy = this.add.image(0, 0, 'toy', '0');
      this.toyState = { vine: 0, flying: false, t: 0, vx: 0, vy: 0 };
      this.score = 0;
      this.scoreText = this.add.text(16, 36, '', {
        fontFamily: 'DejaVu Sans, sans-serif', fontSize: '26px', fontStyle: 'bold',
        color: '#ffe030', stroke: '#1c3cc0', strokeThickness: 4,
      });
      this.add.image(42, 458, 'pause');
      this.owed = 0;
      for (const v of this.vines) chain(v);
      window.peer.renderer = this.game.renderer.type === Phaser.WEBGL ? 'webgl' : 'canvas';
      this.game.events.on('postrender', () => framesDrawn++);
      window.peer.ready = true;
    }

    // Fixed logic frames of 1/30 s, whatever the display's rate.
    update(time, delta) {
      this.owed += Math.min(delta, 250);
      while (this.owed >= STEP - 2) {
        this.owed -= STEP;
        this.logic();
        framesRun++;
      }
      this.place();
    }

    logic() {
      const scroll = 2;
      for (const [layer, speed] of this.layers) layer.tilePositionX += scroll * speed;
      for (const w of this.waves) {
        w.img.x -= 1;
        if (w.img.x < -160) w.img.x += 8 * 140;
        w.phase += 0.15;
      }
      for (const v of this.vines) {
        swingStep(v);
        v.x -= scroll;
        if (v.x < -150) v.x += this.vines.length * VINE_GAP * 0.75;
        chain(v);
      }
      // The toy rides a vine for a second, then flies to the next, scoring as it lands.
      const s = this.toyState, v = this.vines[s.vine];
      s.t++;
      if (!s.flying) {
        this.toy.x = v.xs[RIDE_POINT];
        this.toy.y = v.ys[RIDE_POINT];
        this.toy.angle = v.swing / 4;
        if (s.t >= 30) {
          s.flying = true;
          s.t = 0;
          s.vine = (s.vine + 1) % this.vines.length;
        }
      } else {
        const to = this.vines[s.vine], f = s.t / 15;
        this.toy.x += (to.xs[RIDE_POINT] - this.toy.x) * f;
        this.toy.y += (to.ys[RIDE_POINT] - 60 * Math.sin(Math.PI * f) - this.toy.y) * f;
        this.toy.angle += 12;
        if (s.t >= 15) {
          s.flying = false;
          s.t = 0;
          this.score++;
          this.scoreText.setText('Score :' + this.score);
        }
      }
      this.toy.setFrame(s.flying ? '1' : '0');
      this.flares.emitParticleAt(this.toy.x, this.toy.y, 1);
    }

    // The sprites where the logic put them: segments between chain points, leaves on them,
    // the waves' jello pulse.
    place() {
      for (const v of this.vines) {
        for (let k = 1; k < VINE_POINTS; k++) {
          const x0 = v.xs[k - 1], y0 = v.ys[k - 1], dx = v.xs[k] - x0, dy = v.ys[k] - y0;
          const seg = v.segments[k - 1];
          seg.setPosition(x0, y0);
          seg.rotation = Math.atan2(dy, dx);
          seg.scaleX = Math.hypot(dx, dy) / SEGMENT;
          v.leaves[k - 1].setPosition(v.xs[k] + (k % 2 === 1 ? -8 : 11), v.ys[k]);
        }
      }
      for (const w of this.waves) {
        const p = 0.15 * Math.sin(w.phase);
        w.img.setScale(1 + p, 1 - p);
      }
    }
  }

  // The engine's own clock, held to 30 drawn frames a second; a little over 30, so that two
  // frames of a 60 Hz display always reach it despite their jitter.
  try {
    new Phaser.Game({
      type: wantsGl ? Phaser.WEBGL : Phaser.CANVAS,
      width: W,
      height: H,
      backgroundColor: '#000000',
      banner: false,
      audio: { noAudio: true },
      fps: { limit: FPS + 2 },
      render: { antialias: true, powerPreference: 'high-performance' },
      scene: Play,
    });
  } catch (e) {
    window.peer.error = String(e && e.message || e);
  }
})();
