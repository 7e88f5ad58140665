// The reading layer, as Chromium's accessibility tree shows it: the screen's texts,
// pictures and buttons in screen order, buttons that press the same pointer trigger as a
// finger, focus that follows the screens, and the marks said in a live region.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { address, launch, openApp, runInPage, startServer } from './support.mjs';

// Chromium's accessibility tree of the page, as role and name pairs of the nodes that
// are not ignored, in document order.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes
    .filter((n) => !n.ignored)
    .map((n) => ({
      role: n.role?.value,
      name: n.name?.value ?? '',
      disabled: (n.properties ?? []).some((p) => p.name === 'disabled' && p.value.value === true),
    }));
}

const buttons = (tree) => tree.filter((n) => n.role === 'button').map((n) => n.name);

// Lets the page draw the frame that a command asked for, so that the layer follows.
async function settle(page) {
  await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
}

async function run(page, ...lines) {
  const answers = await runInPage(page, lines);
  await settle(page);
  return answers.map((a) => JSON.parse(a));
}

async function activeCanvas(page) {
  return (await run(page, 'state'))[0].activeCanvas;
}

const layerButton = (page, name) => page.locator('#reading > button', { hasText: name }).first();
// Activates a layer button as assistive technology does: a click on the element itself
// (the layer takes no pointer, so a mouse at its place reaches the canvas instead).
const activate = (locator) => locator.evaluate((el) => el.click());

describe('the reading layer in Chromium', () => {
  let server, context, page;
  before(async () => {
    server = await startServer();
    context = await launch();
    ({ page } = await openApp(context, address(server)));
    await settle(page);
  });
  after(async () => {
    await context.close();
    await server.close();
  });

  test('the title reads in screen order, its buttons named by their captions', async () => {
    const tree = await axTree(page);
    // The top row's 続きから is blank while nothing is kept.
    assert.deepEqual(buttons(tree), ['成績', '音：オン', 'レッスン', '点数計算クイズ', '点数早見表', 'このアプリについて', '練習ドリル',
                                     'シェアする', '他のアプリ', 'プライバシーポリシー']);
    const names = tree.map((n) => n.name);
    assert.ok(names.indexOf('Tallymora') < names.indexOf('レッスン'), 'the app name before the buttons');
    assert.ok(names.includes('麻雀の点数計算トレーナー'));
  });

  test('a keyboard press on a button switches the screen once, and the focus moves to it', async () => {
    const quiz = layerButton(page, '点数計算クイズ');
    await quiz.focus();
    await page.keyboard.press('Enter');
    await run(page, 'wait 1');
    assert.equal(await activeCanvas(page), 'SELECT_QUIZ_TYPE');
    const tree = await axTree(page);
    assert.deepEqual(buttons(tree), ['翻数・符数・点数', '翻数・符数', '符数だけ', '点数だけ', 'タイトルへ']);
    assert.ok(!buttons(tree).includes('レッスン'), 'the hidden title is not read');
    // The focus went with the title; the new screen's first element has it now.
    assert.equal(await page.evaluate(() => document.activeElement.closest('#reading') !== null), true);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), '点数計算クイズ');
  });

  test('answers are said in the live region, and blocked buttons show as disabled and do nothing', async () => {
    await activate(layerButton(page, '翻数・符数・点数'));
    await run(page, 'wait 1');
    assert.equal(await activeCanvas(page), 'QUIZ_CONTENT');
    const tree = await axTree(page);
    assert.ok(tree.some((n) => n.role === 'image' && /萬|筒|索|東|南|西|北|白|發|中/.test(n.name)),
              'the hand is read as tiles');
    const said = [];
    for (const answer of ['ANSWER1', 'ANSWER2', 'ANSWER3', 'ANSWER4']) {
      const stage = (await run(page, 'state'))[0].quizProgress;
      if (stage !== 'FAN') break;
      await activate(page.locator(`#reading > button[data-path$="/${answer}"]`));
      await settle(page);
      await page.waitForFunction(() => document.getElementById('reading-live').textContent !== '');
      said.push(await page.evaluate(() => document.getElementById('reading-live').textContent));
      // During the mark the screen's buttons cannot act, and say so.
      const marking = await axTree(page);
      assert.ok(marking.filter((n) => n.role === 'button').every((n) => n.disabled), JSON.stringify(marking));
      await activate(page.locator('#reading > button[data-path$="/NEXT_QUIZ"]'));
      assert.equal((await run(page, 'state'))[0].quizProgress, 'FAN', 'a blocked next did not skip the hand');
      await run(page, 'wait 1');
    }
    assert.ok(said.every((s) => s === '正解' || s === '不正解'), said.join());
    assert.equal(said[said.length - 1], '正解', said.join());
    assert.equal((await run(page, 'state'))[0].quizProgress, 'FU');
  });

  test('a shown interstitial leaves only its close button to read, and pressing it closes the ad', async () => {
    // From the quiz: the fourth finished quiz loads an interstitial, the fifth shows it.
    await run(page, 'state');
    for (let i = 0; i < 4; i++) await run(page, 'click QUIZ_CONTENT/SHOW_ANSWER', 'click QUIZ_CONTENT/NEXT_QUIZ');
    await run(page, 'wait 1', 'click QUIZ_CONTENT/SHOW_ANSWER', 'click QUIZ_CONTENT/NEXT_QUIZ');
    const ads = (await run(page, 'ads'))[0];
    assert.ok(ads.interstitials.some((i) => i.state === 'shown'), JSON.stringify(ads));
    assert.deepEqual(buttons(await axTree(page)), ['閉じる']);
    await activate(layerButton(page, '閉じる'));
    await settle(page);
    assert.ok(!(await run(page, 'ads'))[0].interstitials.some((i) => i.state === 'shown'));
    assert.ok(buttons(await axTree(page)).includes('次の問題へ'));
  });

  test('the layer takes no pointer: a tap on the canvas still reaches the app', async () => {
    const back = await page.locator('#reading > button[data-path$="/BACK_SELECT_QUIZ"]').boundingBox();
    await page.mouse.click(back.x + back.width / 2, back.y + back.height / 2);
    await run(page, 'wait 1');
    assert.equal(await activeCanvas(page), 'SELECT_QUIZ_TYPE');
  });
});

