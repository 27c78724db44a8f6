// Text between the page and the module: UTF-16 strings on the page, UTF-8 bytes in linear
// memory. Every crossing (settings, paste, typed text, prompts and their answers, links, the
// test hook) goes through here, so that an unpaired surrogate or a broken byte sequence
// becomes U+FFFD on its own and never takes its neighbour with it, which is exactly what
// TextEncoder and TextDecoder do. (Emscripten's own helpers pair a high surrogate with
// whatever unit follows it: a line break after one vanished from the settings.)

var TT = {
  encoder: new TextEncoder(),
  decoder: new TextDecoder(), // not fatal: each invalid sequence reads as U+FFFD

  // The `length` bytes at p, or without a length those up to the first NUL.
  read(p, length) {
    if (!p) return '';
    let end = p;
    if (length === undefined) while (HEAPU8[end]) end++;
    else end += length;
    return TT.decoder.decode(HEAPU8.subarray(p, end));
  },

  bytes(s) {
    return TT.encoder.encode(s);
  },

  // The bytes as a NUL-terminated copy in linear memory, which the caller frees; 0 when
  // memory runs out.
  copy(bytes) {
    const p = _malloc(bytes.length + 1);
    if (!p) return 0;
    HEAPU8.set(bytes, p);
    HEAPU8[p + bytes.length] = 0;
    return p;
  },

  // Calls fn with the string as NUL-terminated UTF-8 in linear memory, valid during the call.
  withString(s, fn) {
    const p = TT.copy(TT.bytes(s));
    if (!p) return;
    try {
      fn(p);
    } finally {
      _free(p);
    }
  },
};

// For the page, which has no conversions of its own.
Module['tandrelWithString'] = (s, fn) => TT.withString(s, fn);
Module['tandrelString'] = (p, length) => TT.read(p, length);
