// Joined to tindalo.js before the program (--pre-js): the game's WebGL context keeps its pixels
// between frames (preserveDrawingBuffer), so a frame redraws only the part of the view that
// changed (engine/render's GlRenderer asks the context whether it kept them).
(function () {
  'use strict';
  var canvas = Module['canvas'];
  if (!canvas || !canvas.getContext) return;
  var getContext = canvas.getContext.bind(canvas);
  canvas.getContext = function (type, attributes) {
    if (/webgl/.test(type)) attributes = Object.assign({}, attributes, { preserveDrawingBuffer: true });
    return getContext(type, attributes);
  };
})();
