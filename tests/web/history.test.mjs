// The browser's Back inside the app, and what leaves the app: share, the other-app
// button and everything drawn, as a player of the ordinary page (the real clock, real
// mouse clicks) meets them.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { address, launch, runInPage, startServer } from './support.mjs';

// Opens the app in this page and waits until it has started.
async function openIn(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.tallymoraPage && window.tallymoraPage.state === 'running', null,
                             { timeout: 60000 });
  if (await page.evaluate(() => !!(window.tallymora && window.tallymora.ready))) {
    await page.evaluate(() => window.tallymora.ready.then(() => true));
  }
}

// The shown screen, read from the reading layer: its items' paths start with the panel.
async function shownPanel(page) {
  return page.evaluate(() => {
    const first = document.querySelector('#reading > [data-path]');
    return first ? first.dataset.path.split('/')[0] : null;
  });
}

async function waitForPanel(page, panel) {
  await page.waitForFunction((want) => {
    const first = document.querySelector('#reading > [data-path]');
    return first && first.dataset.path.split('/')[0] === want;
  }, panel, { timeout: 10000 });
  // The fade-in runs on; a press is taken once the switch has unblocked the buttons.
  await page.waitForTimeout(400);
}

// A real mouse click at a layer button's place on the canvas.
async function click(page, selector) {
  const box = await page.locator(selector).first().boundingBox();
  assert.ok(box, `no button ${selector}`);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

const button = (path) => `#reading > button[data-path$="/${path}"]`;

describe('Back in the browser', () => {
  let server, context;
  before(async () => {
    server = await startServer();
    context = await launch();
  });
  after(async () => {
    await context.close();
    await server.close();
  });

  test('Back goes through three screens to the title, then out of the app', async () => {
    const page = await context.newPage();
    await page.goto('about:blank');
    await openIn(page, address(server, ''));
    const app = page.url();
    assert.equal(await shownPanel(page), 'TITLE');
    await click(page, button('LESSON_MODE'));
    await waitForPanel(page, 'SELECT_LESSON_CHAPTER');
    await click(page, button('SELECT_CHAPTER1'));
    await waitForPanel(page, 'SELECT_CHAPTER1_PARAGRAPH');
    await click(page, button('START_LESSON'));
    await waitForPanel(page, 'LESSON_CONTENT');
    // Each Back presses the shown screen's back button, as Escape does.
    for (const panel of ['SELECT_CHAPTER1_PARAGRAPH', 'SELECT_LESSON_CHAPTER', 'TITLE']) {
      await page.goBack();
      await waitForPanel(page, panel);
      assert.equal(page.url(), app, 'the address stays the page\'s own');
    }
    // The app's own back buttons go home too, and Back from the title leaves in one step.
    await click(page, button('QUIZ_MODE'));
    await waitForPanel(page, 'SELECT_QUIZ_TYPE');
    await click(page, button('BACK_TITLE'));
    await waitForPanel(page, 'TITLE');
    await page.goBack();
    await page.waitForURL('about:blank');
    await page.close();
  });

  // Backs that come while a switch blocks the buttons are pressed on the screens it
  // arrives at, so the entries and the screens stay in step.
  for (const [how, back] of [
    ['two entries at once', () => history.go(-2)],
    ['two Backs within a switch', () => { history.back(); setTimeout(() => history.back(), 60); }],
  ]) {
    test(`Back by ${how} goes back two screens`, async () => {
      const page = await context.newPage();
      await page.goto('about:blank');
      await openIn(page, address(server, ''));
      await click(page, button('LESSON_MODE'));
      await waitForPanel(page, 'SELECT_LESSON_CHAPTER');
      await click(page, button('SELECT_CHAPTER1'));
      await waitForPanel(page, 'SELECT_CHAPTER1_PARAGRAPH');
      await click(page, button('START_LESSON'));
      await waitForPanel(page, 'LESSON_CONTENT');
      await page.evaluate(back);
      await waitForPanel(page, 'SELECT_LESSON_CHAPTER');
      await page.waitForTimeout(600);
      assert.equal(await shownPanel(page), 'SELECT_LESSON_CHAPTER', 'no further step');
      await page.goBack();
      await waitForPanel(page, 'TITLE');
      await page.goBack();
      await page.waitForURL('about:blank');
      await page.close();
    });
  }

  test('Back closes a shown interstitial and leaves the quiz under it', async () => {
    const page = await context.newPage();
    await openIn(page, address(server, 'ad-load-seconds=0.1'));
    await click(page, button('QUIZ_MODE'));
    await waitForPanel(page, 'SELECT_QUIZ_TYPE');
    await click(page, button('FAN_FU_SCORE'));
    await waitForPanel(page, 'QUIZ_CONTENT');
    // The fifth finished quiz shows the interstitial that the fourth loaded.
    for (let i = 0; i < 5; i++) {
      await click(page, button('SHOW_ANSWER'));
      await page.waitForTimeout(150);
      await click(page, button('NEXT_QUIZ'));
      await page.waitForTimeout(300);
    }
    await page.waitForFunction(() => [...document.querySelectorAll('#reading > button')]
      .map((b) => b.dataset.path).join() === 'interstitial/close');
    await page.goBack();
    await page.waitForFunction(() => document.querySelector('#reading > button[data-path$="/NEXT_QUIZ"]'));
    assert.equal(await shownPanel(page), 'QUIZ_CONTENT');
    // The quiz's entry is still there: the next Back goes to the quiz-type menu.
    await page.goBack();
    await waitForPanel(page, 'SELECT_QUIZ_TYPE');
    await page.close();
  });

  test('the driver answers as before: automation keeps the browser\'s history untouched', async () => {
    const page = await context.newPage();
    await openIn(page, address(server));
    const before = await page.evaluate(() => history.length);
    const answers = await runInPage(page, ['click TITLE/LESSON_MODE', 'wait 1', 'state']);
    assert.equal(JSON.parse(answers[2]).activeCanvas, 'SELECT_LESSON_CHAPTER');
    assert.equal(await page.evaluate(() => history.length), before);
    await page.close();
  });
});

// What a page records of what leaves it: the texts drawn on any canvas, the share sheet's
// and the clipboard's contents, the addresses opened.
function recordOutgoing() {
  const seen = { drawn: new Set(), shared: [], copied: [], opened: [] };
  window.outgoing = seen;
  const fill = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function(text, ...rest) {
    seen.drawn.add(String(text));
    return fill.call(this, text, ...rest);
  };
  window.open = (url) => { seen.opened.push(String(url)); return null; };
  if (!new URL(location.href).searchParams.has('no-share-sheet')) {
    navigator.share = (data) => { seen.shared.push(data); return Promise.resolve(); };
  } else {
    delete Navigator.prototype.share;
  }
  Object.defineProperty(navigator, 'clipboard', {
    value: { writeText: (text) => { seen.copied.push(text); return Promise.resolve(); } },
  });
}

async function outgoing(page) {
  return page.evaluate(() => ({ ...window.outgoing, drawn: [...window.outgoing.drawn] }));
}

// What may not reach a player: the stand-in's test label, an AdMob id, a store address
// that was never filled in.
function placeholders(texts) {
  return texts.filter((t) => /テスト広告|ca-app-pub-|\d{16}[~/]\d{10}|example/i.test(t));
}

describe('nothing a web player sees or shares is a placeholder', () => {
  let server, context;
  before(async () => {
    server = await startServer();
    context = await launch();
    await context.addInitScript(recordOutgoing);
  });
  after(async () => {
    await context.close();
    await server.close();
  });

  for (const { what, query, field } of [
    { what: 'the share sheet', query: '', field: 'shared' },
    { what: 'the clipboard without a share sheet', query: '?no-share-sheet', field: 'copied' },
  ]) {
    test(`share gives the page's own address through ${what}; the other app is the calculator page`, async () => {
      const page = await context.newPage();
      await openIn(page, server.url + 'index.html' + query);
      await click(page, button('SHARE'));
      await click(page, button('OTHER_APP'));
      await page.waitForFunction((f) => window.outgoing[f].length > 0 && window.outgoing.opened.length > 0, field);
      const seen = await outgoing(page);
      const own = server.url + 'index.html';
      if (field === 'shared') {
        assert.deepEqual(seen.shared, [{ text: '【Tallymora】', url: own }]);
      } else {
        assert.deepEqual(seen.copied, [`【Tallymora】 ${own}`]);
      }
      assert.deepEqual(seen.opened, [server.url + 'calc.html']);
      assert.deepEqual(placeholders([...seen.drawn, ...seen.copied, ...seen.opened,
                                     ...seen.shared.map((s) => s.url)]), []);
      await page.close();
    });
  }

  test('no screen, banner or interstitial draws a placeholder', async () => {
    const page = await context.newPage();
    await openIn(page, address(server));
    const lines = ['wait 3', 'click TITLE/QUIZ_MODE', 'wait 1', 'click SELECT_QUIZ_TYPE/FAN_FU_SCORE', 'wait 1'];
    for (let i = 0; i < 5; i++) lines.push('click QUIZ_CONTENT/SHOW_ANSWER', 'click QUIZ_CONTENT/NEXT_QUIZ', 'wait 1');
    await runInPage(page, lines);
    await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
    const ads = JSON.parse((await runInPage(page, ['ads']))[0]);
    assert.ok(ads.interstitials.some((i) => i.state === 'shown'), JSON.stringify(ads));
    const privacy = await (await page.request.get(server.url + 'privacy.html')).text();
    assert.deepEqual(placeholders([...(await outgoing(page)).drawn, privacy]), []);
    await page.close();
  });
});
