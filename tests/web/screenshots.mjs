// The side-by-side screenshots of docs/web.md: the same screens drawn by the desktop's
// Cairo painter (build/tallymora --headless, screenshot) and by the browser's Canvas 2D
// painter (the page in Chromium, its canvas at 1080 × 1920), not a test.
//
//   cd tests/web && node screenshots.mjs ../../docs/web
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { deflateSync, inflateSync } from 'node:zlib';
import { join, resolve } from 'node:path';
import { address, launch, openApp, runInPage, runNative, startServer } from './support.mjs';

const out = resolve(process.argv[2] ?? '../../docs/web');
mkdirSync(out, { recursive: true });

// Each shot: the driver lines that lead to it from a fresh start, through the panels'
// routes as the app's route table gives them (the driver's `routes`).
const ROUTES = Object.fromEntries(JSON.parse(runNative(['routes'])[0]).routes.map((r) => [r.panel, r.clicks]));
const to = (panel, ...then) => [...ROUTES[panel].flatMap((click) => [`click ${click}`, 'wait 1']), ...then];
const SHOTS = {
  title: ['wait 1'],
  lesson: to('SELECT_CHAPTER4_PARAGRAPH', 'click SELECT_CHAPTER4_PARAGRAPH/SELECT_PARAGRAPH2', 'wait 1'),
  test: to('SELECT_CHAPTER2_PARAGRAPH', 'click SELECT_CHAPTER2_PARAGRAPH/SELECT_TEST', 'wait 1', 'click LESSON_TEST/ANSWER1',
           'wait 0.5'),
  quiz: to('QUIZ_CONTENT', 'click QUIZ_CONTENT/SHOW_ANSWER', 'wait 0.1'),
  score: to('SCORE_VIEW', 'click SCORE_VIEW/FAN_UP', 'click SCORE_VIEW/FAN_UP'),
  about: to('ABOUT_APP', 'click ABOUT_APP/FOLLOWING'),
};
const OPTIONS = ['--seed', '7', '--now', '2026-01-01T09:00:00'];

// PNG's CRC-32 (ISO 3309), written out because Node 18 has no zlib.crc32.
const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// The same pixels in a smaller file: the image data deflated again at the highest level
// (Chromium's encoder favours speed), every other chunk kept.
function recompressPng(png) {
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])) >>> 0, 0);
    return Buffer.concat([head, data, crc]);
  };
  const parts = [png.subarray(0, 8)];
  const idat = [];
  for (let off = 8; off < png.length;) {
    const length = png.readUInt32BE(off);
    const type = png.toString('latin1', off + 4, off + 8);
    const data = png.subarray(off + 8, off + 8 + length);
    if (type === 'IDAT') idat.push(data);
    else if (type === 'IEND') parts.push(chunk('IDAT', deflateSync(inflateSync(Buffer.concat(idat)), { level: 9, memLevel: 9 })), chunk('IEND', data));
    else parts.push(chunk(type, data));
    off += 12 + length;
  }
  return Buffer.concat(parts);
}

const server = await startServer();
const context = await launch({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
try {
  for (const [name, lines] of Object.entries(SHOTS)) {
    const desktop = join(out, `${name}-desktop.png`);
    const answers = runNative([...lines, `screenshot ${desktop}`], OPTIONS);
    if (!answers.at(-1).includes('"ok":true')) throw new Error(`${name}: ${answers.at(-1)}`);
    const { page, state } = await openApp(context, address(server));
    if (state.state !== 'running') throw new Error(state.error);
    await runInPage(page, lines);
    await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    const png = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
    writeFileSync(join(out, `${name}-browser.png`), recompressPng(Buffer.from(png.split(',')[1], 'base64')));
    writeFileSync(desktop, recompressPng(readFileSync(desktop)));
    console.log(`${name}: ${desktop} and ${name}-browser.png`);
  }
} finally {
  await context.close();
  await server.close();
}
