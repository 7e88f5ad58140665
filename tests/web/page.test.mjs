// The page itself: what it ships, and one clear line instead of a blank canvas when the
// browser cannot run the app.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { SITE, address, launch, openApp, startServer } from './support.mjs';

function siteFiles(dir = SITE) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? siteFiles(path) : [relative(SITE, path)];
  });
}

function pngSize(file) {
  const png = readFileSync(join(SITE, file));
  assert.equal(png.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  return [png.readUInt32BE(16), png.readUInt32BE(20)];
}

describe('the built site', () => {
  test('the manifest names the app, portrait and standalone, with icons of the sizes it says', () => {
    const manifest = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'Tallymora');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    const purposes = new Set();
    for (const icon of manifest.icons) {
      const [w, h] = pngSize(icon.src);
      assert.equal(`${w}x${h}`, icon.sizes, icon.src);
      purposes.add(`${icon.sizes} ${icon.purpose}`);
    }
    assert.deepEqual([...purposes].sort(), ['192x192 any', '512x512 any', '512x512 maskable']);
    assert.deepEqual(pngSize('icons/apple-touch-icon.png'), [180, 180]);
    assert.deepEqual(pngSize('icons/favicon-32.png'), [32, 32]);
  });

  test('the service worker keeps every other file of the build, under a name made from their content', () => {
    const worker = readFileSync(join(SITE, 'sw.js'), 'utf8');
    const files = JSON.parse(worker.match(/const FILES = (\[[^\]]*\]);/)[1]);
    assert.deepEqual(files.sort(), siteFiles().filter((f) => f !== 'sw.js').sort());
    assert.match(worker, /const CACHE = 'tallymora-[0-9a-f]{16}';/);
    // Nothing on the page reaches outside the site.
    for (const file of ['index.html', 'loader.js', 'style.css', 'manifest.webmanifest']) {
      assert.doesNotMatch(readFileSync(join(SITE, file), 'utf8'), /https?:\/\//, file);
    }
  });
});

describe('start-up', () => {
  test('a slow first load says it is loading, and the line goes once the app runs', async () => {
    const server = await startServer();
    const context = await launch();
    try {
      await context.route('**/tallymora.wasm', async (route) => {
        await new Promise((ok) => setTimeout(ok, 2000));
        await route.continue();
      });
      const page = await context.newPage();
      await page.goto(address(server));
      await page.locator('#status-line', { hasText: '読み込み中' }).waitFor({ state: 'visible', timeout: 5000 });
      await page.waitForFunction(() => window.tallymoraPage.state !== 'loading', null, { timeout: 60000 });
      assert.equal(await page.evaluate(() => window.tallymoraPage.state), 'running');
      assert.equal(await page.locator('#status').isVisible(), false);
    } finally {
      await context.close();
      await server.close();
    }
  });

  test('a server that does not say application/wasm still starts the app', async () => {
    const server = await startServer();
    const context = await launch();
    try {
      await context.route('**/tallymora.wasm', async (route) => {
        const response = await route.fetch();
        await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
      });
      const { state } = await openApp(context, address(server));
      assert.equal(state.state, 'running', state.error ?? '');
    } finally {
      await context.close();
      await server.close();
    }
  });
});

describe('a browser that cannot run the app gets one clear line', () => {
  let server, context;
  before(async () => { server = await startServer(); });
  after(async () => { await server.close(); });

  const cases = [
    {
      name: 'no WebAssembly',
      prepare: (ctx) => ctx.addInitScript(() => { delete window.WebAssembly; }),
      line: /WebAssemblyに対応していない/,
      reason: /WebAssembly is not available/,
    },
    {
      name: 'a font that does not load',
      prepare: (ctx) => ctx.route('**/fonts/tallymora-sans-700.woff2', (route) => route.abort()),
      line: /書体を読み込めなかった/,
      reason: /font failed to load/,
    },
    {
      name: 'a module that does not load',
      prepare: (ctx) => ctx.route('**/tallymora.wasm', (route) => route.fulfill({ status: 404, body: 'gone' })),
      line: /起動できませんでした/,
      reason: /404/,
    },
    {
      name: 'a bad option in the address',
      query: 'automation&screen=0x5',
      line: /起動できませんでした/,
      reason: /screen/,
    },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      context = await launch();
      try {
        if (c.prepare) await c.prepare(context);
        const { page, state } = await openApp(context, c.query ? address(server, c.query) : address(server));
        assert.equal(state.state, 'failed');
        assert.match(await page.locator('#status-line').innerText(), c.line);
        assert.match(await page.locator('#status-reason').innerText(), c.reason);
        assert.equal(await page.locator('#status').isVisible(), true);
      } finally {
        await context.close();
      }
    });
  }
});
