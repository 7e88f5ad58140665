// Figures for docs/performance.md, not a test: the time from navigation to the first
// drawn frame in headless Chromium with a cold cache, and the bytes of the first load,
// served plain and gzip-compressed.
//
//   cd tests/web && node measure.mjs [runs]
import { resolve } from 'node:path';
import { address, launch, openApp, startServer } from './support.mjs';

const runs = Number(process.argv[2] ?? 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function coldLoad(gzip) {
  const server = await startServer(undefined, { gzip });
  const context = await launch();  // a fresh profile: nothing cached, no service worker yet
  try {
    const { page, state } = await openApp(context, address(server, ''));
    if (state.state !== 'running') throw new Error(state.error);
    const resources = await page.evaluate(() => [
      ...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource'),
    ].map((e) => ({ name: new URL(e.name).pathname, transfer: e.transferSize, encoded: e.encodedBodySize,
                    decoded: e.decodedBodySize })));
    // The service worker then keeps the build; what it fetches on top is counted too.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(1000);
    return { firstFrameMs: state.firstFrameMs, resources, serverBytes: server.bodyBytes };
  } finally {
    await context.close();
    await server.close();
  }
}

for (const gzip of [false, true]) {
  const loads = [];
  for (let i = 0; i < runs; i++) loads.push(await coldLoad(gzip));
  const { resources } = loads[0];
  const shipped = resources.filter((r) => /\.(wasm|js|woff2)$/.test(r.name) && !r.name.endsWith('loader.js'));
  const sum = (list, key) => list.reduce((n, r) => n + r[key], 0);
  console.log(`\n${gzip ? 'gzip-compressed' : 'plain'}: first drawn frame after ${median(loads.map((l) => l.firstFrameMs)).toFixed(0)} ms ` +
              `(median of ${runs} cold loads; each ${loads.map((l) => l.firstFrameMs.toFixed(0)).join(', ')})`);
  for (const r of resources) console.log(`  ${r.name.padEnd(36)} ${String(r.transfer).padStart(9)} transferred ${String(r.decoded).padStart(9)} bytes`);
  console.log(`  whole first load: ${sum(resources, 'transfer')} bytes transferred, ${sum(resources, 'decoded')} bytes of content`);
  console.log(`  wasm + js + fonts: ${sum(shipped, 'transfer')} bytes transferred, ${sum(shipped, 'decoded')} bytes of content`);
  console.log(`  bodies the server sent, the offline copy included: ${loads[0].serverBytes} bytes`);
}

// A fade frame at 1080 × 1920 in the page, composited from the cached layers and drawn
// directly (`direct-draw`, every frame drawn whole as before the layers), and, given a
// second site, that build's page too, side by side in one run, the variants taking turns
// round by round. Per frame: the host's own time (tallymoraStats.lastFrameMs: stepping the
// tweens and issuing the Canvas 2D calls) plus the time to rasterise what it drew
// (Chromium records canvas calls and rasterises them when the pixels are needed; a
// one-pixel read forces that), over every frame of the switch from the title to the
// chapter menu and back, repeated; and the CPU time of the page's renderer process (all
// its threads: DevTools' ProcessTime, which counts in steps of 10 ms, so it is taken over
// a whole fade of 30 frames and divided; the driver's round trips are in it, the same for
// every variant).
//
//   cd tests/web && node measure.mjs [runs] [another build's site directory]
{
  const variants = [{ label: 'layers', root: undefined, query: '' },
                    { label: 'direct-draw', root: undefined, query: '&direct-draw' }];
  if (process.argv[3]) variants.push({ label: `site ${process.argv[3]}`, root: resolve(process.argv[3]), query: '' });
  const rounds = 10;
  const opened = [];
  try {
    for (const v of variants) {
      const server = await startServer(v.root);
      const context = await launch({ viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1 });
      opened.push({ server, context });
      const { page, state } = await openApp(context, address(server) + v.query);
      if (state.state !== 'running') throw new Error(state.error);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Performance.enable');
      Object.assign(v, { page, cdp, frames: [], cpu: [] });
    }
    const processTime = async (cdp) =>
      (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ProcessTime').value * 1000;
    for (let r = 0; r < rounds; r++) {
      for (const v of variants) {
        await v.page.evaluate((there) => {
          window.tallymora.run(there ? 'click TITLE/LESSON_MODE' : 'click SELECT_LESSON_CHAPTER/BACK_TITLE');
        }, r % 2 === 0);
        const before = await processTime(v.cdp);
        for (let f = 0; f < 30; f++) {
          const frame = await v.page.evaluate(async () => {
            const context2d = document.getElementById('screen').getContext('2d');  // the host's own context
            window.tallymora.run('frames 1');
            await new Promise((ok) => requestAnimationFrame(() => ok()));  // the host draws in its own callback, requested first
            const start = performance.now();
            context2d.getImageData(0, 0, 1, 1);
            return { host: window.tallymoraStats.lastFrameMs, raster: performance.now() - start };
          });
          v.frames.push(frame);
        }
        v.cpu.push(((await processTime(v.cdp)) - before) / 30);
      }
    }
    // The least a fade can cost in the page: two full-screen images composited onto a
    // visible canvas of the same size, the upper one with an opacity, then rasterised.
    const floor = await variants[0].page.evaluate(async (frames) => {
      const screen = document.getElementById('screen');
      const make = (fill) => {
        const c = document.createElement('canvas');
        c.width = screen.width;
        c.height = screen.height;
        const g = c.getContext('2d');
        g.fillStyle = fill;
        g.fillRect(0, 0, c.width, c.height);
        g.fillStyle = '#fff';
        g.font = '60px sans-serif';
        for (let y = 80; y < c.height; y += 120) g.fillText('composite ' + y, 40, y);
        return c;
      };
      const below = make('#134'), above = make('rgba(20,80,40,0.5)');
      const out = document.createElement('canvas');
      out.width = screen.width;
      out.height = screen.height;
      document.body.appendChild(out);
      const g = out.getContext('2d');
      const times = [];
      for (let f = 0; f < frames; f++) {
        await new Promise((ok) => requestAnimationFrame(() => ok()));
        const start = performance.now();
        g.globalAlpha = 1;
        g.drawImage(below, 0, 0);
        g.globalAlpha = (f % 30) / 30;
        g.drawImage(above, 0, 0);
        g.getImageData(0, 0, 1, 1);
        times.push(performance.now() - start);
      }
      out.remove();
      return times;
    }, rounds * 30);
    const size = await variants[0].page.evaluate(() => [document.getElementById('screen').width,
                                                        document.getElementById('screen').height]);
    console.log(`\nfade frame at ${size.join(' × ')}, medians over ${rounds * 30} frames each:`);
    console.log(`  ${'floor'.padEnd(14)} ${median(floor).toFixed(1)} ms (two full-screen composites, the upper one with an opacity)`);
    for (const v of variants) {
      const host = v.frames.map((f) => f.host), total = v.frames.map((f) => f.host + f.raster);
      console.log(`  ${v.label.padEnd(14)} ${median(total).toFixed(1)} ms (host ${median(host).toFixed(1)} ms + rasterising); ` +
                  `renderer process CPU ${median(v.cpu).toFixed(1)} ms a frame (fades ${Math.min(...v.cpu).toFixed(1)}–${Math.max(...v.cpu).toFixed(1)})`);
    }
  } finally {
    for (const { server, context } of opened) {
      await context.close();
      await server.close();
    }
  }
}
