// Lines of text for the GPU canvas's atlas (web_text_raster.cpp): drawn in white with the
// fonts and metrics the canvas 2D path lays texts out by (TF, web_fonts.js), on a 2D canvas of
// their own (an OffscreenCanvas where there is one), and copied premultiplied into linear
// memory. Included in the module after web_fonts.js.

var TR = {
  ctx: null,
  w: 0, // the line last drawn, in pixels
  h: 0,

  // A canvas whose pixels are read back: kept in memory, not on the GPU. An OffscreenCanvas
  // serves only when it has the page's web fonts (it does on the main thread where there is
  // one at all); otherwise an element does.
  context(w, h) {
    let c = TR.ctx;
    if (!c) {
      const probe = (g) => {
        g.font = TF.fonts[0];
        return g.measureText('Tandrel Hg').width;
      };
      if (typeof OffscreenCanvas === 'function') {
        c = new OffscreenCanvas(w, h).getContext('2d', {willReadFrequently: true});
        if (c && probe(c) !== TF.measureString(0, 'Tandrel Hg')) c = null;
      }
      if (!c) c = TF.canvas(w, h).getContext('2d', {willReadFrequently: true});
      TR.ctx = c;
    }
    const canvas = c.canvas;
    if (canvas.width < w || canvas.height < h) {
      canvas.width = Math.max(canvas.width, w);
      canvas.height = Math.max(canvas.height, h);
    }
    return c;
  },

  // Room beyond the line's box for glyphs that reach past their advance or the font's box.
  pad(scale) {
    return Math.ceil(2 * scale) + 1;
  },

  draw(font, p, len, scale, largest, box) {
    const s = TT.read(p, len);
    const m = TF.metricsOf(font);
    const width = TF.measureString(font, s);
    const pad = TR.pad(scale);
    const room = largest - 2 * pad;
    let k = scale;
    if (width * k > room) k = room / width;
    if (m.height * k > room) k = room / m.height;
    if (!(k > 0) || !s) return 0;
    const w = Math.ceil(width * k) + 2 * pad, h = Math.ceil(m.height * k) + 2 * pad;
    const c = TR.context(w, h);
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.clearRect(0, 0, w, h);
    c.setTransform(k, 0, 0, k, pad, pad);
    c.font = TF.fonts[font];
    c.textAlign = 'left';
    c.textBaseline = 'alphabetic';
    c.fillStyle = '#fff';
    c.fillText(s, 0, m.ascent);
    TR.w = w;
    TR.h = h;
    const b = box >> 3;
    HEAPF64[b] = w;
    HEAPF64[b + 1] = h;
    HEAPF64[b + 2] = pad;
    HEAPF64[b + 3] = pad;
    HEAPF64[b + 4] = k;
    return 1;
  },

  // ImageData is straight alpha; the atlas is premultiplied.
  pixels(out) {
    const d = TR.ctx.getImageData(0, 0, TR.w, TR.h).data;
    const o = HEAPU8;
    for (let k = 0, n = d.length; k < n; k += 4) {
      const a = d[k + 3];
      o[out + k] = (d[k] * a + 127) / 255;
      o[out + k + 1] = (d[k + 1] * a + 127) / 255;
      o[out + k + 2] = (d[k + 2] * a + 127) / 255;
      o[out + k + 3] = a;
    }
  },
};
