// Keeps the game for offline play: the first visit caches every file of
// this build under a name of its own; a new build (a new name) replaces the
// old cache when it takes over. tools/web_page.py fills in the two lines.
const CACHE = "doctor-@VERSION@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("doctor-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  // The page address may carry ?verbose: the cached page serves it too.
  const key = url.pathname.endsWith("/") ? new URL("index.html", url).href : url.origin + url.pathname;
  event.respondWith(caches.open(CACHE).then((c) => c.match(key).then((hit) => hit || fetch(event.request))));
});
