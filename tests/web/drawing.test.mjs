// The browser draws what the desktop draws: the same screens through the Canvas 2D painter
// and through Cairo and Pango, compared in blocks of 12 × 12 pixels (where the two
// rasterisers' antialiasing and sub-pixel placing even out but a glyph in another place, another weight or
// another font does not): the title, then every lesson page, skill-test question, about
// page and quiz hand with its fu breakdown, so every picture's text.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { SITE, address, launch, openApp, runInPage, runNative, startServer } from './support.mjs';

const AN_ABOUT_PAGE = ['click TITLE/ABOUT_APP_MODE', 'wait 1', 'click ABOUT_APP/FOLLOWING'];

// The share of 12 × 12 blocks whose mean brightness differs by more than 24 of 255 between
// the page's canvas and the PNG (`unlike`), and, for drawings by the same rasteriser, the
// share of pixels with a channel more than 2 levels apart (`pixels`) and the largest
// channel difference (`most`).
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
    // Decoded from its bytes: the page's Content-Security-Policy allows no data: image.
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    if (image.width !== screen.width || image.height !== screen.height) {
      return { error: `canvas ${screen.width}x${screen.height}, desktop ${image.width}x${image.height}` };
    }
    const W = screen.width, H = screen.height, B = 12;
    const a = pixels(screen, W, H), b = pixels(image, W, H);
    let unlike = 0, blocks = 0, apart = 0, most = 0;
    for (let i = 0; i < a.length; i += 4) {
      const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
      if (d > 2) apart++;
      if (d > most) most = d;
    }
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
    return { unlike: unlike / blocks, pixels: apart / (W * H), most };
  }, png.toString('base64'));
}

