// The browser draws what the desktop draws: the same screens through the Canvas 2D painter
// and through Cairo and Pango, compared in blocks of 6 × 6 pixels (where the two
// rasterisers' antialiasing evens out but a glyph in another place, another weight or
// another font does not).
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { SITE, address, launch, openApp, runInPage, runNative, startServer } from './support.mjs';

const SCREENS = {
  'the title': ['wait 1'],
  'a lesson page with tiles and callouts': ['click TITLE/LESSON_MODE', 'wait 1', 'click SELECT_LESSON_CHAPTER/SELECT_CHAPTER4',
                                            'wait 1', 'click SELECT_CHAPTER4_PARAGRAPH/SELECT_PARAGRAPH2', 'wait 1'],
  'a quiz answer with its fu breakdown': ['click TITLE/QUIZ_MODE', 'wait 1', 'click SELECT_QUIZ_TYPE/FAN_FU_SCORE', 'wait 1',
                                          'click QUIZ_CONTENT/SHOW_ANSWER'],
  'an about page': ['click TITLE/ABOUT_APP_MODE', 'wait 1', 'click ABOUT_APP/FOLLOWING'],
};

// The share of 6 × 6 blocks whose mean brightness differs by more than 24 of 255 between
// the page's canvas and the PNG.
async function blocksUnlike(page, png) {
  return page.evaluate(async (b64) => {
    await new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)));
    const pixels = (source, w, h) => {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const g = c.getContext('2d');
      g.drawImage(source, 0, 0);
      return g.getImageData(0, 0, w, h).data;
    };
    const screen = document.getElementById('screen');
    const image = new Image();
    image.src = 'data:image/png;base64,' + b64;
    await image.decode();
    if (image.width !== screen.width || image.height !== screen.height) {
      return { error: `canvas ${screen.width}x${screen.height}, desktop ${image.width}x${image.height}` };
    }
    const W = screen.width, H = screen.height, B = 6;
    const a = pixels(screen, W, H), b = pixels(image, W, H);
    let unlike = 0, blocks = 0;
    for (let by = 0; by + B <= H; by += B) {
      for (let bx = 0; bx + B <= W; bx += B) {
        let d = 0;
        for (let y = by; y < by + B; y++) {
          for (let x = bx; x < bx + B; x++) {
            const i = (y * W + x) * 4;
            d += a[i] + a[i + 1] + a[i + 2] - b[i] - b[i + 1] - b[i + 2];
          }
        }
        blocks++;
        if (Math.abs(d) / (B * B * 3) > 24) unlike++;
      }
    }
    return { unlike: unlike / blocks };
  }, png.toString('base64'));
}

describe('the browser draws what the desktop draws', () => {
  let server, context, dir;
  before(async () => {
    server = await startServer();
    dir = mkdtempSync(join(tmpdir(), 'tallymora-shots-'));
  });
  after(async () => {
    await server.close();
    rmSync(dir, { recursive: true, force: true });
  });

  const compare = async (lines, name) => {
    const file = join(dir, `${name.replace(/\W+/g, '-')}.png`);
    const answers = runNative([...lines, `screenshot ${file}`]);
    assert.match(answers.at(-1), /"ok":true/);
    const { page, state } = await openApp(context, address(server));
    assert.equal(state.state, 'running', state.error ?? '');
    await runInPage(page, lines);
    return blocksUnlike(page, readFileSync(file));
  };

  test('every screen, at 1080 × 1920', async () => {
    // 540 × 960 CSS pixels at a pixel ratio of 2: the canvas has the desktop's pixels.
    context = await launch({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
    try {
      for (const [name, lines] of Object.entries(SCREENS)) {
        const result = await compare(lines, name);
        assert.equal(result.error, undefined, name);
        assert.ok(result.unlike < 0.01, `${name}: ${(result.unlike * 100).toFixed(2)} % of the blocks differ`);
      }
    } finally {
      await context.close();
    }
  });

  test('and the comparison sees a wrong font: bold served for regular', async () => {
    context = await launch({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
    try {
      await context.route('**/fonts/tallymora-sans-400.woff2', (route) =>
        route.fulfill({ path: join(SITE, 'fonts', 'tallymora-sans-700.woff2'), contentType: 'font/woff2' }));
      const result = await compare(SCREENS['an about page'], 'wrong font');
      assert.ok(result.unlike > 0.03, `only ${(result.unlike * 100).toFixed(2)} % of the blocks differ`);
    } finally {
      await context.close();
    }
  });
});
