// createTallymora(...) settles when the app has started, not merely when the
// WebAssembly is ready: it resolves once the scene is built and its first frame drawn,
// and it rejects with the one-line reason when the app cannot start (a bad option in
// the address, no canvas), so that the page can show that line instead of a blank
// canvas. A failure to load the WebAssembly itself rejects it too.
var tallymoraStarted, tallymoraFailed;
(function() {
  var runtime = Module['ready'];
  Module['ready'] = new Promise(function(resolve, reject) {
    tallymoraStarted = resolve;
    tallymoraFailed = reject;
  });
  runtime.catch(function(e) { tallymoraFailed(e); });
})();
