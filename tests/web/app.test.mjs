// The app in the browser: the first frame, the driver's answers against the native
// headless driver, real pointer input on the canvas, and an idle page that draws nothing.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { address, canvasContent, launch, openApp, runInPage, runNative, startServer } from './support.mjs';

const WALK = readFileSync(new URL('walk.txt', import.meta.url), 'utf8')
  .split('\n').filter((l) => l.trim() !== '' && !l.trimStart().startsWith('#'));

// Where the 1080 × 1920 screen lies on the page, in CSS pixels: the canvas fills the
// viewport and shows the screen letterboxed, as the window does.
async function letterbox(page) {
  const box = await page.locator('#screen').boundingBox();
  const scale = Math.min(box.width / 1080, box.height / 1920);
  return { scale, left: box.x + (box.width - 1080 * scale) / 2, top: box.y + (box.height - 1920 * scale) / 2 };
}

describe('the app in Chromium', () => {
  let server, context;
  before(async () => {
    server = await startServer();
    context = await launch();
  });
  after(async () => {
    await context.close();
    await server.close();
  });

  test('the first frame is drawn: the title on the table green, not a blank canvas', async () => {
    const { page, state, errors } = await openApp(context, address(server));
    assert.equal(state.state, 'running', state.error ?? '');
    assert.deepEqual(errors, []);
    const content = await canvasContent(page);
    assert.ok(content.width >= 540 && content.height >= 960, JSON.stringify(content));
    // Text, buttons and the banner: many colours, and a good part of the screen unlike
    // the background.
    assert.ok(content.colours > 50, JSON.stringify(content));
    assert.ok(content.unlike > 0.05, JSON.stringify(content));
  });

  test('a driver script gives the same answers in the page as the native headless driver', async () => {
    const { page } = await openApp(context, address(server));
    const web = await runInPage(page, WALK);
    const native = runNative(WALK);
    assert.equal(native.length, WALK.length);
    for (let i = 0; i < WALK.length; i++) {
      assert.equal(web[i], native[i], `line ${i + 1}: ${WALK[i]}`);
    }
  });

  test('a lone surrogate in a line is answered as U+FFFD, as bytes that are not UTF-8 are', async () => {
    const { page } = await openApp(context, address(server));
    const [high, low] = await runInPage(page, ['click TITLE/\uD800x', 'click TITLE/\uDC00']);
    assert.equal(JSON.parse(high).error, 'click: no object at TITLE/\uFFFDx');
    assert.equal(JSON.parse(low).error, 'click: no object at TITLE/\uFFFD');
  });

  test('a line past the limit is answered unless it is a comment or blank, as in the native driver', async () => {
    const { page } = await openApp(context, address(server));
    const long = 'x'.repeat(1048577);
    const answers = await runInPage(page, [long, `# ${long}`, ` \t# ${long}`, ' '.repeat(1048577), '# a \0 NUL']);
    assert.deepEqual(answers, ['{"error":"line longer than 1048576 bytes; skipped"}', null, null, null, null]);
  });

  test('run answers an error for a value that cannot become text, and the driver goes on', async () => {
    const { page } = await openApp(context, address(server));
    const answers = await page.evaluate(() => {
      const deep = [];
      let inner = deep;
      for (let i = 0; i < 1000000; i++) inner = inner[0] = [];
      const values = [{ toString() { throw new Error('no'); } }, deep,
                      { toString() { throw { toString() { throw new Error('nor this'); } }; } },
                      Object.create(null)];
      return values.map((v) => {
        try {
          return window.tallymora.run(v);
        } catch (e) {
          return 'escaped: ' + String(e);
        }
      }).concat([window.tallymora.run('state')]);
    });
    for (const answer of answers.slice(0, -1)) {
      assert.match(JSON.parse(answer).error, /run takes one line of text/, answer);
    }
    assert.equal(JSON.parse(answers.at(-1)).activeCanvas, 'TITLE');
  });

  for (const input of ['mouse', 'touch']) {
    test(`real ${input} taps on the canvas reach the buttons`, async () => {
      const ctx = input === 'touch' ? await launch({ hasTouch: true, isMobile: true }) : context;
      try {
        const { page } = await openApp(ctx, address(server));
        const run = async (line) => JSON.parse((await runInPage(page, [line]))[0]);
        const { left, top, scale } = await letterbox(page);
        const tap = async (path) => {
          const [x, y, w, h] = (await run(`dump ${path}`)).objects[0].screenRect;
          const px = left + (x + w / 2) * scale, py = top + (y + h / 2) * scale;
          if (input === 'touch') await page.touchscreen.tap(px, py);
          else await page.mouse.click(px, py);
          await run('wait 1');
        };
        await tap('TITLE/SCORE_VIEW_MODE');
        assert.equal((await run('state')).activeCanvas, 'SCORE_VIEW');
        await tap('SCORE_VIEW/FAN_UP');
        assert.equal((await run('state')).scoreFan, 'FAN2');
        // Pressed on a button, released away from it: no click.
        const [x, y, w, h] = (await run('dump SCORE_VIEW/BACK_TITLE')).objects[0].screenRect;
        if (input === 'mouse') {
          await page.mouse.move(left + (x + w / 2) * scale, top + (y + h / 2) * scale);
          await page.mouse.down();
          await page.mouse.move(left + 540 * scale, top + 900 * scale);
          await page.mouse.up();
          await run('wait 1');
          assert.equal((await run('state')).activeCanvas, 'SCORE_VIEW');
        }
        await tap('SCORE_VIEW/BACK_TITLE');
        assert.equal((await run('state')).activeCanvas, 'TITLE');
      } finally {
        if (ctx !== context) await ctx.close();
      }
    });
  }

  test('an idle page requests no animation frame over five seconds', async () => {
    // On the real clock, as a player sees it; every request is counted, whoever makes it.
    const ctx = await launch();
    try {
      await ctx.addInitScript(() => {
        window.animationFrameRequests = 0;
        const request = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (callback) => { window.animationFrameRequests++; return request(callback); };
      });
      const { page, state } = await openApp(ctx, address(server, ''));
      assert.equal(state.state, 'running', state.error ?? '');
      // Let the first frames and the banner's load settle.
      await page.waitForTimeout(3000);
      const before = await page.evaluate(() => window.animationFrameRequests);
      await page.waitForTimeout(5000);
      const after = await page.evaluate(() => window.animationFrameRequests);
      assert.equal(after - before, 0);
      // A tap on a button wakes it: the fade to the next screen is drawn.
      const [rect] = runNative(['dump TITLE/LESSON_MODE']).map((l) => JSON.parse(l).objects[0].screenRect);
      const { left, top, scale } = await letterbox(page);
      await page.mouse.click(left + (rect[0] + rect[2] / 2) * scale, top + (rect[1] + rect[3] / 2) * scale);
      await page.waitForTimeout(500);
      assert.ok(await page.evaluate(() => window.animationFrameRequests) > after);
    } finally {
      await ctx.close();
    }
  });
});
