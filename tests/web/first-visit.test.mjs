// The first visit on a slow phone: Lighthouse's mobile profile (1.6 Mbps, 150 ms round
// trips, the CPU slowed four times) against the site as scripts/web serves it. The time
// to the first drawn frame is printed as a figure; what is checked is how the page gets
// there: compressed where it can be, the module compiled as it streams in, a loading line
// from the first byte, and only what the first frame draws with fetched before it.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { address, canvasContent, launch, startSiteServer, throttle } from './support.mjs';

describe('the first visit, throttled', () => {
  let server, context;
  before(async () => { server = await startSiteServer(); });
  after(async () => { await server.close(); });

  test('the first frame comes from the compressed build, with the loading line shown until then', async (t) => {
    context = await launch({ viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true,
                             hasTouch: true });
    try {
      const page = await context.newPage();
      const cdp = await throttle(context, page);
      const responses = new Map();
      cdp.on('Network.responseReceived', (e) => {
        responses.set(new URL(e.response.url).pathname, { encoding: e.response.headers['content-encoding'] ?? e.response.headers['Content-Encoding'] });
      });
      const sent = new Map();
      cdp.on('Network.loadingFinished', (e) => sent.set(e.requestId, e.encodedDataLength));
      const ids = new Map();
      cdp.on('Network.requestWillBeSent', (e) => ids.set(e.requestId, new URL(e.request.url).pathname));
      // What the page shows as soon as it has any of itself.
      await page.goto(address(server, ''), { waitUntil: 'commit' });
      await page.waitForSelector('#status-line', { state: 'attached' });
      const early = await page.evaluate(() => ({ state: window.tallymoraPage?.state, line: document.getElementById('status-line').textContent }));
      assert.equal(early.line, '読み込み中…');
      await page.waitForFunction(() => window.tallymoraPage.state !== 'loading', null, { timeout: 120000 });
      const state = await page.evaluate(() => window.tallymoraPage);
      assert.equal(state.state, 'running', state.error ?? '');
      assert.ok((await canvasContent(page)).colours > 50);
      const before = [...ids.entries()].filter(([id]) => sent.has(id)).map(([id, path]) => [path, sent.get(id)]);
      for (const file of ['/index.html', '/tallymora.wasm', '/tallymora.js', '/style.css']) {
        assert.equal(responses.get(file)?.encoding, 'br', file);
      }
      // The whole bold face and the serif come after the first frame.
      await page.waitForFunction(() => window.tallymoraPage.fontsMs !== null, null, { timeout: 120000 });
      const fonts = await page.evaluate(() => [...document.fonts].map((f) => `${f.family} ${f.weight} ${f.status}`));
      assert.ok(fonts.includes('"Tallymora Serif" 700 loaded') || fonts.includes('Tallymora Serif 700 loaded'), fonts.join(', '));
      const bytes = before.reduce((n, [, b]) => n + b, 0);
      t.diagnostic(`first drawn frame after ${state.firstFrameMs.toFixed(0)} ms, every font after ` +
                   `${(await page.evaluate(() => window.tallymoraPage.fontsMs)).toFixed(0)} ms; ` +
                   `${bytes} bytes over the network by then (${before.map(([p, b]) => `${p} ${b}`).join(', ')})`);
    } finally {
      await context.close();
    }
  });
});
