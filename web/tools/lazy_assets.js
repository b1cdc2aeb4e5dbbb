// Joined to tindalo.js before the program (--pre-js): the pictures of the themes and tube skins
// a new player has not chosen, and the fonts of other scripts, are not in tindalo.data but in
// lazy/ (listed in lazy.json). Those of the saved record's chosen theme and skin, and the font the
// player's language needs (the stored choice, else the browser's), are fetched before main runs;
// the others when the program first asks for them (and not before the first frame is on screen),
// written where the program reads its resources, and then the program is told (a sprite it drew as
// the placeholder meanwhile, a text it drew without its script's font, is drawn again). The service worker keeps them for the next visit.
// A file that cannot be fetched stays missing, said once.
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

  function fetchInto(paths) {
    return Promise.all(paths.map(function (path) {
      return fetch('lazy/' + path).then(function (answer) {
        if (!answer.ok) throw new Error(answer.status);
        return answer.arrayBuffer();
      }).then(function (bytes) {
        var file = '/assets/' + path;
        FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
        FS.writeFile(file, new Uint8Array(bytes));
      }).catch(function (e) {
        console.warn('tindalo: ' + path + ' could not be fetched (' + e.message + ')');
      });
    }));
  }

  function afterFirstFrame(then) {
    if (window.tindaloFirstFrame !== undefined) return setTimeout(then, 0);
    setTimeout(function () { afterFirstFrame(then); }, 50);
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
    addRunDependency('tindalo-lazy');
    var theme = chosen('DefaultTheme', 0), tube = chosen('DefaultTube', 0);
    var mine = ['Sprites/Theme/bg' + theme + '.png'].concat(['normal', 'full', 'mask'].map(function (v) {
      return 'Sprites/Tube/tube' + tube + '_' + v + '.png';
    }));
    var font = languageFont();
    if (font) mine.push(font);
    fetch('lazy.json').then(function (answer) { return answer.json(); }).catch(function () { return []; })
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
          if (!paths.length) return;
          paths.forEach(function (p) { asked[p] = true; });
          afterFirstFrame(function () {
            fetchInto(paths).then(function () { Module['_tindalo_page_assets_arrived'](); });
          });
        };
        return fetchInto(now).then(function () { removeRunDependency('tindalo-lazy'); });
      });
  }]);
})();
