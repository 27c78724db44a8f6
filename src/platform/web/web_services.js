// The page half of the web services: Web Audio, localStorage, vibration, the prompt dialog
// and links. Included in the module before the compiled code; the page drives the parts that
// need its events through the Module functions at the end.

var TS = {
  // --- sound ------------------------------------------------------------------------------
  audio: null, // the AudioContext, made suspended before the first touch (prepare)
  master: null,
  buffers: new Map(), // sound id -> AudioBuffer
  voices: [], // {id, node, priority}
  waiting: new Map(), // looped sounds asked for before audio was unlocked -> their WebSound
  unlocked: false,
  maxVoices: 16,

  context() {
    if (!TS.audio) {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return null;
      TS.audio = new Ctx();
      TS.master = TS.audio.createGain();
      TS.master.connect(TS.audio.destination);
    }
    return TS.audio;
  },

  // Made ahead of the first touch, which then only resumes it. Making it is the slow part of
  // starting audio: 50 to 90 ms in one task the first time in a browser, which starts its
  // audio output then. Asking for the media devices does that part without holding up the
  // page (the context then takes a few ms): that is asked while the module loads, and the
  // page makes the context after its first frame, in idle time (prepare). Where the page may
  // not ask (an insecure address), the context is made while the module loads, in a task of
  // its own. It starts suspended, as browsers keep it until a gesture.
  devices: null, // the media devices' answer, or null where there is none to wait for
  warm() {
    const devices = navigator.mediaDevices;
    if (devices && devices.enumerateDevices) TS.devices = devices.enumerateDevices().catch(() => {});
    else setTimeout(() => TS.context(), 0);
  },
  prepare() {
    const idle = (fn) => (window.requestIdleCallback ? requestIdleCallback(fn, {timeout: 1000}) : setTimeout(fn, 50));
    if (TS.devices) TS.devices.then(() => idle(() => TS.context()));
  },

  running() {
    return !!(TS.unlocked && TS.audio && TS.audio.state === 'running');
  },

  upload(id, p, count, rate) {
    const ctx = TS.context();
    if (!ctx) return;
    const buffer = ctx.createBuffer(1, count, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(p >> 2, (p >> 2) + count));
    TS.buffers.set(id, buffer);
  },

  play(id, priority, loop) {
    const buffer = TS.buffers.get(id);
    if (!buffer) return;
    if (TS.voices.length >= TS.maxVoices) {
      let low = 0;
      for (let k = 1; k < TS.voices.length; k++) {
        if (TS.voices[k].priority < TS.voices[low].priority) low = k;
      }
      if (TS.voices[low].priority > priority) return;
      TS.end(TS.voices[low]);
    }
    const node = TS.audio.createBufferSource();
    node.buffer = buffer;
    node.loop = !!loop;
    node.connect(TS.master);
    const voice = {id: id, node: node, priority: priority};
    node.onended = () => TS.forget(voice);
    TS.voices.push(voice);
    node.start();
  },

  end(voice) {
    try {
      voice.node.onended = null;
      voice.node.stop();
      voice.node.disconnect();
    } catch (e) {
      // already stopped
    }
    TS.forget(voice);
  },

  forget(voice) {
    const k = TS.voices.indexOf(voice);
    if (k >= 0) TS.voices.splice(k, 1);
  },

  stop(id) {
    TS.waiting.delete(id);
    TS.voices.filter((v) => v.id === id).forEach(TS.end);
  },

  stopAll() {
    TS.waiting.clear();
    TS.voices.slice().forEach(TS.end);
  },

  playing(id) {
    return TS.waiting.has(id) || TS.voices.some((v) => v.id === id);
  },

  // Browsers start audio only from a touch, click or key; the page calls this from each.
  unlock() {
    const ctx = TS.context();
    if (!ctx || (TS.unlocked && ctx.state === 'running')) return;
    TS.unlocked = true;
    // The loops asked for before now start through the sound service that asked, which
    // synthesises and uploads them first.
    const start = () => {
      const loops = Array.from(TS.waiting);
      TS.waiting.clear();
      loops.forEach(([id, owner]) => Module['_tandrel_sound_loop'](owner, id));
    };
    if (ctx.state === 'running') start();
    else ctx.resume().then(start, () => {});
  },

  // A hidden page is silent; audio comes back with it.
  setHidden(hidden) {
    if (!TS.audio || !TS.unlocked) return;
    if (hidden) TS.audio.suspend().catch(() => {});
    else TS.audio.resume().catch(() => {});
  },

  // --- settings -----------------------------------------------------------------------------
  // Storage that throws (private mode, disabled cookies, quota) reads as nothing.
  load(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  },

  save(key, text) {
    try {
      window.localStorage.setItem(key, text);
    } catch (e) {
      // the write is dropped, as on a full disk
    }
  },

  // A text too large to copy within the quota is moved by removing it first, and put back
  // if it still does not fit.
  setAside(key, aside) {
    let text = null;
    try {
      const s = window.localStorage;
      text = s.getItem(key);
      if (text === null) return true;
      s.removeItem(aside);
      try {
        s.setItem(aside, text);
      } catch (e) {
        s.removeItem(key);
        s.setItem(aside, text);
      }
      s.removeItem(key);
      return true;
    } catch (e) {
      try {
        if (text !== null && window.localStorage.getItem(key) === null)
          window.localStorage.setItem(key, text);
      } catch (e2) {
        // storage refuses everything: nothing more to keep
      }
      return false;
    }
  },

  // --- text dialog ----------------------------------------------------------------------------
  dialogs: [], // {id, number, prompt, initial} waiting for the page to show them

  // --- links ----------------------------------------------------------------------------------
  // Only web addresses open; anything else (javascript:, data:) is dropped.
  open(url) {
    if (!/^https?:\/\//i.test(url)) return;
    window.open(url, '_blank', 'noopener');
  },
};

// Workers have no audio.
if (typeof window !== 'undefined') TS.warm();

Module['tandrelPrepareAudio'] = () => TS.prepare();
Module['tandrelUnlockAudio'] = () => TS.unlock();
Module['tandrelSetHidden'] = (hidden) => TS.setHidden(hidden);
Module['tandrelAudioState'] = () => ({
  unlocked: TS.unlocked,
  state: TS.audio ? TS.audio.state : 'none',
  playing: TS.voices.map((v) => v.id).concat(Array.from(TS.waiting.keys())),
});
Module['tandrelTakeDialogs'] = () => TS.dialogs.splice(0, TS.dialogs.length);
