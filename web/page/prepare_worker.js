// Paints the game's pictures and synthesises its sounds off the page's main thread, with the
// same module as the page (the worker's name: the game's or the kit's), and posts each to the
// page as it is done, in the game's order.
'use strict';

// The module's script and code come from the browser's cache, where the page's fetches left
// them a moment before: their names are their contents' (the build names them so), so even a
// copy the host gave no validators is right, and none is downloaded twice.
// The name is the module's, then ':gpu' when the page draws through the GPU canvas, which
// takes the bank's pixels and needs no images' bytes.
const kit = self.name.split(':')[0] === 'tandrel-kit';
const images = !self.name.endsWith(':gpu');
const script = kit ? 'tandrel-kit.js' : 'tandrel.js';
const code = kit ? 'tandrel-kit.wasm' : 'tandrel.wasm';
const cached = (name) => fetch(name, {cache: 'force-cache', credentials: 'same-origin'})
  .then((r) => (r.ok ? r : Promise.reject(new Error(name + ': ' + r.status))));

function loadScript() {
  return cached(script).then((r) => r.text()).then((text) => {
    const url = URL.createObjectURL(new Blob([text], {type: 'text/javascript'}));
    try {
      importScripts(url);
    } finally {
      URL.revokeObjectURL(url);
    }
  }).catch(() => importScripts(script)); // a host whose policy refuses blob: scripts
}

function instantiateWasm(imports, done) {
  const response = cached(code);
  const compiled = WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(response, imports) :
    response.then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.instantiate(bytes, imports));
  compiled.then((r) => done(r.instance, r.module), () => postMessage({kind: 'failed'}));
  return {};
}

let module = null;
let pictures = 0, sounds = 0;
const done = new Set(); // 'p' + id, 's' + id

function make(key) {
  if (done.has(key)) return;
  done.add(key);
  const id = Number(key.slice(1));
  if (key[0] === 'p') {
    const p = module._tandrel_worker_paint(id);
    if (!p) return;
    const n = module._tandrel_worker_size();
    const data = module.HEAPU32.slice(p >> 2, (p >> 2) + n);
    const message = {kind: 'picture', id: id, data: data,
      width: module._tandrel_worker_width(), height: module._tandrel_worker_height()};
    if (!images) {
      postMessage(message, [data.buffer]);
      return;
    }
    const {rgba, opaque} = straight(data);
    message.rgba = rgba;
    message.opaque = opaque;
    postMessage(message, [data.buffer, rgba.buffer]);
  } else {
    const p = module._tandrel_worker_synthesise(id);
    if (!p) return;
    const n = module._tandrel_worker_samples(id);
    const data = module.HEAPF32.slice(p >> 2, (p >> 2) + n);
    postMessage({kind: 'sound', id: id, rate: module._tandrel_worker_rate(id), data: data}, [data.buffer]);
  }
}

// Premultiplied 0xAARRGGBB to the straight RGBA bytes of ImageData, so the page can make its
// images without converting on its own thread.
function straight(pixels) {
  const rgba = new Uint8ClampedArray(pixels.length * 4);
  let opaque = true;
  for (let k = 0, o = 0; k < pixels.length; k++, o += 4) {
    const p = pixels[k], a = p >>> 24;
    let r = (p >>> 16) & 255, g = (p >>> 8) & 255, b = p & 255;
    if (a !== 0 && a !== 255) {
      r = Math.min(255, Math.floor((r * 255 + (a >> 1)) / a));
      g = Math.min(255, Math.floor((g * 255 + (a >> 1)) / a));
      b = Math.min(255, Math.floor((b * 255 + (a >> 1)) / a));
    }
    if (a !== 255) opaque = false;
    rgba[o] = r;
    rgba[o + 1] = g;
    rgba[o + 2] = b;
    rgba[o + 3] = a;
  }
  return {rgba: rgba, opaque: opaque};
}

function nextInOrder() {
  for (let id = 0; id < pictures; id++) if (!done.has('p' + id)) return 'p' + id;
  for (let id = 0; id < sounds; id++) if (!done.has('s' + id)) return 's' + id;
  return null;
}

loadScript().then(() => createTandrel({instantiateWasm: instantiateWasm})).then((m) => {
  module = m;
  pictures = m._tandrel_worker_init();
  sounds = m._tandrel_worker_sound_count();
  for (let key = nextInOrder(); key !== null; key = nextInOrder()) make(key);
  postMessage({kind: 'done'});
}, () => postMessage({kind: 'failed'}));
