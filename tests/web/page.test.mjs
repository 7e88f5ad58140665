// The page itself: what it ships, and one clear line instead of a blank canvas when the
// browser cannot run the app.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { SITE, address, launch, openApp, startServer, startSiteServer } from './support.mjs';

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

  test('the service worker keeps every other file of the build with its SHA-256, under a name made from them', () => {
    const worker = readFileSync(join(SITE, 'sw.js'), 'utf8');
    const files = JSON.parse(worker.match(/const FILES = (\{[^}]*\});/)[1]);
    // Not the compressed copies (the server sends them in place of their file), nor the
    // install dialog's pictures.
    const kept = siteFiles().filter((f) => f !== 'sw.js' && !/\.(br|gz)$/.test(f) && !f.startsWith('screenshots/'));
    assert.deepEqual(Object.keys(files).sort(), kept.sort());
    for (const [file, hash] of Object.entries(files)) {
      assert.equal(hash, createHash('sha256').update(readFileSync(join(SITE, file))).digest('hex'), file);
    }
    assert.match(worker, /const CACHE = 'tallymora-[0-9a-f]{16}';/);
    // Nothing on the page reaches outside the site.
    for (const file of ['index.html', 'style.css', 'manifest.webmanifest']) {
      assert.doesNotMatch(readFileSync(join(SITE, file), 'utf8'), /https?:\/\//, file);
    }
  });

  test('the compressed copies hold their file, and the manifest\'s screenshots are there at their sizes', () => {
    const copies = siteFiles().filter((f) => /\.(br|gz)$/.test(f));
    assert.ok(copies.includes('tallymora.wasm.br') && copies.includes('index.html.gz'), copies.join(' '));
    for (const copy of copies) {
      const original = readFileSync(join(SITE, copy.replace(/\.(br|gz)$/, '')));
      const packed = readFileSync(join(SITE, copy));
      assert.ok(original.equals(copy.endsWith('.br') ? brotliDecompressSync(packed) : gunzipSync(packed)), copy);
    }
    const manifest = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8'));
    assert.ok(manifest.screenshots.length >= 1);
    for (const shot of manifest.screenshots) {
      assert.equal(pngSize(shot.src).join('x'), shot.sizes, shot.src);
      assert.equal(shot.form_factor, 'narrow');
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
      name: 'a module that does not load, also when fetched afresh',
      prepare: (ctx) => ctx.route('**/tallymora.wasm', (route) => route.fulfill({ status: 404, body: 'gone' })),
      line: /起動できませんでした/,
      reason: /404/,
      retry: true,
    },
    {
      name: 'a module that is not WebAssembly',
      prepare: (ctx) => ctx.route('**/tallymora.wasm', (route) => route.fulfill({ status: 200, body: 'not wasm',
                                                                                 contentType: 'application/wasm' })),
      line: /起動できませんでした/,
      reason: /WebAssembly|magic|wasm/i,
      retry: true,
    },
    {
      name: 'a bad option in the address',
      query: 'automation&screen=0x5',
      line: /起動できませんでした/,
      reason: /screen/,
    },
    {
      name: 'a NUL in an option\'s value',
      query: 'automation&seed=7%00junk',
      line: /起動できませんでした/,
      reason: /seed: a value cannot hold %00/,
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
        // A broken download offers to load the page again, for an installed app that
        // has no reload button; a bad address would only fail again.
        assert.equal(await page.locator('#status-retry').isVisible(), !!c.retry);
        if (c.retry) {
          const wasm = [];
          page.on('request', (r) => { if (r.url().endsWith('/tallymora.wasm')) wasm.push(r.url()); });
          await page.locator('#status-retry').click();
          await page.waitForFunction(() => window.tallymoraPage && window.tallymoraPage.state !== 'loading', null,
                                     { timeout: 60000 });
          assert.equal(wasm.length, 2, 'fetched once, then once afresh');
        }
      } finally {
        await context.close();
      }
    });
  }
});

