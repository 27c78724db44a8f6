// Background layers: a layer's picture repeated sideways is drawn from one strip of two tiles,
// made once per picture frame, so a scrolling layer is one draw whatever its offset; an opaque
// layer over the whole target makes the clear before it needless. Loaded after
// web_canvas.js, in its script.

TC.strips = new Map(); // "id:frame" -> {canvas, w, h, opaque}

TC.strip = function (id, f) {
  const key = id + ':' + f;
  let s = TC.strips.get(key);
  if (s) return s;
  const img = TC.frame(id, f);
  if (!img) return null;
  const canvas = TC.canvas(img.w * 2, img.h);
  const g = canvas.getContext('2d');
  g.drawImage(img.canvas, 0, 0);
  g.drawImage(img.canvas, img.w, 0);
  s = {canvas: canvas, w: img.w, h: img.h, opaque: !!img.opaque};
  TC.strips.set(key, s);
  TC.settle(s);
  return s;
};

// H[i...]: id, frame, left, top, tiles, alpha (web_commands.h).
TC.tiled = function (c, H, i) {
  const s = TC.strip(H[i + 1], H[i + 2]);
  if (!s) return;
  const w = s.w * H[i + 5];
  c.globalAlpha = H[i + 6];
  c.drawImage(s.canvas, 0, 0, w, s.h, H[i + 3], H[i + 4], w, s.h);
};

// Whether the command at j is an opaque layer drawn normally over the whole target.
TC.covers = function (H, j) {
  if (H[j] !== 18 || H[j + 6] < 1 || TC.blendOp !== 'source-over') return false;
  const s = TC.strip(H[j + 1], H[j + 2]);
  const left = H[j + 3], top = H[j + 4];
  return !!s && s.opaque && left <= 0 && top <= 0 && left + s.w * H[j + 5] >= TC.targetW &&
    top + s.h >= TC.targetH;
};

// Makes a picture's strip ahead of the first frame that draws it as a layer (the page calls it
// in idle time once the picture is on the page): the first frame of a room is busy enough.
TC.M['tandrelPrepareStrip'] = (id) => {
  TC.strip(id, 0);
};
