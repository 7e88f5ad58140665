// Figures for docs/performance.md, not a test: the time from navigation to the first
// drawn frame in headless Chromium with a cold cache, and the bytes of the first load,
// served plain and gzip-compressed.
//
//   cd tests/web && node measure.mjs [runs]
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

// A fade frame at 1080 × 1920 in the page: the host's own time for the frame
// (tallymoraStats.lastFrameMs: stepping the tweens and issuing the Canvas 2D calls) plus
// the time to rasterise what it drew (Chromium records canvas calls and rasterises them
// when the pixels are needed; a one-pixel read forces that), over every frame of the
// switch from the title to the chapter menu, repeated.
{
  const server = await startServer();
  const context = await launch({ viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1 });
  try {
    const { page } = await openApp(context, address(server));
    const frames = await page.evaluate(async (rounds) => {
      const canvas = document.getElementById('screen');
      const context2d = canvas.getContext('2d');  // the host's own context
      const out = [];
      const nextFrame = () => new Promise((ok) => requestAnimationFrame(() => ok()));
      for (let r = 0; r < rounds; r++) {
        const there = r % 2 === 0;
        window.tallymora.run(there ? 'click TITLE/LESSON_MODE' : 'click SELECT_LESSON_CHAPTER/BACK_TITLE');
        for (let f = 0; f < 30; f++) {
          window.tallymora.run('frames 1');
          await nextFrame();  // the host draws in its own callback, requested first
          const start = performance.now();
          context2d.getImageData(0, 0, 1, 1);
          out.push({ host: window.tallymoraStats.lastFrameMs, raster: performance.now() - start });
        }
      }
      return { size: [canvas.width, canvas.height], out };
    }, 6);
    const host = frames.out.map((f) => f.host), total = frames.out.map((f) => f.host + f.raster);
    console.log(`\nfade frame at ${frames.size.join(' × ')}: median ${median(total).toFixed(1)} ms ` +
                `(host ${median(host).toFixed(1)} ms + rasterising), ${frames.out.length} frames`);
  } finally {
    await context.close();
    await server.close();
  }
}
