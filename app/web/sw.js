// The page's service worker: on the first visit it keeps every file of this build in a cache
// named after the build, and from then on answers the page's own requests from it, so the game
// starts without a network. A new build has a new name: its worker fills its own cache, takes
// over, and removes the older ones. Requests to other origins (the game's server) pass through;
// the question data the game plays offline is in its own storage.
const version = "__TOPTEN_VERSION__";
const files = __TOPTEN_FILES__;
const cacheName = "topten-" + version;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("topten-") && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's address carries its start options as a query; the file is the same.
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
