// Installed and offline: the service worker keeps the build, a reload with the network
// gone starts from it, and a new build replaces the kept one.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { SITE, address, canvasContent, launch, openApp, startServer } from './support.mjs';

async function waitForOfflineCopy(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
    }
  });
}

// Every file the worker keeps, read back from its cache: name → SHA-256 of the content.
async function keptCopy(page) {
  return page.evaluate(async () => {
    const kept = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) {
        const bytes = await (await cache.match(request)).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
        kept[`${name} ${new URL(request.url).pathname.slice(1)}`] = Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
      }
    }
    return kept;
  });
}

const sha256 = (file) => createHash('sha256').update(readFileSync(file)).digest('hex');

describe('offline', () => {
  let site, context;
  before(() => {
    // A copy of the site that the test can change as a new build would.
    site = mkdtempSync(join(tmpdir(), 'tallymora-site-'));
    cpSync(SITE, site, { recursive: true });
  });
  after(() => rmSync(site, { recursive: true, force: true }));

  test('Chromium finds the app installable, its manifest without errors', async () => {
    const server = await startServer(site);
    context = await launch();
    try {
      const { page } = await openApp(context, address(server));
      await waitForOfflineCopy(page);
      const cdp = await context.newCDPSession(page);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      assert.match(manifest.url, /manifest\.webmanifest$/);
    } finally {
      await context.close();
      await server.close();
    }
  });

  test('a reload with the server gone starts from the service worker', async () => {
    const server = await startServer(site);
    context = await launch();
    try {
      const first = await openApp(context, address(server));
      assert.equal(first.state.state, 'running', first.state.error ?? '');
      await waitForOfflineCopy(first.page);
      const port = new URL(server.url).port;
      await server.close();
      await context.setOffline(true);
      const again = await openApp(context, `http://127.0.0.1:${port}/index.html?automation&seed=7`);
      assert.equal(again.state.state, 'running', again.state.error ?? '');
      assert.ok((await canvasContent(again.page)).colours > 50);
      const answer = JSON.parse(await again.page.evaluate(() => window.tallymora.run('state')));
      assert.equal(answer.activeCanvas, 'TITLE');
      // The site's folder is the app; the privacy page, which the title links to, is itself.
      await again.page.goto(`http://127.0.0.1:${port}/`);
      assert.equal(await again.page.title(), 'Tallymora');
      await again.page.goto(`http://127.0.0.1:${port}/privacy.html`);
      assert.match(await again.page.title(), /プライバシーポリシー/);
    } finally {
      await context.close();
    }
  });

  test('the privacy policy opens as itself once the worker keeps the site, also with the network gone', async () => {
    const server = await startServer(site);
    context = await launch();
    try {
      const { page } = await openApp(context, address(server));
      await waitForOfflineCopy(page);
      // The privacy button opens this address in a new tab: a navigation the worker answers.
      const policy = new URL('privacy.html', server.url).href;
      const tab = await context.newPage();
      await tab.goto(policy);
      assert.ok(await tab.evaluate(() => !!navigator.serviceWorker.controller));
      assert.match(await tab.title(), /プライバシーポリシー/);
      await server.close();
      await context.setOffline(true);
      await tab.goto(policy + '?from=app');
      assert.match(await tab.title(), /プライバシーポリシー/);
      // The page itself still comes from the kept copy whatever its address says.
      await tab.goto(new URL('./?automation', server.url).href);
      assert.equal(await tab.title(), 'Tallymora');
    } finally {
      await context.close();
    }
  });

  test('a new build replaces the kept one on the next visit, and the old cache is dropped', async () => {
    const server = await startServer(site);
    context = await launch();
    try {
      const first = await openApp(context, address(server));
      await waitForOfflineCopy(first.page);
      const oldCache = await first.page.evaluate(() => caches.keys());
      // The new build: a changed page, and so a service worker with another cache name.
      const worker = readFileSync(join(site, 'sw.js'), 'utf8');
      writeFileSync(join(site, 'index.html'),
                    readFileSync(join(site, 'index.html'), 'utf8').replace('<title>Tallymora</title>', '<title>Tallymora 2</title>'));
      rmSync(join(site, 'index.html.br'));
      rmSync(join(site, 'index.html.gz'));
      writeFileSync(join(site, 'sw.js'), worker.replace(/tallymora-[0-9a-f]{16}/, 'tallymora-0000000000000002')
        .replace(/"index\.html": "[0-9a-f]{64}"/, `"index.html": "${sha256(join(site, 'index.html'))}"`));
      // The visit that finds the new worker fetches the new build whole ...
      const second = await openApp(context, address(server));
      const kept = await second.page.evaluate(async (wanted) => {
        for (let i = 0; i < 300; i++) {
          const keys = await caches.keys();
          if (keys.length === 1 && keys[0] === wanted) return keys;
          await new Promise((ok) => setTimeout(ok, 100));
        }
        return caches.keys();
      }, 'tallymora-0000000000000002');
      assert.deepEqual(kept, ['tallymora-0000000000000002']);
      // ... and the next one shows it, offline too.
      await server.close();
      await context.setOffline(true);
      const third = await openApp(context, address(server));
      assert.equal(await third.page.title(), 'Tallymora 2');
      assert.notDeepEqual(oldCache, ['tallymora-0000000000000002']);
    } finally {
      await context.close();
    }
  });

  // A kept file gone bad (a disk fault, a cache damaged by the browser): the page drops
  // the copy, fetches afresh once and starts, and the worker keeps the good file again.
  // What is fetched afresh: the broken file, and with the script the module as well (the
  // page cannot tell which of the two failed).
  const broken = [
    { file: 'fonts/tallymora-sans-400.woff2', healed: ['fonts/tallymora-sans-400.woff2'] },
    { file: 'tallymora.wasm', healed: ['tallymora.wasm'] },
    { file: 'tallymora.js', healed: ['tallymora.wasm', 'tallymora.js'] },
  ];
  for (const { file, healed } of broken) {
    test(`a broken kept ${file} heals on the next start, with no reload button`, async () => {
      const server = await startServer(site);
      context = await launch();
      try {
        const first = await openApp(context, address(server, ''));
        await waitForOfflineCopy(first.page);
        const [cacheName] = await first.page.evaluate(() => caches.keys());
        await first.page.evaluate(async ([name, f]) => {
          const cache = await caches.open(name);
          const good = new Uint8Array(await (await cache.match(f)).arrayBuffer());
          // Half of it, and that scrambled.
          const bad = good.slice(0, good.length >> 1).map((b) => b ^ 0x5a);
          await cache.put(f, new Response(bad, { headers: { 'content-type': 'application/octet-stream' } }));
        }, [cacheName, file]);
        const again = await openApp(context, address(server, ''));
        assert.equal(again.state.state, 'running', again.state.error ?? '');
        assert.deepEqual(again.state.healed, healed);
        assert.equal(again.state.notice, null);
        // The worker keeps the good file again, under the build's name.
        const wanted = sha256(join(site, file));
        let kept;
        for (let i = 0; i < 100 && (kept = await keptCopy(again.page))[`${cacheName} ${file}`] !== wanted; i++) {
          await again.page.waitForTimeout(100);
        }
        assert.equal(kept[`${cacheName} ${file}`], wanted);
        // And the next start, with the network gone, needs no healing.
        await server.close();
        await context.setOffline(true);
        const offline = await openApp(context, address(server, ''));
        assert.equal(offline.state.state, 'running', offline.state.error ?? '');
        assert.deepEqual(offline.state.healed, []);
      } finally {
        await context.close();
        await server.close();
      }
    });
  }

  test('a new build caught mid-upload is not kept: the worker checks each file, and the kept build stays', async () => {
    const mid = mkdtempSync(join(tmpdir(), 'tallymora-site-'));
    cpSync(SITE, mid, { recursive: true });
    const server = await startServer(mid);
    context = await launch();
    try {
      const first = await openApp(context, address(server));
      await waitForOfflineCopy(first.page);
      const before = await keptCopy(first.page);
      // The new worker is up, its module only half there.
      const worker = readFileSync(join(mid, 'sw.js'), 'utf8');
      writeFileSync(join(mid, 'sw.js'), worker.replace(/tallymora-[0-9a-f]{16}/, 'tallymora-0000000000000003'));
      const wasm = readFileSync(join(mid, 'tallymora.wasm'));
      writeFileSync(join(mid, 'tallymora.wasm'), wasm.subarray(0, wasm.length >> 1));
      const outcome = await first.page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => {});
        const installing = registration.installing;
        if (!installing) return 'no new worker';
        await new Promise((ok) => {
          if (installing.state === 'redundant') ok();
          installing.addEventListener('statechange', () => { if (installing.state === 'redundant' || installing.state === 'activated') ok(); });
        });
        return installing.state;
      });
      assert.equal(outcome, 'redundant');
      assert.deepEqual(await keptCopy(first.page), before);
      await server.close();
      await context.setOffline(true);
      const offline = await openApp(context, address(server));
      assert.equal(offline.state.state, 'running', offline.state.error ?? '');
    } finally {
      await context.close();
      await server.close();
      rmSync(mid, { recursive: true, force: true });
    }
  });
});
