// Joined to tindalo.js before the program (--pre-js): the pictures of the themes and tube skins
// a new player has not chosen are not in tindalo.data but in lazy/ (listed in lazy.json). Those
// of the saved record's chosen theme and skin are fetched before main runs; the others once the
// first frame is on screen, written where the program reads its resources, and then the program
// is told (a sprite it drew as the placeholder meanwhile is drawn again). The service worker keeps
// them for the next visit. A picture that cannot be fetched stays the placeholder, said once.
(function () {
  'use strict';
  var RECORD_KEY = 'tindaloquorvex';

  function chosen(name, fallback) {
    var text = '';
    try { text = (window.tindaloStore ? window.tindaloStore.get(RECORD_KEY) : localStorage.getItem(RECORD_KEY)) || ''; } catch (e) {}
    var m = new RegExp('<' + name + '>\\s*(\\d+)\\s*</' + name + '>').exec(text);
    return m ? Number(m[1]) : fallback;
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
        console.warn('tindalo: the picture ' + path + ' could not be fetched (' + e.message + ')');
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
    fetch('lazy.json').then(function (answer) { return answer.json(); }).catch(function () { return []; })
      .then(function (all) {
        var now = all.filter(function (p) { return mine.indexOf(p) >= 0; });
        var later = all.filter(function (p) { return mine.indexOf(p) < 0; });
        return fetchInto(now).then(function () {
          removeRunDependency('tindalo-lazy');
          afterFirstFrame(function () {
            fetchInto(later).then(function () { Module['_tindalo_page_assets_arrived'](); });
          });
        });
      });
  }]);
})();
