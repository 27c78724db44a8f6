// The functions web_bridge.h declares, as a JavaScript library of the module. Each hands on
// to the fonts (TF, web_fonts.js), the canvas 2D executor (TC, web_canvas.js, which the page
// loads only where it draws through canvas 2D: the drawing calls reach it only then), the GPU
// canvas's text (TR, web_text_raster.js) or the services (TS, web_services.js); texts cross
// through TT (web_text.js).

mergeInto(LibraryManager.library, {
  tandrel_js_flush: function(p, count, text, textLen, roomW, roomH) {
    TC.run(p, count, text, textLen, roomW, roomH);
  },
  tandrel_js_upload: function(id, f, p, w, h, opaque) {
    TC.upload(id, f, p, w, h, opaque !== 0);
  },
  tandrel_js_define_font: function(font, bold, size) {
    TF.defineFont(font, bold, size);
  },
  tandrel_js_measure: function(font, p, len) {
    return TF.measure(font, p, len);
  },
  tandrel_js_line_height: function(font) {
    return TF.metricsOf(font).height;
  },
  tandrel_js_lost_surface: function() {
    return TC.lost.length ? TC.lost.shift() : 0;
  },

  tandrel_js_text_draw: function(font, p, len, scale, largest, box) {
    return TR.draw(font, p, len, scale, largest, box);
  },
  tandrel_js_text_pixels: function(out) {
    TR.pixels(out);
  },

  tandrel_js_gl_target__deps: ['$specialHTMLTargets'],
  tandrel_js_gl_target: function() {
    specialHTMLTargets['!canvas'] = Module['canvas'];
  },
  tandrel_js_gl_abandon__deps: ['$specialHTMLTargets'],
  tandrel_js_gl_abandon: function() {
    const old = Module['canvas'];
    const fresh = old.cloneNode(false);
    if (old.parentNode) old.parentNode.replaceChild(fresh, old);
    Module['canvas'] = fresh;
    specialHTMLTargets['!canvas'] = fresh;
  },

  tandrel_js_audio_running: function() {
    return TS.running() ? 1 : 0;
  },
  tandrel_js_sound_wait: function(id, owner) {
    TS.waiting.set(id, owner);
  },
  tandrel_js_sound_upload: function(id, p, count, rate) {
    TS.upload(id, p, count, rate);
  },
  tandrel_js_sound_play: function(id, priority, loop) {
    TS.play(id, priority, loop);
  },
  tandrel_js_sound_stop: function(id) {
    TS.stop(id);
  },
  tandrel_js_sound_stop_all: function() {
    TS.stopAll();
  },
  tandrel_js_sound_playing: function(id) {
    return TS.playing(id) ? 1 : 0;
  },

  tandrel_js_vibrate: function(ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  },

  tandrel_js_storage_load__deps: ['malloc'],
  tandrel_js_storage_load: function(key, largest, length) {
    const text = TS.load(TT.read(key));
    HEAP32[length >> 2] = 0;
    if (text === null) return 0;
    // A UTF-16 unit is at least one UTF-8 byte: the cheap test first.
    const bytes = text.length > largest ? null : TT.bytes(text);
    const p = bytes && bytes.length <= largest ? TT.copy(bytes) : 0;
    if (!p) {
      HEAP32[length >> 2] = -1;
      return 0;
    }
    HEAP32[length >> 2] = bytes.length;
    return p;
  },
  tandrel_js_storage_save: function(key, text, length) {
    TS.save(TT.read(key), TT.read(text, length));
  },
  tandrel_js_storage_set_aside: function(key, aside) {
    return TS.setAside(TT.read(key), TT.read(aside)) ? 1 : 0;
  },
  tandrel_js_storage_keeps: function() {
    try {
      window.localStorage.setItem('tandrel/.probe', '1');
      window.localStorage.removeItem('tandrel/.probe');
      return 1;
    } catch (e) {
      return 0;
    }
  },

  tandrel_js_dialog_request: function(id, number, prompt, initial) {
    TS.dialogs.push({id: id, number: number !== 0, prompt: TT.read(prompt),
      initial: TT.read(initial)});
  },

  tandrel_js_os_paused: function() {
    return Module['osPaused'] ? 1 : 0;
  },
  tandrel_js_online: function() {
    return navigator.onLine === false ? 0 : 1;
  },
  tandrel_js_open_url: function(url) {
    TS.open(TT.read(url));
  },
});