describe('the reading layer says what the buttons do and what a wrong answer teaches', () => {
  let server, context, page;
  before(async () => {
    server = await startServer();
    context = await launch();
    ({ page } = await openApp(context, address(server)));
    await settle(page);
  });
  after(async () => {
    await context.close();
    await server.close();
  });

  test('the score table\'s steppers are read as what they do, not as their signs', async () => {
    await run(page, 'click TITLE/SCORE_VIEW_MODE', 'wait 1', 'click SCORE_VIEW/FAN_UP', 'click SCORE_VIEW/FU_UP');
    const names = buttons(await axTree(page));
    for (const name of ['翻を上げる', '翻を下げる', '符を上げる', '符を下げる']) assert.ok(names.includes(name), names.join());
    assert.deepEqual(names.filter((n) => /^[＋－+\-]$/.test(n)), []);
    await run(page, 'click SCORE_VIEW/BACK_TITLE', 'wait 1');
  });

  test('Space on a focused next button shows the answer of an unanswered hand instead of skipping it', async () => {
    await run(page, 'click TITLE/QUIZ_MODE', 'wait 1', 'click SELECT_QUIZ_TYPE/FAN_FU_SCORE', 'wait 1');
    const before = (await run(page, 'state'))[0];
    assert.notEqual(before.quizProgress, 'DONE');
    await page.locator('#reading > button[data-path$="/NEXT_QUIZ"]').focus();
    await page.keyboard.press('Space');
    await run(page, 'wait 1');
    const after = (await run(page, 'state'))[0];
    assert.equal(after.quizProgress, 'DONE');
    assert.equal(after.quiz, before.quiz, 'the same hand, answered');
    // Once answered, Space presses the focused button as usual.
    await page.locator('#reading > button[data-path$="/NEXT_QUIZ"]').focus();
    await page.keyboard.press('Space');
    await run(page, 'wait 1');
    assert.notEqual((await run(page, 'state'))[0].quizProgress, 'DONE');
    await run(page, 'click QUIZ_CONTENT/BACK_SELECT_QUIZ', 'wait 1', 'click SELECT_QUIZ_TYPE/BACK_TITLE', 'wait 1');
  });

  test('a wrong answer\'s hint is said after 不正解, and the next screen clears the region', async () => {
    await run(page, 'click TITLE/LESSON_MODE', 'wait 1', 'click SELECT_LESSON_CHAPTER/SELECT_CHAPTER1', 'wait 1',
              'click SELECT_CHAPTER1_PARAGRAPH/SELECT_TEST', 'wait 1');
    assert.equal(await activeCanvas(page), 'LESSON_TEST');
    const live = () => page.evaluate(() => document.getElementById('reading-live').textContent);
    // The first answer that is wrong: the mark says so, and the hint comes with it.
    let said = '';
    for (const answer of ['ANSWER1', 'ANSWER2', 'ANSWER3', 'ANSWER4']) {
      await run(page, `click LESSON_TEST/${answer}`);
      await page.waitForFunction(() => document.getElementById('reading-live').textContent !== '');
      said = await live();
      if (said.startsWith('不正解')) break;
      await run(page, 'wait 1');
    }
    assert.match(said, /^不正解。.+/, said);
    const hint = said.slice('不正解。'.length);
    const drawn = JSON.stringify(await run(page, 'dump LESSON_TEST'));
    assert.ok(drawn.includes(hint), `the hint said is the one shown: ${hint}`);
    await run(page, 'wait 1', 'click LESSON_TEST/BACK_SELECT_PARAGRAPH', 'wait 1');
    assert.equal(await live(), '');
  });
});

describe('the reading layer under forced colours', () => {
  test('a contrast theme leaves the page as drawn: the layer paints nothing over the canvas', async () => {
    const server = await startServer();
    const context = await launch();
    try {
      const { page } = await openApp(context, address(server));
      await settle(page);
      const shot = async (forcedColors) => {
        await page.emulateMedia({ forcedColors });
        await settle(page);
        return page.screenshot();
      };
      assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), false);
      const plain = await shot('none');
      const forced = await shot('active');
      assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
      assert.ok(plain.equals(forced), 'the forced-colours screenshot differs from the plain one');
    } finally {
      await context.close();
      await server.close();
    }
  });
});
