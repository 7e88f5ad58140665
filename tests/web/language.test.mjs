// Both languages through the page in Chromium: Japanese unless the address says lang=en,
// whatever the browser prefers, with <html lang> and the reading answer's lang to match,
// and the same answers as the native driver in the same language.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { address, launch, openApp, runInPage, runNative, startServer } from './support.mjs';

describe('the page in each language', () => {
  let server, context;
  before(async () => {
    server = await startServer();
    context = await launch();
  });
  after(async () => {
    await context.close();
    await server.close();
  });

  const cases = [
    { query: 'automation&seed=7&now=2026-01-01T09:00:00', lang: 'ja', button: 'レッスン', args: [] },
    { query: 'automation&seed=7&now=2026-01-01T09:00:00&lang=en', lang: 'en', button: 'Lessons', args: ['--lang', 'en'] },
  ];
  for (const c of cases) {
    test(`lang ${c.lang}: the page, the reading layer and the driver agree`, async () => {
      const { page, state, errors } = await openApp(context, address(server, c.query));
      assert.equal(state.state, 'running', JSON.stringify(state));
      assert.deepEqual(errors, []);
      assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang);
      const lines = ['reading', 'click TITLE/LESSON_MODE', 'wait 1', 'reading'];
      const answers = await runInPage(page, lines);
      const reading = JSON.parse(answers[0]);
      assert.equal(reading.lang, c.lang);
      assert.ok(reading.items.some((i) => i.role === 'button' && i.text === c.button), answers[0]);
      assert.deepEqual(answers, runNative(lines, ['--seed', '7', '--now', '2026-01-01T09:00:00', ...c.args]));
    });
  }

  test('an unknown language is refused in one line', async () => {
    const { state } = await openApp(context, address(server, 'automation&lang=fr'));
    assert.equal(state.state, 'failed', JSON.stringify(state));
    assert.match(state.error, /^lang: expected one of ja\|en, got 'fr'$/);
  });
});
