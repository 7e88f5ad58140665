// The progress in the browser: IndexedDB read before the app starts, kept across an
// offline reload; storage refused leaves the app running in memory with one line; the
// automation page never touches storage.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { address, launch, openApp, startServer } from './support.mjs';

// Records as the store writes them (docs/progress.md): an answer and a setting.
const ANSWER = ['a', '1798848000', 'fu', 'menzen_ron,kanchan', '11', '4200', '123m456p789s11z 22z --win 2z --ron'].join('\t');
const SETTING = ['s', 'sound', 'off'].join('\t');

async function waitForOfflineCopy(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
    }
  });
}

// Adds records to the page's database as the app's own writes do.
async function keep(page, records) {
  await page.evaluate((rs) => new Promise((ok, fail) => {
    const open = indexedDB.open('tallymora', 1);
    open.onerror = () => fail(String(open.error));
    open.onsuccess = () => {
      const tx = open.result.transaction('records', 'readwrite');
      for (const r of rs) tx.objectStore('records').add(r);
      tx.oncomplete = () => { open.result.close(); ok(); };
      tx.onerror = () => fail(String(tx.error));
    };
  }), records);
}

const progressOf = (page) => page.evaluate(() => ({ ...window.tallymoraProgress }));

describe('progress in the browser', () => {
  test('the kept records are read before the app starts, also after an offline reload', async () => {
    const server = await startServer();
    const context = await launch();
    try {
      const url = address(server, 'seed=7&now=2026-01-01T09:00:00');
      const first = await openApp(context, url);
      assert.equal(first.state.state, 'running', first.state.error ?? '');
      assert.deepEqual(await progressOf(first.page),
                       { state: 'ok', loaded: 0, written: 0, reason: null, answers: 0, settings: 0 });
      await keep(first.page, [ANSWER, SETTING, 'a\tfrom a later version']);
      await waitForOfflineCopy(first.page);
      await server.close();
      await context.setOffline(true);
      const again = await openApp(context, url);
      assert.equal(again.state.state, 'running', again.state.error ?? '');
      const progress = await progressOf(again.page);
      assert.equal(progress.state, 'ok');
      assert.equal(progress.loaded, 3);
      // The store decoded the answer and the setting; the record it cannot read is skipped.
      assert.equal(progress.answers, 1);
      assert.equal(progress.settings, 1);
      assert.deepEqual(again.errors, []);
    } finally {
      await context.close();
    }
  });

  for (const [name, refuse] of [
    ['no IndexedDB at all', () => { Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }); }],
    ['an open that fails (a private window)', () => {
      IDBFactory.prototype.open = function () {
        const request = {};
        setTimeout(() => {
          request.error = new DOMException('The user denied permission to access the database.', 'InvalidStateError');
          request.onerror && request.onerror();
        }, 0);
        return request;
      };
    }],
    ['an open that never ends', () => { IDBFactory.prototype.open = () => ({}); }],
  ]) {
    test(`storage refused (${name}): the app runs, in memory, and says so once in the console`, async () => {
      const server = await startServer();
      const context = await launch();
      try {
        await context.addInitScript(refuse);
        const warnings = [];
        context.on('console', (m) => { if (m.type() === 'warning' && /progress/.test(m.text())) warnings.push(m.text()); });
        const opened = await openApp(context, address(server, 'seed=7'));
        assert.equal(opened.state.state, 'running', opened.state.error ?? '');
        const progress = await progressOf(opened.page);
        assert.equal(progress.state, 'refused');
        assert.equal(progress.answers, 0);
        assert.equal(warnings.length, 1, warnings.join('\n'));
        assert.match(warnings[0], /kept in memory only/);
      } finally {
        await context.close();
        await server.close();
      }
    });
  }

  test('the automation page never opens the database', async () => {
    const server = await startServer();
    const context = await launch();
    try {
      const { page, state } = await openApp(context, address(server));
      assert.equal(state.state, 'running', state.error ?? '');
      assert.equal((await progressOf(page)).state, 'off');
      assert.deepEqual(await page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name)), []);
      const stats = JSON.parse(await page.evaluate(() => window.tallymora.run('stats')));
      assert.equal(stats.answers, 0);
      assert.equal(stats.days.length, 30);
    } finally {
      await context.close();
      await server.close();
    }
  });
});
