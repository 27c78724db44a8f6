// The game's fonts as the page's web fonts (web_fonts.cpp): their CSS, their metrics and line
// widths, measured by the browser's text engine. Both renderers lay texts out by these: the
// GPU canvas's text raster (web_text_raster.js) and the canvas 2D executor (web_canvas.js).
// Included in the module before the compiled code.

var TF = {
  fonts: [], // per font: its CSS font, given by the C++ side's table
  sizes: [],
  metrics: [], // per font: {ascent, height}
  measureCtx: null,

  canvas(w, h) {
    const c = document.createElement('canvas');
    c.width = Math.max(1, w);
    c.height = Math.max(1, h);
    return c;
  },

  defineFont(font, bold, size) {
    TF.fonts[font] = (bold ? 'bold ' : '') + size + 'px TandrelSans, sans-serif';
    TF.sizes[font] = size;
    TF.metrics[font] = undefined;
  },

  metricsOf(font) {
    let m = TF.metrics[font];
    if (!m) {
      const c = TF.context();
      c.font = TF.fonts[font];
      const t = c.measureText('Hg');
      const size = TF.sizes[font];
      // DejaVu Sans: ascent 0.928 em, descent 0.236 em, where the browser cannot say.
      const ascent = t.fontBoundingBoxAscent || 0.928 * size;
      const descent = t.fontBoundingBoxDescent || 0.236 * size;
      m = {ascent: ascent, height: ascent + descent};
      TF.metrics[font] = m;
    }
    return m;
  },

  context() {
    if (!TF.measureCtx) TF.measureCtx = TF.canvas(1, 1).getContext('2d');
    return TF.measureCtx;
  },

  measure(font, p, len) {
    return TF.measureString(font, TT.read(p, len));
  },

  measureString(font, s) {
    const c = TF.context();
    c.font = TF.fonts[font];
    return c.measureText(s).width;
  },
};

// For the canvas 2D executor, which the page loads where it draws through canvas 2D.
Module['tandrelFonts'] = TF;
