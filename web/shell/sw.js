// Tindalo's service worker: every file of one version of the site in one cache, filled whole
// before the version takes over, so the game starts and plays offline after its first visit. A
// new version installs beside the old one (with the lazy pictures the old one had kept) and takes
// over only when no page of the old one is open (the next visit); then the old cache is deleted. Files of two versions are never mixed:
// each is served from the cache of the version that controls the page, and the cache is filled
// with requests the server must revalidate (an unchanged file costs a 304, a changed one comes new).
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
// Files fetched only when asked for (the other themes' and skins' pictures, the fonts of other
// scripts, the other languages, the home-screen icons, the licence texts): kept in this version's
// cache as they come.
const LAZY = @LAZY@;
const CACHE = 'tindalo-' + VERSION;
const PREFIX = 'tindalo-';

// The lazy pictures an older version had kept: a player's bought theme or skin among them must be
// there offline after the update too, so this version fetches its own copy of each before it is
// installed (and so before the old cache goes).
function lazyKeptBefore() {
  return caches.keys().then((keys) => Promise.all(keys.filter((k) => k.startsWith(PREFIX) && k !== CACHE)
    .map((k) => caches.open(k).then((old) => Promise.all(LAZY.map((file) => old.match(file).then((hit) => hit ? file : null)))))))
    .then((found) => [...new Set(found.flat().filter((file) => file))]);
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => lazyKeptBefore().then((lazy) =>
    cache.addAll(FILES.concat(lazy).map((file) => new Request(file, {cache: 'no-cache'}))))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith(PREFIX) && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'version' && event.source) event.source.postMessage({version: VERSION});
});

// The site's own files come from this version's cache; anything else (remote configuration, other
// origins, a navigation to any page but the game's own) goes to the network untouched.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let file = url.pathname.slice(scope.pathname.length);
  if (file === '') file = 'index.html';
  // A licence opens as a page of its own (the credits' links), so it is served offline too once
  // it has been opened.
  if (request.mode === 'navigate' && file !== 'index.html' && !file.startsWith('licenses/')) return;
  if (LAZY.includes(file)) {
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(file).then((hit) => hit ||
      fetch(request).then((answer) => {
        if (answer.ok) cache.put(file, answer.clone());
        return answer;
      }))));
    return;
  }
  if (!FILES.includes(file)) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(file)).then((hit) => hit || fetch(request)));
});
