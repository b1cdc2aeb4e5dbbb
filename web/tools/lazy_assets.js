// Joined to tindalo.js before the program (--pre-js): tindalo.data holds only what the first frame
// (the loading cover) draws; the rest comes as this script fetches it, written where the program
// reads its resources, and then the program is told (a sprite it drew as a placeholder, a text it
// drew without its script's font, is drawn again; a sound, a level or a table it missed is looked
// for again).
// - lazy/ (listed in lazy.json), one file each: the pictures of the themes and tube skins a new
//   player has not chosen and the fonts of other scripts. Those of the saved record's theme and
//   skin and of the player's language come before main; the others when the program asks for them.
// - later/, bundles: what the board draws (board.data) and the sounds, fetched as soon as the first
//   frame is on screen, the loading cover waiting for them (it asks Module.tindaloAwaiting); then
//   the other pictures and the level pack; the other languages (lang.data) when the program asks
//   for one. A returning player's (the offline copy holds them) and the language bundle of a player
//   whose language is not English come before main. window.tindaloLaterSettled is set once those
//   fetched after the first frame have come or failed.
// The downloads start as this script runs, beside the program's own (the files are written once
// the program's run has begun). The service worker keeps
// what came for the next visit. A file that cannot be fetched stays missing, said once.
(function () {
  'use strict';
  var RECORD_KEY = 'tindaloquorvex';

  function chosen(name, fallback) {
    var text = '';
    try { text = (window.tindaloStore ? window.tindaloStore.get(RECORD_KEY) : localStorage.getItem(RECORD_KEY)) || ''; } catch (e) {}
    var m = new RegExp('<' + name + '>\\s*(\\d+)\\s*</' + name + '>').exec(text);
    return m ? Number(m[1]) : fallback;
  }

  // The fallback font a language's texts need, by its code's first part.
  var SCRIPT_FONTS = { ja: 'Fonts/Fallback-Japanese.ttf' };
  ['ru', 'uk', 'bg', 'be', 'sr', 'mk', 'kk'].forEach(function (code) { SCRIPT_FONTS[code] = 'Fonts/Fallback-Cyrillic.ttf'; });

  function languageFont() {
    var code = '';
    try { code = localStorage.getItem('tindalo_language') || ''; } catch (e) {}
    if (!code) code = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return SCRIPT_FONTS[code.toLowerCase().split(/[-_]/)[0]];
  }

  // The program's file system takes files once its run has begun (the first preRun callback):
  // what comes sooner waits for that.
  var fileSystemReady = null;
  var fileSystem = new Promise(function (resolve) { fileSystemReady = resolve; });
  function whenWritable(bytes) { return fileSystem.then(function () { return bytes; }); }

  function fetchInto(paths) {
    return Promise.all(paths.map(function (path) {
      return fetch('lazy/' + path).then(function (answer) {
        if (!answer.ok) throw new Error(answer.status);
        return answer.arrayBuffer();
      }).then(whenWritable).then(function (bytes) {
        var file = '/assets/' + path;
        FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
        FS.writeFile(file, new Uint8Array(bytes));
      }).catch(function (e) {
        console.warn('tindalo: ' + path + ' could not be fetched (' + e.message + ')');
      });
    }));
  }

  var BUNDLES = ['board.data', 'sprites.data', 'audio.data', 'levels.data', 'lang.data'];
  var BUNDLE_FOLDERS = { 'Sprites/': 'sprites.data', 'Audios/': 'audio.data', 'Levels/': 'levels.data', 'Lang/': 'lang.data' };

  // The bundle that holds the resources under `prefix`, if any.
  function bundleOf(prefix) {
    for (var folder in BUNDLE_FOLDERS) if (prefix.lastIndexOf(folder, 0) === 0) return BUNDLE_FOLDERS[folder];
    return null;
  }

  // A bundle: a 4-byte little-endian length, a JSON list of [path, size], then the files' bytes.
  function unpack(bytes) {
    var view = new DataView(bytes);
    var length = view.getUint32(0, true);
    var index = JSON.parse(new TextDecoder().decode(new Uint8Array(bytes, 4, length)));
    var at = 4 + length;
    index.forEach(function (entry) {
      var file = '/assets/' + entry[0];
      FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
      FS.writeFile(file, new Uint8Array(bytes, at, entry[1]));
      at += entry[1];
    });
    if (at !== bytes.byteLength) throw new Error('its index does not match its size');
  }

  // The sounds among them are decoded when `decode` (decode_sounds.js; before main the program
  // waits for that too).
  function fetchBundles(names, decode) {
    return Promise.all(names.map(function (name) {
      return fetch('later/' + name).then(function (answer) {
        if (!answer.ok) throw new Error(answer.status);
        return answer.arrayBuffer();
      }).then(whenWritable).then(unpack).catch(function (e) {
        console.warn('tindalo: later/' + name + ' could not be fetched (' + e.message + ')');
      });
    })).then(function () {
      return decode && names.indexOf('audio.data') >= 0 && Module['tindaloDecodeSounds'] ? Module['tindaloDecodeSounds']() : null;
    });
  }

  function stored(key) {
    try { return (window.tindaloStore ? window.tindaloStore.get(key) : localStorage.getItem(key)) || ''; } catch (e) { return ''; }
  }

  // The game's own choice of language: the stored one, else the browser's first it has a table for.
  function usesEnglish() {
    var known = window.tindaloKnownLanguages || ['en'];
    var choice = stored('tindalo_language');
    try { choice = JSON.parse(choice); } catch (e) {}
    var wanted = [choice].concat(navigator.languages || [navigator.language || '']);
    for (var i = 0; i < wanted.length; i++) {
      var code = String(wanted[i] || '').toLowerCase().split(/[-_]/)[0];
      if (known.indexOf(code) >= 0) return code === 'en';
    }
    return true;
  }

  function afterFirstFrame(then) {
    if (window.tindaloFirstFrame !== undefined) return setTimeout(then, 0);
    setTimeout(function () { afterFirstFrame(then); }, 50);
  }

  // Started as this script runs (the saved record is read by then), so the downloads main waits
  // for share the link with the program's own, not after them; the files are written when they
  // come, once this script (and the file system with it) has run.
  function start() {
    var theme = chosen('DefaultTheme', 0), tube = chosen('DefaultTube', 0);
    var mine = ['Sprites/Theme/bg' + theme + '.png'].concat(['normal', 'full', 'mask'].map(function (v) {
      return 'Sprites/Tube/tube' + tube + '_' + v + '.png';
    }));
    var font = languageFont();
    if (font) mine.push(font);
    var returning = !!(stored(RECORD_KEY) || stored('tindalo_progress'));
    var english = usesEnglish();
    var early = (returning ? BUNDLES : ['lang.data']).filter(function (name) { return !english || name !== 'lang.data'; });
    // The other languages only when the program asks for one (the player picks it).
    var late = BUNDLES.filter(function (name) { return early.indexOf(name) < 0 && name !== 'lang.data'; });
    var bundleAsked = {};
    BUNDLES.forEach(function (name) { bundleAsked[name] = early.indexOf(name) >= 0 || late.indexOf(name) >= 0; });
    var bundlesBefore = fetchBundles(early, true);
    // What the board draws comes first, with the sounds its first pour plays; the loading cover
    // waits for them (Module.tindaloAwaiting, asked by the program). Then the rest.
    var first = late.filter(function (name) { return name === 'board.data' || name === 'audio.data'; });
    var rest = late.filter(function (name) { return first.indexOf(name) < 0; });
    Module['tindaloAwaiting'] = first.length > 0;
    var arrived = function () { Module['_tindalo_page_assets_arrived'](); };
    afterFirstFrame(function () {
      var board = fetchBundles(first, true).then(function () { Module['tindaloAwaiting'] = false; arrived(); });
      board.then(function () { return fetchBundles(rest, true); }).then(function () {
        window.tindaloLaterSettled = true;
        if (late.length) arrived();
      });
    });
    var listed = fetch('lazy.json').then(function (answer) { return answer.json(); }).catch(function () { return []; })
      .then(function (all) {
        var now = all.filter(function (p) { return mine.indexOf(p) >= 0; });
        var asked = {};
        now.forEach(function (p) { asked[p] = true; });
        // The program asks for the rest when it first needs it: a picture it draws (the shop's
        // themes and skins), a text in a script its fonts lack. Fetched once the first frame is
        // on screen, then the program is told they arrived.
        // A tube skin's pictures come together: the shop shows one of them, the board the others.
        var family = function (p) { return p.replace(/_(normal|full|mask)\.png$/, '_'); };
        Module['tindaloWant'] = function (prefix) {
          var stem = family(prefix);
          var paths = all.filter(function (p) { return !asked[p] && p.lastIndexOf(stem, 0) === 0; });
          var bundle = bundleOf(prefix);
          if (!paths.length && bundle && !bundleAsked[bundle]) {
            bundleAsked[bundle] = true;
            afterFirstFrame(function () {
              fetchBundles([bundle], true).then(function () { Module['_tindalo_page_assets_arrived'](); });
            });
          }
          if (!paths.length) return;
          paths.forEach(function (p) { asked[p] = true; });
          afterFirstFrame(function () {
            fetchInto(paths).then(function () { Module['_tindalo_page_assets_arrived'](); });
          });
        };
        return fetchInto(now);
      });
    return Promise.all([listed, bundlesBefore]);
  }

  var ready = start();
  Module['preRun'] = [function () { fileSystemReady(); }].concat(Module['preRun'] || [], [function () {
    addRunDependency('tindalo-lazy');
    ready.then(function () { removeRunDependency('tindalo-lazy'); });
  }]);
})();
