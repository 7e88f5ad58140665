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
