// The hand calculator page (calc.html): it scores the documented examples exactly as the
// command line does, keeps the hand in its address, and works offline like the app.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { NATIVE, launch, startServer } from './support.mjs';

const ROOT = resolve(fileURLToPath(new URL('../..', import.meta.url)));
const SCORE = resolve(process.env.TALLYMORA_SCORE_BINARY ?? join(dirname(NATIVE), 'tallymora-score'));
// The command line's options that take a value; every other option is a flag.
const VALUED = new Set(['win', 'chi', 'pon', 'kan', 'ankan', 'seat', 'round', 'dora', 'ura', 'honba',
                        'double-wind-pair-fu', 'riichi-sticks']);

// Every single-hand command of docs/score-calculator.md that the shell passes as plain
// words (no quoting, pipes or redirections), with --json taken off: the page shows both.
function documentedHands() {
  const doc = readFileSync(join(ROOT, 'docs', 'score-calculator.md'), 'utf8');
  const hands = new Set();
  for (const m of doc.matchAll(/^\$ tallymora-score (.+)$/gm)) {
    if (/['"$|<>\\]/.test(m[1])) continue;
    hands.add(m[1].split(/\s+/).filter((w) => w !== '--json').join(' '));
  }
  return [...hands].map((line) => line.split(' '));
}

// The address of a command line: its options without their dashes, the tiles as "hand".
function query(words) {
  const params = new URLSearchParams();
  for (let i = 0; i < words.length; i++) {
    const name = words[i].replace(/^--/, '');
    if (!words[i].startsWith('--')) params.append('hand', words[i]);
    else if (VALUED.has(name)) params.append(name, words[++i]);
    else params.append(name, '');
  }
  return params.toString();
}

function cli(words) {
  const text = spawnSync(SCORE, words, { encoding: 'utf8' });
  const json = spawnSync(SCORE, [...words, '--json'], { encoding: 'utf8' });
  if (text.error) throw text.error;
  return { status: text.status, stdout: text.stdout, stderr: text.stderr, json: JSON.parse(json.stdout || 'null') };
}

async function scored(page) {
  await page.waitForFunction(() => window.tallymoraCalc && window.tallymoraCalc.state === 'scored', null,
                             { timeout: 30000 });
  return page.evaluate(() => {
    const rows = (caption) => {
      const table = [...document.querySelectorAll('#result table')].find((t) => t.caption.textContent === caption);
      return table ? [...table.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent)) : null;
    };
    const total = [...document.querySelectorAll('#result table tfoot')].map((f) => f.textContent);
    return {
      status: window.tallymoraCalc.status,
      text: document.getElementById('text-form').textContent,
      result: document.getElementById('result').textContent,
      yaku: rows('役'),
      fu: rows('符'),
      payments: rows('点数'),
      total,
    };
  });
}

describe('the hand calculator page', () => {
  let server, context, page;
  before(async () => {
    server = await startServer();
    context = await launch({ viewport: { width: 390, height: 844 } });
    page = context.pages()[0] ?? await context.newPage();
  });
  after(async () => {
    await context.close();
    await server.close();
  });

  test('scores every documented example as tallymora-score does', async () => {
    const hands = documentedHands();
    assert.ok(hands.length >= 10, `only ${hands.length} examples found`);
    for (const words of hands) {
      const want = cli(words);
      await page.goto(`${server.url}calc.html?${query(words)}`);
      const got = await scored(page);
      const what = words.join(' ');
      assert.equal(got.status, want.status, what);
      if (want.status === 2) {
        // The one-line message, as standard error has it, on the page and in its output.
        assert.equal(got.text, want.stderr, what);
        assert.ok(got.result.includes(want.stderr.trim()), `${what}: ${got.result}`);
        continue;
      }
      assert.equal(got.text, want.stdout, what);
      const j = want.json;
      if (!j.winning) {
        assert.ok(got.result.includes(j.reason), `${what}: ${got.result}`);
        continue;
      }
      assert.deepEqual(got.yaku, j.yaku.map((y) => [y.name, `${y.han}翻`]), what);
      assert.deepEqual(got.fu, j.fu_items.map((f) => [f.reason, f.tiles ?? '', `${f.fu}符`]), what);
      assert.ok(got.total.at(-1).includes(`${j.total.toLocaleString('en-US')}点`), `${what}: ${got.total}`);
      const paid = Object.entries(j.payments.tsumo ?? { ron: j.payments.ron }).map(([, n]) => n).sort();
      const shown = got.payments.map((r) => Number(r[1].replace(/\D/g, ''))).sort();
      assert.deepEqual(shown, paid, what);
    }
  });

  test('a hand typed and tapped in is kept in the address, and the link opens the same hand', async () => {
    await page.goto(`${server.url}calc.html`);
    await page.waitForFunction(() => window.tallymoraCalc.state === 'ready' || window.tallymoraCalc.state === 'scored');
    await page.getByLabel('手牌（和了牌を含む）').fill('234m567p');
    // Taps on the palette add to the field that had the focus last, into its suit's run.
    for (const tile of ['三索', '四索', '五索', '五萬', '五萬']) {
      await page.getByRole('button', { name: tile, exact: true }).click();
    }
    await page.getByRole('button', { name: '一枚消す' }).click();
    await page.getByRole('button', { name: '赤五萬', exact: true }).click();
    await page.getByRole('button', { name: '副露を追加' }).click();
    await page.locator('#melds select').selectOption('pon');
    await page.locator('#melds input').fill('777z');
    await page.getByLabel('ツモ', { exact: true }).check();
    await page.getByLabel('自風').selectOption('S');
    await page.getByLabel('ドラ表示牌', { exact: true }).fill('6z');
    const first = await scored(page);
    const url = page.url();
    assert.equal(new URL(url).search, '?hand=234m567p345s50m&pon=777z&tsumo&seat=S&dora=6z');
    const want = cli(['234m567p345s50m', '--pon', '777z', '--tsumo', '--seat', 'S', '--dora', '6z']);
    assert.equal(want.status, 0, 'a winning hand');
    assert.equal(first.text, want.stdout);
    assert.deepEqual(first.yaku, want.json.yaku.map((y) => [y.name, `${y.han}翻`]));

    const other = await context.newPage();
    await other.goto(url);
    const again = await scored(other);
    assert.deepEqual(again, first);
    assert.deepEqual(await other.evaluate(() => ({
      hand: document.getElementById('hand').value,
      meld: [document.querySelector('#melds select').value, document.querySelector('#melds input').value],
      tsumo: document.querySelector('[name=tsumo]').checked,
      seat: document.getElementById('seat').value,
      dora: document.getElementById('dora').value,
    })), { hand: '234m567p345s50m', meld: ['pon', '777z'], tsumo: true, seat: 'S', dora: '6z' });
    assert.equal(other.url(), url, 'the address is written back as it was read');
    await other.close();
  });

  // The module is compiled by another compiler against another standard library, for a
  // 32-bit machine: a seed must deal the same hands there as the native program.
  test('the module writes the same generated hands for a seed as tallymora-score', async () => {
    await page.goto(`${server.url}calc.html`);
    const args = ['--generate', '3000', '--seed', '20270102', '--kiriage'];
    const got = await page.evaluate(async (words) => {
      const module = await window.createTallymoraCalc();
      return JSON.parse(module.ccall('tm_calc_score', 'string', ['string'], [JSON.stringify(words)]));
    }, args);
    const want = spawnSync(SCORE, args, { encoding: 'utf8', maxBuffer: 1 << 24 });
    assert.equal(want.status, 0, want.stderr);
    assert.equal(got.status, 0, got.message);
    assert.equal(got.text.split('\n').length, 3001);
    assert.equal(got.text, want.stdout);
  });

  test('its controls are named for a screen reader', async () => {
    await page.goto(`${server.url}calc.html?hand=123m456p789s234s55p&riichi`);
    await scored(page);
    const cdp = await context.newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const unnamed = nodes.filter((n) => !n.ignored && ['textbox', 'button', 'checkbox', 'combobox', 'spinbutton']
      .includes(n.role?.value) && !(n.name?.value ?? '').trim());
    assert.deepEqual(unnamed.map((n) => n.role.value), []);
    const names = nodes.filter((n) => !n.ignored).map((n) => n.name?.value ?? '');
    for (const name of ['手牌（和了牌を含む）', '赤五萬', '中', '立直', '自風']) assert.ok(names.includes(name), name);
  });
});

describe('the hand calculator page offline', () => {
  test('once the app has run, a shared link scores with the network gone', async () => {
    const server = await startServer();
    const context = await launch();
    try {
      const page = context.pages()[0] ?? await context.newPage();
      await page.goto(server.url + 'index.html');
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
        }
      });
      const link = `${server.url}calc.html?hand=123m456p789s234s55p&seat=S`;
      await server.close();
      await context.setOffline(true);
      await page.goto(link);
      const got = await scored(page);
      assert.equal(got.text, cli(['123m456p789s234s55p', '--seat', 'S']).stdout);
    } finally {
      await context.close();
    }
  });
});