describe('fonts', () => {
  test('a font that cannot load is fetched afresh once, then the system\'s font draws with one line of notice', async () => {
    const server = await startServer();
    const context = await launch();
    try {
      let asked = 0;
      await context.route('**/fonts/tallymora-sans-400.woff2', (route) => {
        asked++;
        return route.fulfill({ status: 200, body: 'not a font', contentType: 'font/woff2' });
      });
      const { page, state } = await openApp(context, address(server, ''));
      assert.equal(state.state, 'running', state.error ?? '');
      assert.equal(asked, 2);
      const notice = page.locator('#notice');
      assert.equal(await notice.isVisible(), true);
      assert.equal(await notice.innerText(), '書体を読み込めず、端末の日本語書体で表示しています');
      // The family is given up whole, the bold faces that did load too (else the regular
      // text would be set in bold); the serif of the tiles stays.
      await page.waitForFunction(() => window.tallymoraPage.fontsMs !== null);
      const faces = await page.evaluate(() => [...document.fonts].map((f) => f.family.replace(/"/g, '')));
      assert.deepEqual(faces, ['Tallymora Serif']);
      // One line, whole, on the narrowest phone too.
      for (const width of [540, 320]) {
        await page.setViewportSize({ width, height: 960 });
        const fits = await notice.evaluate((el) => ({ height: el.getBoundingClientRect().height, width: el.getBoundingClientRect().width,
                                                      whole: el.scrollWidth <= el.clientWidth }));
        assert.ok(fits.height < 40 && fits.width <= width && fits.whole, `${width}: ${JSON.stringify(fits)}`);
      }
    } finally {
      await context.close();
      await server.close();
    }
  });
});

describe('under its Content-Security-Policy', () => {
  test('the page and the privacy policy run with no violation, the reading layer in place with its focus ring', async () => {
    const walk = readFileSync(new URL('walk.txt', import.meta.url), 'utf8')
      .split('\n').filter((l) => l.trim() !== '' && !l.trimStart().startsWith('#'));
    // As scripts/web serves it: the policy in the page and in the headers.
    const server = await startSiteServer();
    const context = await launch();
    try {
      await context.addInitScript(() => {
        window.violations = [];
        document.addEventListener('securitypolicyviolation', (e) => window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
      });
      const { page, state } = await openApp(context, address(server));
      assert.equal(state.state, 'running', state.error ?? '');
      const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
      assert.match(policy, /^default-src 'self';/);
      assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*/);
      // The layer's buttons lie over the canvas's buttons, out of sight, and the keyboard's
      // focus shows its ring. The first button is the top row's 成績 (続きから is blank
      // while nothing is kept).
      await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
      const dump = JSON.parse(await page.evaluate(() => window.tallymora.run('dump TITLE/STATS_MODE')));
      const [x, y, w] = dump.objects[0].screenRect;
      const scale = (await page.locator('#screen').boundingBox()).width / 1080;
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(() => {
        const el = document.activeElement;
        const style = getComputedStyle(el);
        const box = el.getBoundingClientRect();
        return { inLayer: el.parentElement?.id === 'reading', text: el.textContent, position: style.position,
                 color: style.color, outline: `${style.outlineStyle} ${style.outlineWidth}`, left: box.left,
                 top: box.top, width: box.width };
      });
      assert.deepEqual({ inLayer: focused.inLayer, text: focused.text, position: focused.position, color: focused.color,
                         outline: focused.outline },
                       { inLayer: true, text: '成績', position: 'absolute', color: 'rgba(0, 0, 0, 0)', outline: 'solid 6px' });
      const letterboxTop = ((await page.locator('#screen').boundingBox()).height - 1920 * scale) / 2;
      assert.ok(Math.abs(focused.left - x * scale) < 1 && Math.abs(focused.top - (letterboxTop + y * scale)) < 1 &&
                Math.abs(focused.width - w * scale) < 1, JSON.stringify({ focused, x, y, w, scale }));
      // Every screen of the walk, the pictures and the answer marks among them.
      for (const line of walk) await page.evaluate((l) => window.tallymora.run(l), line);
      await page.goto(new URL('privacy.html', server.url).href);
      assert.match(await page.title(), /プライバシーポリシー/);
      assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('section')).borderRadius), '14px');
      // Its icon is the site's, and it says what share does on a phone.
      assert.equal(await page.evaluate(async () => (await fetch(document.querySelector('link[rel=icon]').href)).status), 200);
      assert.match(await page.locator('body').innerText(), /共有シート/);
      assert.deepEqual(await page.evaluate(() => window.violations), []);
    } finally {
      await context.close();
      await server.close();
    }
  });
});

describe('a phone on its side', () => {
  test('shows the portrait column with buttons a finger can use, scrolled by the page, and suggests turning', async () => {
    const server = await startServer();
    const context = await launch({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true,
                                   hasTouch: true });
    try {
      const { page, state } = await openApp(context, address(server, 'automation&seed=7&now=2026-01-01T09:00:00'));
      assert.equal(state.state, 'running', state.error ?? '');
      await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
      const canvas = await page.locator('#screen').boundingBox();
      const scale = Math.min(canvas.width / 1080, canvas.height / 1920);
      const buttons = await page.evaluate(() => [...document.querySelectorAll('#reading > button')]
        .map((b) => [b.textContent, b.getBoundingClientRect().height]));
      assert.ok(buttons.length >= 5);
      for (const [name, height] of buttons) assert.ok(height >= 44, `${name}: ${height} CSS px`);
      assert.equal(await page.locator('#turn').isVisible(), true);
      assert.ok((await page.locator('#turn').boundingBox()).x + 1 < (canvas.width - 1080 * scale) / 2,
                'the line lies beside the column');
      // The lowest button is reached by scrolling, and a tap there presses it.
      const [x, y, w, h] = JSON.parse(await page.evaluate(() => window.tallymora.run('dump TITLE/ABOUT_APP_MODE'))).objects[0].screenRect;
      await page.evaluate((top) => window.scrollTo(0, top), (y + h / 2) * scale - 195);
      await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
      const box = await page.locator('#screen').boundingBox();
      await page.touchscreen.tap(box.x + (canvas.width - 1080 * scale) / 2 + (x + w / 2) * scale, box.y + (y + h / 2) * scale);
      await page.evaluate(() => window.tallymora.run('wait 1'));
      assert.equal(JSON.parse(await page.evaluate(() => window.tallymora.run('state'))).activeCanvas, 'ABOUT_APP');
      // Its reading layer moved with it.
      const about = await page.evaluate(() => document.querySelector('#reading > *').getBoundingClientRect().top);
      assert.ok(about > -400 && about < 390, String(about));
      await page.screenshot({ path: join(process.env.TALLYMORA_SHOTS ?? '/tmp', 'tallymora-landscape.png') });
    } finally {
      await context.close();
      await server.close();
    }
  });

  test('a window of that shape under a mouse keeps the whole screen in view', async () => {
    const server = await startServer();
    const context = await launch({ viewport: { width: 844, height: 390 } });
    try {
      const { page, state } = await openApp(context, address(server));
      assert.equal(state.state, 'running', state.error ?? '');
      assert.equal((await page.locator('#screen').boundingBox()).height, 390);
      assert.equal(await page.locator('#turn').isVisible(), false);
    } finally {
      await context.close();
      await server.close();
    }
  });
});
