// Joined to tindalo.js before the program (--pre-js): the sounds travel as Ogg Vorbis and the page's
// own audio decodes each one back to a 16-bit WAV at the same level, in the folder the program
// reads, before main runs, while the loading cover shows (those that come after main, when asked). A sound the page cannot decode is left
// out (the game plays on without it) and said on the console.
(function () {
  'use strict';
  var ROOT = '/assets/Audios';
  var RATE = 22050;

  function oggFiles(folder) {
    var found = [];
    if (!FS.analyzePath(folder).exists) return found;
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) found = found.concat(oggFiles(path));
      else if (/\.ogg$/.test(name)) found.push(path);
    });
    return found;
  }

  // The decoded sound as WAV bytes: interleaved 16-bit samples, unscaled.
  function wavBytes(buffer) {
    var channels = buffer.numberOfChannels, frames = buffer.length;
    var bytes = new DataView(new ArrayBuffer(44 + frames * channels * 2));
    var text = function (at, s) { for (var i = 0; i < s.length; i++) bytes.setUint8(at + i, s.charCodeAt(i)); };
    text(0, 'RIFF'); bytes.setUint32(4, 36 + frames * channels * 2, true); text(8, 'WAVE');
    text(12, 'fmt '); bytes.setUint32(16, 16, true); bytes.setUint16(20, 1, true);
    bytes.setUint16(22, channels, true); bytes.setUint32(24, buffer.sampleRate, true);
    bytes.setUint32(28, buffer.sampleRate * channels * 2, true); bytes.setUint16(32, channels * 2, true);
    bytes.setUint16(34, 16, true); text(36, 'data'); bytes.setUint32(40, frames * channels * 2, true);
    var data = [];
    for (var c = 0; c < channels; c++) data.push(buffer.getChannelData(c));
    for (var f = 0, at = 44; f < frames; f++) {
      for (c = 0; c < channels; c++, at += 2) {
        var v = Math.max(-1, Math.min(1, data[c][f]));
        bytes.setInt16(at, Math.round(v < 0 ? v * 32768 : v * 32767), true);
      }
    }
    return new Uint8Array(bytes.buffer);
  }

  function decodeAll() {
    var files = oggFiles(ROOT);
    if (!files.length) return Promise.resolve();
    var Context = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    if (!Context) {
      console.warn('tindalo: this browser cannot decode the sounds; the game plays silent');
      return Promise.resolve();
    }
    var context = new Context(1, 1, RATE);
    return Promise.all(files.map(function (path) {
      var bytes = FS.readFile(path);
      var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      return new Promise(function (resolve, reject) {
        // The callback form: older Safari has no promise from decodeAudioData.
        context.decodeAudioData(copy, resolve, reject);
      }).then(function (buffer) {
        FS.writeFile(path.replace(/\.ogg$/, '.wav'), wavBytes(buffer));
        FS.unlink(path);
      }, function () {
        console.warn('tindalo: the sound ' + path + ' could not be decoded');
      });
    }));
  }

  // Making the page's audio context stalls the page a long moment (its output stream opens: some
  // 100 ms in Chromium). It is made here, once this script has set the downloads going and while
  // they run, and the game's OpenAL takes it over instead of making its own inside a frame.
  setTimeout(function () {
    var Live = window.AudioContext || window.webkitAudioContext;
    if (!Live || Module['tindaloAudioContext']) return;
    try {
      Module['tindaloAudioContext'] = new Live();
    } catch (e) {
      console.warn('tindalo: no audio context yet (' + e + '); the game makes one when it sounds');
    }
  }, 0);

  // One decoding at a time, each over the Ogg files there are when it starts: the sounds that
  // web/tools/lazy_assets.js unpacks (before main or after it) are decoded the same way, and a
  // failure is said and never keeps the program from starting.
  var decoding = Promise.resolve();
  function decodeQueued() {
    decoding = decoding.then(decodeAll).catch(function (e) {
      console.warn('tindalo: the sounds could not be decoded (' + e + ')');
    });
    return decoding;
  }
  Module['tindaloDecodeSounds'] = decodeQueued;

  Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
    addRunDependency('tindalo-sounds');
    // The packaged files arrive in the same run of callbacks; the decoding waits for them.
    var wait = function () {
      if (runDependencies > 1 || !FS.analyzePath('/assets').exists) return setTimeout(wait, 5);
      decodeQueued().then(function () { removeRunDependency('tindalo-sounds'); });
    };
    wait();
  }]);
})();
