// Keeps the game in a cache so it installs and plays with no network. The build stamps the
// cache name and the file lists below; a new build replaces the old cache.
const CACHE = 'tandrel-BUILD_STAMP';
// Fetched at install: everything the game needs.
const FILES = BUILD_FILES;
// Cached when first fetched: the kit's module, which only the kit gallery and the test room
// load, so a player's install never downloads it.
const ON_USE = new Set(BUILD_ON_USE.map((f) => new URL(f, self.location).href));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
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
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true })
    .then((hit) => hit || fetch(request).then((response) => {
      if (response.ok && ON_USE.has(url.origin + url.pathname)) cache.put(request, response.clone());
      return response;
    }))));
});
