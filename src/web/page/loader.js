// Starts Tallymora in the page. This script is written into index.html itself, so the
// page says it is loading from its first byte and no missing file can leave it blank.
// It checks that the browser can run the app, fetches the module and the fonts the first
// frame needs at once (the module compiles as it arrives), starts the app on the canvas,
// loads the other fonts after the first frame, and registers the service worker that
// keeps every file of the build for offline starts.
//
// A kept file that is broken (a corrupted cache, a deploy caught mid-upload) heals
// without the browser's reload button: when the module or a font fails to start, its
// files are dropped from the offline copy and fetched afresh once. A font that still
// fails gives way to the system's Japanese font with one line of notice; a module that
// still fails leaves one clear line and a button that loads the page again.
'use strict';

(() => {
  // Each font face: family, file, weight, and whether the first frame draws with it.
  // The title sets its name in bold Latin letters only, so the first frame needs just
  // a Latin cut of the bold face; the whole bold face comes after and takes over.
  const FONTS = [
    { family: 'Tallymora Sans', url: 'fonts/tallymora-sans-400.woff2', weight: '400', first: true },
    { family: 'Tallymora Sans', url: 'fonts/tallymora-sans-700-latin.woff2', weight: '700', first: true,
      range: 'U+0020-007E' },
    { family: 'Tallymora Sans', url: 'fonts/tallymora-sans-700.woff2', weight: '700', first: false },
    { family: 'Tallymora Serif', url: 'fonts/tallymora-serif-700.woff2', weight: '700', first: false },
  ];
  const automation = /(^|[?&])automation(=|&|$)/.test(location.search);
  const FONT_NOTICE = '書体を読み込めず、端末の日本語書体で表示しています';

  // state: loading, running or failed; firstFrameMs: when the app had drawn its first
  // frame, in milliseconds from the start of the navigation; fontsMs: when every font
  // had loaded; healed: what was fetched afresh after a broken copy; notice: the line
  // shown while the app runs, if any.
  const page = { state: 'loading', error: null, firstFrameMs: null, fontsMs: null, healed: [], notice: null };
  window.tallymoraPage = page;

  const element = (id) => document.getElementById(id);
  const reasonOf = (e) => {
    try {
      return String(e && e.message || e);
    } catch (_) {
      return 'unknown error';
    }
  };
  const documentReady = new Promise((ok) => {
    if (document.readyState !== 'loading') ok();
    else document.addEventListener('DOMContentLoaded', () => ok(), { once: true });
  });

  // retry: a download failed, so loading the page again may mend it (an installed app
  // has no reload button of its own).
  async function fail(line, reason, retry = false) {
    page.state = 'failed';
    page.error = reason;
    console.error('Tallymora: ' + reason);
    await documentReady;
    element('status-line').textContent = line;
    element('status-reason').textContent = reason;
    element('status-retry').hidden = !retry;
    element('status').hidden = false;
    element('screen').hidden = true;
  }

  // One line over the running app, gone after a while.
  async function notice(line) {
    page.notice = line;
    await documentReady;
    const box = element('notice');
    box.textContent = line;
    box.hidden = false;
    setTimeout(() => { box.hidden = true; }, 10000);
  }

  // Deletes these files from the service worker's copy of the build; the worker fetches
  // them again as the page asks for them, and keeps them once they prove to be this
  // build's. The rest of the copy stays, so the app still starts with no network.
  async function dropOfflineCopy(files) {
    if (!('caches' in window)) return;
    try {
      for (const name of await caches.keys()) {
        if (!name.startsWith('tallymora-')) continue;
        const cache = await caches.open(name);
        for (const file of files) await cache.delete(file);
      }
    } catch (e) {
      console.warn('Tallymora: cannot drop the offline copy: ' + reasonOf(e));
    }
  }

  // fresh: past the browser's HTTP cache too (the worker answers a missing file from the
  // network).
  const fetchFile = (url, fresh) => fetch(url, { credentials: 'same-origin', cache: fresh ? 'reload' : 'default' });

  async function loadFont(font, fresh) {
    const response = await fetchFile(font.url, fresh);
    if (!response.ok) throw new Error(`${font.url}: HTTP ${response.status}`);
    const face = new FontFace(font.family, await response.arrayBuffer(),
                              { weight: font.weight, style: 'normal', unicodeRange: font.range || 'U+0-10FFFF' });
    try {
      await face.load();
    } catch (e) {
      throw new Error(`${font.url}: ${reasonOf(e)}`);
    }
    return face;
  }

  // Families given up: a family with a face that cannot load is left out whole, so that
  // the system's Japanese font sets all of its text (a family with only some of its
  // weights would set every weight in the ones it has).
  const givenUp = new Set();

  // Loads the fonts; a failure drops the offline copy and tries once more afresh. A
  // font that still fails gives its family up: the canvas then sets the family's text
  // in the system's font.
  async function loadFonts(wanted) {
    const fonts = wanted.filter((font) => !givenUp.has(font.family));
    let failed = [];
    const faces = await Promise.all(fonts.map((font) => loadFont(font, false).catch((e) => {
      failed.push({ font, reason: reasonOf(e) });
      return null;
    })));
    if (failed.length > 0) {
      await dropOfflineCopy(failed.map(({ font }) => font.url));
      const again = failed;
      failed = [];
      for (const { font } of again) {
        try {
          faces[fonts.indexOf(font)] = await loadFont(font, true);
          page.healed.push(font.url);
        } catch (e) {
          failed.push({ font, reason: reasonOf(e) });
        }
      }
    }
    for (const { font, reason } of failed) {
      givenUp.add(font.family);
      console.error('Tallymora: font failed to load: ' + reason);
    }
    for (const face of [...document.fonts]) if (givenUp.has(face.family.replace(/^"|"$/g, ''))) document.fonts.delete(face);
    for (const face of faces) if (face && !givenUp.has(face.family.replace(/^"|"$/g, ''))) document.fonts.add(face);
    return failed.length === 0;
  }

  function loadScript(url) {
    return new Promise((ok) => {
      const script = document.createElement('script');
      script.src = url;
      script.onload = script.onerror = () => ok();
      document.head.appendChild(script);
    });
  }

  // A module that cannot load or compile: distinct from a failed start (a bad option in
  // the address), which no fresh copy mends.
  class BrokenModule extends Error {}

  // The module's bytes compile as they arrive (a server that does not say
  // application/wasm gets them compiled from the whole download instead).
  function wasmInstantiator(wasm, broken) {
    return (imports, receive) => {
      const compile = async () => {
        const r = await wasm;
        if (!r.ok) throw new Error(`tallymora.wasm: HTTP ${r.status}`);
        const streams = typeof WebAssembly.instantiateStreaming === 'function' &&
                        (r.headers.get('content-type') || '').split(';')[0].trim() === 'application/wasm';
        return streams ? WebAssembly.instantiateStreaming(r, imports)
                       : WebAssembly.instantiate(await r.arrayBuffer(), imports);
      };
      compile().then((result) => receive(result.instance, result.module),
                     (e) => broken(new BrokenModule(reasonOf(e))));
      return {};
    };
  }

  async function startModule(wasm, script) {
    await script;
    if (typeof window.createTallymora !== 'function') throw new BrokenModule('tallymora.js did not load');
    await documentReady;
    let broken;
    const brokenModule = new Promise((_, reject) => { broken = reject; });
    return Promise.race([
      window.createTallymora({ canvas: element('screen'), instantiateWasm: wasmInstantiator(wasm, broken) }),
      brokenModule,
    ]);
  }

  function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch((e) => {
      console.warn('Tallymora: no offline copy: ' + reasonOf(e));
    });
  }

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      await fail('このブラウザはWebAssemblyに対応していないため、Tallymoraを使えません。', 'WebAssembly is not available');
      return;
    }
    // Everything the first frame needs is asked for at once.
    let wasm = fetchFile('tallymora.wasm', false);
    wasm.catch(() => {});  // reported when the module asks for it
    let script = loadScript('tallymora.js');
    // With automation every font comes first, so that what a script draws never depends
    // on when a font arrived.
    const first = automation ? FONTS.filter((f) => !f.range) : FONTS.filter((f) => f.first);
    const later = automation ? [] : FONTS.filter((f) => !f.first);
    const fontsOk = loadFonts(first);
    let module;
    try {
      if (!await fontsOk) notice(FONT_NOTICE);
      try {
        module = await startModule(wasm, script);
      } catch (e) {
        if (!(e instanceof BrokenModule)) throw e;
        console.warn('Tallymora: ' + e.message + '; fetching the app afresh');
        // The script is fetched again only when it is what failed: a page that has it
        // asks for it no more, so the worker would not keep it again.
        const scriptBroken = typeof window.createTallymora !== 'function';
        const files = scriptBroken ? ['tallymora.wasm', 'tallymora.js'] : ['tallymora.wasm'];
        await dropOfflineCopy(files);
        wasm = fetchFile('tallymora.wasm', true);
        wasm.catch(() => {});
        if (scriptBroken) script = loadScript('tallymora.js?fresh');
        module = await startModule(wasm, script);
        page.healed.push(...files);
      }
    } catch (e) {
      // The module says why in one line: a bad option in the address, a failed start-up.
      const reason = reasonOf(e);
      const line = e instanceof BrokenModule ? 'Tallymoraを起動できませんでした。ネットワークを確かめて、もう一度読み込んでください。'
                                             : 'Tallymoraを起動できませんでした。';
      if (page.state === 'loading') await fail(line, reason, e instanceof BrokenModule);
      return;
    }
    if (page.state !== 'loading') return;
    page.firstFrameMs = performance.now();
    page.state = 'running';
    element('status').hidden = true;
    if (later.length > 0) {
      // The rest of the fonts, then the screen drawn again with them.
      if (!await loadFonts(later) && !page.notice) notice(FONT_NOTICE);
      if (typeof module._tm_fonts_changed === 'function') module._tm_fonts_changed();
    }
    page.fontsMs = performance.now();
    registerServiceWorker();
  }

  documentReady.then(() => {
    element('status-retry').addEventListener('click', () => location.reload());
  });
  start();
})();
