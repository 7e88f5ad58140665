// Starts Tallymora in the page: checks that the browser can run it, loads the fonts,
// then the WebAssembly module, and registers the service worker that keeps every file
// of the build for offline starts. Anything that goes wrong leaves one clear line on
// the page instead of a blank canvas.
'use strict';

(() => {
  const FONTS = [
    ['Tallymora Sans', 'fonts/tallymora-sans-400.woff2', '400'],
    ['Tallymora Sans', 'fonts/tallymora-sans-700.woff2', '700'],
    ['Tallymora Serif', 'fonts/tallymora-serif-700.woff2', '700'],
  ];

  // state: loading, running or failed; firstFrameMs: when the app had drawn its first
  // frame, in milliseconds from the start of the navigation.
  const page = { state: 'loading', error: null, firstFrameMs: null };
  window.tallymoraPage = page;

  function fail(line, reason) {
    page.state = 'failed';
    page.error = reason;
    document.getElementById('status-line').textContent = line;
    document.getElementById('status-reason').textContent = reason;
    document.getElementById('status').hidden = false;
    document.getElementById('screen').hidden = true;
    console.error('Tallymora: ' + reason);
  }

  async function loadFonts() {
    if (!('fonts' in document) || typeof FontFace !== 'function') {
      throw new Error('this browser has no FontFace API');
    }
    const faces = FONTS.map(([family, url, weight]) =>
      new FontFace(family, `url(${url}) format("woff2")`, { weight, style: 'normal', display: 'block' }));
    await Promise.all(faces.map((face) => face.load()));
    for (const face of faces) document.fonts.add(face);
  }

  // The module's bytes are fetched while the fonts load and compiled as they arrive.
  function wasmInstantiator(response) {
    return (imports, receive) => {
      const compile = async () => {
        const r = await response;
        if (!r.ok) throw new Error(`tallymora.wasm: HTTP ${r.status}`);
        // Streaming needs the server to say application/wasm; else compile from the bytes.
        const streams = typeof WebAssembly.instantiateStreaming === 'function' &&
                        (r.headers.get('content-type') || '').split(';')[0].trim() === 'application/wasm';
        return streams ? WebAssembly.instantiateStreaming(r, imports)
                       : WebAssembly.instantiate(await r.arrayBuffer(), imports);
      };
      compile().then((result) => receive(result.instance, result.module), (e) => {
        fail('Tallymoraを起動できませんでした。ページを再読み込みしてください。', String(e && e.message || e));
      });
      return {};
    };
  }

  function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch((e) => {
      console.warn('Tallymora: no offline copy: ' + (e && e.message || e));
    });
  }

  // On a slow network the first visit takes a while: say so after a moment, rather than
  // leaving an empty screen.
  const loadingNotice = setTimeout(() => {
    if (page.state !== 'loading') return;
    document.getElementById('status-line').textContent = '読み込み中…';
    document.getElementById('status').hidden = false;
  }, 800);

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      fail('このブラウザはWebAssemblyに対応していないため、Tallymoraを使えません。', 'WebAssembly is not available');
      return;
    }
    if (typeof window.createTallymora !== 'function') {
      fail('Tallymoraを読み込めませんでした。ネットワークを確かめて、再読み込みしてください。', 'tallymora.js did not load');
      return;
    }
    const wasm = fetch('tallymora.wasm', { credentials: 'same-origin' });
    wasm.catch(() => {});  // reported when the module asks for it
    try {
      await loadFonts();
    } catch (e) {
      fail('文字の書体を読み込めなかったため、Tallymoraを表示できません。再読み込みしてください。',
           'font failed to load: ' + String(e && e.message || e));
      return;
    }
    try {
      await window.createTallymora({
        canvas: document.getElementById('screen'),
        instantiateWasm: wasmInstantiator(wasm),
      });
    } catch (e) {
      // The module says why in one line: a bad option in the address, a failed start-up.
      if (page.state === 'loading') fail('Tallymoraを起動できませんでした。', String(e && e.message || e));
      return;
    }
    if (page.state === 'loading') {
      page.firstFrameMs = performance.now();
      page.state = 'running';
      clearTimeout(loadingNotice);
      document.getElementById('status').hidden = true;
    }
    registerServiceWorker();
  }

  start();
})();
