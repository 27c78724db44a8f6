// Texts with outlines and shadows kept as images (the canvas's decoratedText): the copies are
// drawn once into a canvas of their own at the target's pixel density and reused while the
// text, font, colours, scales, opacity and decoration stay the same. Also the gradients,
// made once for their colours and geometry. Loaded after web_canvas.js, in its script.

TC.textImages = new Map(); // key -> {canvas, left, top}: the anchor's place in the image
TC.textSeen = new Map(); // key -> the frame it was last drawn in without an image
TC.gradients = new Map(); // key -> CanvasGradient

// The most recently used are kept; a long run of new texts only costs their first drawing.
TC.remember = function (map, key, value, limit) {
  if (map.size >= limit) map.delete(map.keys().next().value);
  map.set(key, value);
  return value;
};

TC.linear = function (c, x0, y0, x1, y1, from, to) {
  const key = x0 + ',' + y0 + ',' + x1 + ',' + y1 + ',' + from + ',' + to;
  let g = TC.gradients.get(key);
  if (!g) {
    g = c.createLinearGradient(x0, y0, x1, y1);
    g.addColorStop(0, TC.css(from));
    g.addColorStop(1, TC.css(to));
    TC.remember(TC.gradients, key, g, 512);
  }
  return g;
};

TC.radial = function (c, centre, edge) {
  const key = 'r' + centre + ',' + edge;
  let g = TC.gradients.get(key);
  if (!g) {
    g = c.createRadialGradient(0, 0, 0, 0, 0, 1);
    g.addColorStop(0, TC.css(centre));
    g.addColorStop(1, TC.css(edge));
    TC.remember(TC.gradients, key, g, 512);
  }
  return g;
};

// H[i...]: x, y, font, halign, valign, xscale, yscale, colour, alpha, lines, outline colour,
// outlines, shadows (web_commands.h). A text becomes an image the second frame in a row it is
// drawn the same: one that changes every frame (a pulse, a fade) is drawn copy by copy.
TC.decoratedText = function (c, H, i, lines, line) {
  const n = H[i + 10];
  const sx = TC.targetScale, sy = TC.targetScaleY;
  const parts = lines.slice(line, line + n);
  const key = [H[i + 3], H[i + 4], H[i + 5], H[i + 6], H[i + 7], H[i + 8], H[i + 9], H[i + 11],
    H[i + 12], H[i + 13], sx, sy, parts.join('\n')].join(',');
  let img = TC.textImages.get(key);
  if (img) {
    TC.textImages.delete(key);
    TC.textImages.set(key, img);
  } else if (TC.textSeen.get(key) === TC.frames - 1) {
    img = TC.remember(TC.textImages, key, TC.textImage(H, i, parts, sx, sy), 256);
    TC.settle(img);
  } else {
    TC.remember(TC.textSeen, key, TC.frames, 256);
    c.save();
    TC.textCopies(c, H, i, parts, H[i + 1] * sx, H[i + 2] * sy, sx, sy);
    c.restore();
    return;
  }
  c.save();
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.globalAlpha = 1;
  c.drawImage(img.canvas, Math.round(H[i + 1] * sx) - img.left, Math.round(H[i + 2] * sy) - img.top);
  c.restore();
};

// Box of the text's copies: left0 and top0 of its lines around the anchor, room units.
TC.textBox = function (H, i, parts) {
  const font = H[i + 3], halign = H[i + 4], valign = H[i + 5];
  const m = TF.metricsOf(font);
  let w = 0;
  for (const s of parts) w = Math.max(w, TF.measureString(font, s));
  const total = m.height * parts.length;
  return {w: w, total: total, left0: halign === 1 ? -w / 2 : halign === 2 ? -w : 0,
    top0: valign === 1 ? -total / 2 : valign === 2 ? -total : 0};
};

// Draws the copies, then the text, with the anchor at device pixel (ox, oy) of g.
TC.textCopies = function (g, H, i, parts, ox, oy, sx, sy) {
  const font = H[i + 3], halign = H[i + 4], valign = H[i + 5], xs = H[i + 6], ys = H[i + 7];
  const outlines = H[i + 12], shadows = H[i + 13];
  const m = TF.metricsOf(font);
  const total = m.height * parts.length;
  const top0 = valign === 1 ? -total / 2 : valign === 2 ? -total : 0;
  g.font = TF.fonts[font];
  g.textAlign = halign === 1 ? 'center' : halign === 2 ? 'right' : 'left';
  g.textBaseline = 'alphabetic';
  g.globalAlpha = H[i + 9];
  const copy = (dx, dy) => {
    g.setTransform(sx * xs, 0, 0, sy * ys, ox + dx * sx, oy + dy * sy);
    for (let k = 0; k < parts.length; k++) {
      if (parts[k]) g.fillText(parts[k], 0, top0 + m.height * k + m.ascent);
    }
  };
  g.fillStyle = TC.css(H[i + 11]);
  const around = [0, -1, 0, 1, 1, 0, -1, 0, 1, 1, -1, -1, 1, -1, -1, 1];
  for (let d = 1; d <= outlines; d++) {
    for (let k = 0; k < around.length; k += 2) copy(around[k] * d, around[k + 1] * d);
  }
  for (let d = 1; d <= shadows; d++) copy(d, d);
  g.fillStyle = TC.css(H[i + 8]);
  copy(0, 0);
};

TC.textImage = function (H, i, parts, sx, sy) {
  const xs = H[i + 6], ys = H[i + 7], outlines = H[i + 12], shadows = H[i + 13];
  const box = TC.textBox(H, i, parts);
  // The box of every copy in device pixels around the anchor, with room for glyphs that
  // reach past their advance or the font's box.
  const grow = 4;
  const l = Math.floor(((box.left0 - grow) * xs - outlines) * sx);
  const r = Math.ceil(((box.left0 + box.w + grow) * xs + outlines + shadows) * sx);
  const t = Math.floor(((box.top0 - grow) * ys - outlines) * sy);
  const b = Math.ceil(((box.top0 + box.total + grow) * ys + outlines + shadows) * sy);
  const canvas = TC.canvas(r - l, b - t);
  TC.textCopies(canvas.getContext('2d'), H, i, parts, -l, -t, sx, sy);
  return {canvas: canvas, left: -l, top: -t};
};
