// What the browser tests share: a static server on 127.0.0.1 for the built site, Debian's
// Chromium driven by playwright-core, and the native headless driver to compare with.
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const ROOT = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const SITE = resolve(process.env.TALLYMORA_SITE ?? join(ROOT, 'build-web', 'site'));
export const NATIVE = resolve(process.env.TALLYMORA_BINARY ?? join(ROOT, 'build', 'tallymora'));
export const CHROMIUM = process.env.TALLYMORA_CHROMIUM ?? '/usr/bin/chromium';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

/// Serves `root` on 127.0.0.1 at a free port. With `gzip`, answers that ask for it are
/// compressed as a static host would. `requests` records every path asked for.
export async function startServer(root = SITE, { gzip = false } = {}) {
  const requests = [];
  const stats = { bodyBytes: 0 };
  const sockets = new Set();
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    requests.push(path);
    let file = normalize(join(root, path));
    if (!file.startsWith(root + sep) && file !== root) {
      res.writeHead(403).end();
      return;
    }
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
    if (!existsSync(file)) {
      res.writeHead(404, { 'content-type': 'text/plain' }).end('not found');
      return;
    }
    // Revalidated on every use, as a static host serves a site that may change.
    const info = statSync(file);
    const etag = `"${info.mtimeMs.toString(36)}-${info.size.toString(36)}"`;
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, { etag, 'cache-control': 'no-cache' }).end();
      return;
    }
    let body = readFileSync(file);
    const headers = { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-cache',
                      etag };
    if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] ?? '')) {
      body = gzipSync(body, { level: 9 });
      headers['content-encoding'] = 'gzip';
    }
    headers['content-length'] = body.length;
    stats.bodyBytes += body.length;
    res.writeHead(200, headers).end(body);
  });
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    requests,
    /// Bytes of response bodies sent so far, after compression.
    get bodyBytes() { return stats.bodyBytes; },
    /// Stops serving and cuts every open connection: the network is gone.
    async close() {
      for (const s of sockets) s.destroy();
      await new Promise((ok) => server.close(ok));
    },
  };
}

/// The site served by scripts/web-serve, as `scripts/web` serves it: the build's Brotli
/// and gzip copies with their Content-Encoding, and the site's headers.
export async function startSiteServer(root = SITE) {
  const child = spawn('/usr/bin/python3', [join(ROOT, 'scripts', 'web-serve'), '--dir', root, '--port', '0'],
                      { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, TALLYMORA_SERVE_QUIET: '1' } });
  const url = await new Promise((ok, fail) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.match(/(http:\/\/127\.0\.0\.1:\d+\/)/);
      if (found) ok(found[1]);
    });
    child.on('exit', (code) => fail(new Error(`scripts/web-serve ended with status ${code}`)));
  });
  return {
    url,
    async close() {
      if (child.exitCode !== null) return;
      const gone = new Promise((ok) => child.on('exit', ok));
      child.kill('SIGTERM');
      await gone;
    },
  };
}

/// Lighthouse's mobile profile for a page: 1.6 Mbps down, 750 kbps up, 150 ms round
/// trips, the CPU slowed four times (Chromium DevTools' throttling).
export async function throttle(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6 * 1024 * 1024 / 8, uploadThroughput: 750 * 1024 / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  return cdp;
}

/// Debian's Chromium, headless, with a fresh profile that is removed on close.
export async function launch(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'tallymora-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    chromiumSandbox: typeof process.getuid === 'function' && process.getuid() !== 0,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run'],
    viewport: { width: 540, height: 960 },
    deviceScaleFactor: 1,
    ...options,
  });
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return context;
}

/// The page's address with the driver's options in the query string.
export function address(server, query = 'automation&seed=7&now=2026-01-01T09:00:00') {
  return server.url + 'index.html' + (query ? '?' + query : '');
}

/// Opens the page and waits until the app has started and drawn its first frame, or
/// the page has shown why it could not.
export async function openApp(context, url) {
  const page = context.pages()[0] ?? await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => window.tallymoraPage && window.tallymoraPage.state !== 'loading', null,
                             { timeout: 60000 });
  const state = await page.evaluate(() => window.tallymoraPage);
  if (state.state === 'running' && await page.evaluate(() => !!(window.tallymora && window.tallymora.ready))) {
    await page.evaluate(() => window.tallymora.ready.then(() => true));
  }
  return { page, state, errors };
}

/// Runs driver lines in the page, one answer each.
export async function runInPage(page, lines) {
  return page.evaluate((ls) => ls.map((l) => window.tallymora.run(l)), lines);
}

/// Runs the same lines through the native headless driver with the same options.
export function runNative(lines, args = ['--seed', '7', '--now', '2026-01-01T09:00:00']) {
  const result = spawnSync(NATIVE, ['--headless', ...args], { input: lines.join('\n') + '\n', encoding: 'utf8' });
  if (result.error) throw result.error;
  return result.stdout.split('\n').filter((l) => l !== '');
}

/// Distinct colours and the share of pixels unlike the top-left one, read from the canvas.
export async function canvasContent(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const ctx = copy.getContext('2d');
    ctx.drawImage(canvas, 0, 0);
    const { data } = ctx.getImageData(0, 0, copy.width, copy.height);
    const colours = new Set();
    let unlike = 0;
    for (let i = 0; i < data.length; i += 4 * 7) {
      const c = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      colours.add(c);
      if (Math.abs(data[i] - data[0]) + Math.abs(data[i + 1] - data[1]) + Math.abs(data[i + 2] - data[2]) > 60) unlike++;
    }
    return { width: copy.width, height: copy.height, colours: colours.size, unlike: unlike / (data.length / 28) };
  });
}
