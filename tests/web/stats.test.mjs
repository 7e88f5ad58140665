// The statistics screen in the browser: its export downloads the kept progress, its
// import takes a file from the chooser, draws the card at once and keeps it over a reload.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { address, launch, openApp, startServer } from './support.mjs';

// A tap on the canvas where the reading layer says the button lies.
async function tap(page, name) {
  const box = await page.locator('#reading > button', { hasText: name }).first().boundingBox();
  assert.ok(box, `no button ${name}`);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForTimeout(700);  // past the switch's fade
}

const readingTexts = (page) => page.evaluate(() => [...document.querySelectorAll('#reading > *')].map((e) =>
  e.getAttribute('aria-label') || e.textContent));

// Three answers of another device, the last two on the page's day.
function exportFile(dir) {
  const answer = (time, kind, right) => ({ time, kind, concepts: ['kanchan'], right, firstTry: right, millis: 5000,
                                           hand: '' });
  const file = join(dir, 'progress.json');
  writeFileSync(file, JSON.stringify({ format: 'tallymora-progress', version: 1, settings: {},
                                       answers: [answer(1769774400, 'fu', true), answer(1769860800, 'fu', false),
                                                 answer(1769860900, 'points', true)] }));
  return file;
}

describe('the statistics screen in the browser', () => {
  let server, context, page, dir;
  before(async () => {
    server = await startServer();
    context = await launch();
    dir = mkdtempSync(join(tmpdir(), 'tallymora-stats-'));
    ({ page } = await openApp(context, address(server, 'now=2026-01-31T20:00:00')));
  });
  after(async () => {
    await context.close();
    await server.close();
    rmSync(dir, { recursive: true, force: true });
  });

  test('imports a chosen file, draws it at once, exports it and keeps it over a reload', async () => {
    await tap(page, '成績');
    let texts = await readingTexts(page);
    assert.ok(texts.some((t) => t.startsWith('まだ記録がありません')), JSON.stringify(texts));
    for (const name of ['書き出す', '読み込む']) assert.ok(texts.includes(name), name);

    const chooser = page.waitForEvent('filechooser');
    await tap(page, '読み込む');
    await (await chooser).setFiles(exportFile(dir));
    await page.waitForFunction(() => document.querySelector('#reading')?.textContent.includes('新しい解答'));
    texts = await readingTexts(page);
    assert.ok(texts.includes('成績を読み込みました：新しい解答 ３問'), JSON.stringify(texts));
    assert.ok(texts.some((t) => t.includes('合計：67％') && t.includes('今日 ２問')), JSON.stringify(texts));

    const download = page.waitForEvent('download');
    await tap(page, '書き出す');
    const file = await download;
    assert.equal(file.suggestedFilename(), 'tallymora-progress-2026-01-31.json');
    const exported = JSON.parse(readFileSync(await file.path(), 'utf8'));
    assert.equal(exported.answers.length, 3);
    assert.ok((await readingTexts(page)).includes('成績をファイルに書き出しました。'));

    await page.reload();
    await page.waitForFunction(() => window.tallymoraPage && window.tallymoraPage.state !== 'loading');
    await tap(page, '成績');
    texts = await readingTexts(page);
    assert.ok(texts.some((t) => t.includes('合計：67％')), JSON.stringify(texts));
  });
});
