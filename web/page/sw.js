// Keeps the game in a cache so it installs and plays with no network. The build stamps the
// cache name and the file lists below; a new build replaces the old cache.
const CACHE = 'tandrel-BUILD_STAMP';
// Fetched at install: everything else the game needs, by the addresses the page fetched them
// at. The build names each of these files by its content, so what the browser's cache holds
// under such a name is right however old: the install takes them from it, as the page fetched
// them a moment before, even from a host that sends no validators.
const FILES = BUILD_FILES;
// The page, under its folder's address (which index.html also names), and the hash of this
// build's page: the cached copy is taken only if it is this build's, so a new worker never
// keeps an old page.
const PAGE = new URL('./', self.location).href;
const PAGE_HASH = 'BUILD_PAGE';
// Cached when first fetched: the kit's module, which only the kit gallery and the test room
// load, the canvas 2D executor, which only a browser without WebGL 2 loads, so a player's
// install never downloads them, and the tab's icon, which the browser fetches when it likes.
const ON_USE = new Set(BUILD_ON_USE.map((f) => new URL(f, self.location).href));

async function pageOfThisBuild() {
  const hex = async (response) => [...new Uint8Array(await crypto.subtle.digest('SHA-256',
    await response.arrayBuffer()))].map((b) => b.toString(16).padStart(2, '0')).join('');
  const cached = await fetch(PAGE, { cache: 'force-cache' }).catch(() => null);
  if (cached && cached.ok && (await hex(cached.clone())).startsWith(PAGE_HASH)) return cached;
  const page = await fetch(PAGE, { cache: 'no-cache' });
  if (!page.ok) throw new Error(`the page: ${page.status}`);
  return page;
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all([
      cache.addAll(FILES.map((f) => new Request(f, { cache: 'force-cache' }))),
      pageOfThisBuild().then((page) => cache.put(PAGE, page)),
    ]))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tandrel-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// Cache first: the cached build is complete and matches itself; the network serves the rest.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const key = url.origin + url.pathname === PAGE + 'index.html' ? PAGE : request;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key, { ignoreSearch: true })
    .then((hit) => hit || fetch(request).then((response) => {
      if (response.ok && ON_USE.has(url.origin + url.pathname)) cache.put(request, response.clone());
      return response;
    }))));
});