// What is on screen at line i, from the driver's last answer to `state` before it.
function describeScreen(lines, answers, i) {
  for (let k = i - 1; k >= 0; k--) {
    if (lines[k] !== 'state') continue;
    const state = JSON.parse(answers[k]);
    const what = { LESSON_CONTENT: state.lesson, LESSON_TEST: state.test, ABOUT_APP: state.aboutPage,
                   QUIZ_CONTENT: `quiz ${state.quiz}` }[state.activeCanvas];
    return `${state.activeCanvas}${what === undefined ? '' : ' ' + what}`;
  }
  return 'TITLE';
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

  // Walks every picture in the page, deciding by the driver's answers where to go, and
  // returns the lines with a screenshot line wherever a picture is on screen.
  async function walkEveryPicture(page) {
    return page.evaluate(() => {
      const lines = [];
      const run = (line) => { lines.push(line); return JSON.parse(window.tallymora.run(line)); };
      const shot = () => lines.push('screenshot');
      const active = () => run('state').activeCanvas;
      shot();  // the title
      run('click TITLE/LESSON_MODE'); run('wait 1');
      for (let chapter = 1; chapter <= 5; chapter++) {
        run(`click SELECT_LESSON_CHAPTER/SELECT_CHAPTER${chapter}`); run('wait 1');
        run(`click SELECT_CHAPTER${chapter}_PARAGRAPH/START_LESSON`); run('wait 1');
        // The pages, then the chapter's test, whose last question returns to the menu.
        for (let step = 0; step < 40; step++) {
          const now = active();
          if (now !== 'LESSON_CONTENT' && now !== 'LESSON_TEST') break;
          shot();
          run(`click ${now}/FOLLOWING`); run('wait 1');
        }
      }
      run('click SELECT_LESSON_CHAPTER/BACK_TITLE'); run('wait 1');
      run('click TITLE/ABOUT_APP_MODE'); run('wait 1');
      for (let about = 0; about < 5; about++) { active(); shot(); run('click ABOUT_APP/FOLLOWING'); }
      run('click ABOUT_APP/BACK_TITLE'); run('wait 1');
      run('click TITLE/QUIZ_MODE'); run('wait 1');
      run('click SELECT_QUIZ_TYPE/FAN_FU_SCORE'); run('wait 1');
      const seen = new Set();
      for (let draw = 0; draw < 200 && seen.size < 30; draw++) {
        const quiz = run('state').quiz;
        if (!seen.has(quiz)) {
          seen.add(quiz);
          run('click QUIZ_CONTENT/SHOW_ANSWER');
          shot();  // the hand and its fu breakdown
        }
        run('click QUIZ_CONTENT/NEXT_QUIZ'); run('wait 1');
        if (run('ads').interstitials.some((ad) => ad.state === 'shown')) run('close-ad');
      }
      return { lines, quizzes: seen.size };
    });
  }

  test('the title and every picture, at 1080 × 1920', async (t) => {
    // 540 × 960 CSS pixels at a pixel ratio of 2: the canvas has the desktop's pixels.
    context = await launch({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
    try {
      const walked = await openApp(context, address(server));
      const { lines, quizzes } = await walkEveryPicture(walked.page);
      assert.equal(quizzes, 30);
      // The desktop takes every screenshot in one run ...
      let shots = 0;
      const native = lines.map((l) => (l === 'screenshot' ? `screenshot ${join(dir, `${shots++}.png`)}` : l));
      const answers = runNative(native);
      assert.equal(answers.length, native.length);
      // The title, the 60 lesson pages, the 41 test questions, the 5 about pages, the 30 quizzes.
      assert.equal(shots, 1 + 60 + 41 + 5 + 30);
      // ... and the page goes the same way again, comparing at each.
      const { page } = await openApp(context, address(server));
      let shot = 0;
      const worst = { unlike: 0, at: null };
      for (let i = 0; i < lines.length; i++) {
        if (lines[i] !== 'screenshot') {
          await runInPage(page, [lines[i]]);
          continue;
        }
        assert.match(answers[i], /"ok":true/);
        const result = await blocksUnlike(page, readFileSync(join(dir, `${shot}.png`)));
        assert.equal(result.error, undefined);
        const where = `screen ${shot}: ${describeScreen(lines, answers, i)}`;
        // The same drawing differs in well under 1 % of the blocks; a wrong font, in 9 %.
        assert.ok(result.unlike < 0.01, `${where}: ${(result.unlike * 100).toFixed(2)} % of the blocks differ`);
        if (result.unlike >= worst.unlike) Object.assign(worst, { unlike: result.unlike, at: where });
        shot++;
      }
      assert.equal(shot, shots);
      t.diagnostic(`most unlike: ${worst.at}, ${(worst.unlike * 100).toFixed(2)} % of the blocks`);
    } finally {
      await context.close();
    }
  });

  // Mid-fade states: the lines that start a switch, then some of its frames.
  const TO_CHAPTERS = ['click TITLE/LESSON_MODE'];
  const TO_A_PICTURE = ['click TITLE/LESSON_MODE', 'wait 1', 'click SELECT_LESSON_CHAPTER/SELECT_CHAPTER4', 'wait 1',
                        'click SELECT_CHAPTER4_PARAGRAPH/SELECT_PARAGRAPH2'];
  const MID_FADE = [
    { name: 'title to the chapter menu, early', lines: [...TO_CHAPTERS, 'frames 6'] },
    { name: 'title to the chapter menu, late', lines: [...TO_CHAPTERS, 'frames 22'] },
    { name: 'into a lesson page with its picture', lines: [...TO_A_PICTURE, 'frames 14'] },
    { name: 'under the loaded banner', lines: ['wait 1', ...TO_CHAPTERS, 'frames 12'] },
  ];

  // The canvas of a page that ran `lines`, as a PNG, once its frame is drawn.
  const runAll = async (page, lines) => {
    const answers = await runInPage(page, lines);
    answers.forEach((a, i) => assert.doesNotMatch(a ?? '', /"error"/, lines[i]));
  };
  const canvasPng = async (page, lines) => {
    await runAll(page, lines);
    const png = await page.evaluate(async () => {
      await new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)));
      return document.getElementById('screen').toDataURL('image/png');
    });
    return Buffer.from(png.split(',')[1], 'base64');
  };

  test('a frame in the middle of a fade, composited from the layers, is the frame drawn directly', async (t) => {
    context = await launch({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
    try {
      for (const { name, lines } of MID_FADE) {
        const layered = await openApp(context, address(server));
        const png = await canvasPng(layered.page, lines);
        // The same state drawn without the layers, in the page and on the desktop.
        const { page, state } = await openApp(context, address(server) + '&direct-draw');
        assert.equal(state.state, 'running', state.error ?? '');
        await runAll(page, lines);
        const direct = await blocksUnlike(page, png);
        assert.equal(direct.error, undefined);
        // The same rasteriser: no block unlike, and the pixels apart by rounding at most.
        const where = `${name}: ${(direct.unlike * 100).toFixed(2)} % of the blocks and ` +
                      `${(direct.pixels * 100).toFixed(3)} % of the pixels differ from the direct drawing, by up to ${direct.most}`;
        assert.ok(direct.unlike === 0 && direct.pixels < 0.0001, where);
        const file = join(dir, `${name.replace(/\W+/g, '-')}.png`);
        assert.match(runNative([...lines, `screenshot ${file}`]).at(-1), /"ok":true/);
        const desktop = await blocksUnlike(page, readFileSync(file));
        assert.ok(desktop.unlike < 0.01, `${name}: ${(desktop.unlike * 100).toFixed(2)} % of the blocks differ from the desktop's`);
        t.diagnostic(`${where}; ${(desktop.unlike * 100).toFixed(2)} % of the blocks unlike the desktop's`);
      }
      // A fade one frame off is seen: a layer composited with the last frame's opacity.
      const { page } = await openApp(context, address(server));
      const early = await canvasPng(page, [...TO_CHAPTERS, 'frames 6']);
      const later = await openApp(context, address(server) + '&direct-draw');
      await runAll(later.page, [...TO_CHAPTERS, 'frames 7']);
      const stale = await blocksUnlike(later.page, early);
      assert.ok(stale.pixels > 0.1, `one frame apart, only ${(stale.pixels * 100).toFixed(2)} % of the pixels differ`);
      t.diagnostic(`one frame apart: ${(stale.pixels * 100).toFixed(1)} % of the pixels differ, by up to ${stale.most}`);
    } finally {
      await context.close();
    }
  });

  test('a resize draws the layers again at the new size, and the hidden screens give their canvases back', async () => {
    context = await launch({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
    // The page's canvases of the screen canvas's size: the screen and the layers.
    const fullSize = (page) => page.evaluate(() => {
      const screen = document.getElementById('screen');
      return [...document.querySelectorAll('canvas')].filter((c) => c.width === screen.width && c.height === screen.height).length;
    });
    try {
      const lines = ['wait 1', ...TO_CHAPTERS, 'wait 1'];
      const { page } = await openApp(context, address(server));
      await canvasPng(page, lines);
      const atOne = await fullSize(page);
      await canvasPng(page, ['click SELECT_LESSON_CHAPTER/SELECT_CHAPTER4', 'wait 1',
                             'click SELECT_CHAPTER4_PARAGRAPH/BACK_SELECT_CHAPTER', 'wait 1']);
      assert.equal(await fullSize(page), atOne, 'the screens left behind still hold canvases');
      // Landscape: letterboxed in a backing store of another size.
      await page.setViewportSize({ width: 800, height: 600 });
      await page.waitForFunction(() => document.getElementById('screen').width === 1600);
      const resized = await canvasPng(page, []);
      assert.equal(await fullSize(page), atOne);
      const { page: direct } = await openApp(context, address(server) + '&direct-draw');
      await runAll(direct, [...lines, 'click SELECT_LESSON_CHAPTER/SELECT_CHAPTER4', 'wait 1',
                               'click SELECT_CHAPTER4_PARAGRAPH/BACK_SELECT_CHAPTER', 'wait 1']);
      const result = await blocksUnlike(direct, resized);
      assert.equal(result.error, undefined);
      assert.ok(result.unlike === 0 && result.pixels < 0.0001,
                `${(result.pixels * 100).toFixed(3)} % of the pixels differ from the direct drawing at 1600 × 1200, by up to ${result.most}`);
    } finally {
      await context.close();
    }
  });

  test('and the comparison sees a wrong font: bold served for regular', async () => {
    context = await launch({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
    try {
      await context.route('**/fonts/tallymora-sans-400.woff2', (route) =>
        route.fulfill({ path: join(SITE, 'fonts', 'tallymora-sans-700.woff2'), contentType: 'font/woff2' }));
      const result = await compare(AN_ABOUT_PAGE, 'wrong font');
      assert.ok(result.unlike > 0.05, `only ${(result.unlike * 100).toFixed(2)} % of the blocks differ`);
    } finally {
      await context.close();
    }
  });
});
