// The hand calculator page: the form is the command line of tallymora-score, kept in the
// page's address (the options without their leading dashes, as in
// ?hand=234m567p23477s11z&win=7s&tsumo&dora=6s), so a link shares the hand. Every change
// scores the hand with the calculator itself (tallymora-calc.wasm) and shows the yaku,
// the fu and the payment it answers.
'use strict';

(() => {
  const FLAGS = ['tsumo', 'riichi', 'double-riichi', 'ippatsu', 'haitei', 'houtei', 'rinshan', 'chankan', 'tenhou',
                 'chiihou', 'no-open-tanyao', 'kiriage', 'no-kazoe', 'double-yakuman'];
  const MELDS = [['chi', 'チー'], ['pon', 'ポン'], ['kan', '明槓'], ['ankan', '暗槓']];
  // Options that take a value, with the form's default (left out of the address).
  const VALUES = { win: '', seat: 'E', round: 'E', honba: '', 'double-wind-pair-fu': '4' };
  const INDICATORS = ['dora', 'ura'];
  const NUMERALS = ['一', '二', '三', '四', '五', '六', '七', '八', '九'];
  const HONOURS = ['東', '南', '西', '北', '白', '發', '中'];
  const SUITS = { m: '萬', p: '筒', s: '索' };

  const form = document.getElementById('hand-form');
  const field = (name) => form.elements.namedItem(name);
  const page = { state: 'loading', error: null };
  window.tallymoraCalc = page;
  let score = null;  // the module's scoring function, once loaded
  let target = field('hand');  // where a tapped tile goes

  // --- Tiles ---
  function tileName(digit, suit) {
    if (suit === 'z') return HONOURS[digit - 1];
    return (digit === 0 ? '赤五' : NUMERALS[digit - 1]) + SUITS[suit];
  }

  // Appends a tile to a field: into the run of its suit at the end ("234m" + 5m is
  // "2345m"); an indicator field takes one tile a word.
  function appendTile(input, digit, suit) {
    const value = input.value.trim();
    if (input.name === 'dora' || input.name === 'ura') {
      input.value = (value ? value + ' ' : '') + digit + suit;
    } else if (value.endsWith(suit) && !/\s/.test(value.slice(-2))) {
      input.value = value.slice(0, -1) + digit + suit;
    } else {
      input.value = value + digit + suit;
    }
  }

  // Takes the last tile off a field: the last digit before the last suit letter.
  function removeTile(input) {
    const value = input.value.trimEnd();
    const m = /^(.*?)(\d)([mpsz])$/s.exec(value);
    if (!m) {
      input.value = value.slice(0, -1);
    } else {
      input.value = /\d$/.test(m[1]) ? m[1] + m[3] : m[1].trimEnd();
    }
  }

  function buildPalette() {
    const box = document.getElementById('palette-tiles');
    const rows = [['m', [1, 2, 3, 4, 5, 0, 6, 7, 8, 9]], ['p', [1, 2, 3, 4, 5, 0, 6, 7, 8, 9]],
                  ['s', [1, 2, 3, 4, 5, 0, 6, 7, 8, 9]], ['z', [1, 2, 3, 4, 5, 6, 7]]];
    for (const [suit, digits] of rows) {
      const row = document.createElement('div');
      row.className = 'tile-row';
      for (const digit of digits) {
        const b = document.createElement('button');
        b.type = 'button';
        b.className = `tile suit-${suit}` + (digit === 0 ? ' red' : '') + (suit === 'z' ? ` honour-${digit}` : '');
        b.dataset.tile = `${digit}${suit}`;
        const name = tileName(digit, suit);
        if (suit === 'z') {
          b.textContent = name;
        } else {
          const top = document.createElement('span');
          top.className = 'rank';
          top.textContent = digit === 0 ? '赤五' : NUMERALS[digit - 1];
          const bottom = document.createElement('span');
          bottom.className = 'suit';
          bottom.textContent = SUITS[suit];
          b.append(top, bottom);
        }
        b.setAttribute('aria-label', name);
        b.addEventListener('click', () => {
          appendTile(target, digit, suit);
          changed();
        });
        row.appendChild(b);
      }
      box.appendChild(row);
    }
    document.getElementById('backspace').addEventListener('click', () => {
      removeTile(target);
      changed();
    });
    document.getElementById('clear').addEventListener('click', () => {
      target.value = '';
      changed();
    });
  }

  // The tile fields take the palette's taps once focused; the heading names the one.
  function follow(input) {
    input.addEventListener('focus', () => {
      target = input;
      const label = form.querySelector(`label[for="${input.id}"]`);
      document.getElementById('palette-target').textContent = label ? label.textContent : '手牌';
    });
  }

  // --- Melds ---
  let meldCount = 0;
  function addMeld(kind = 'chi', tiles = '') {
    const list = document.getElementById('melds');
    const item = document.createElement('li');
    const n = ++meldCount;
    item.innerHTML =
      `<label for="meld-kind-${n}">種類</label> <select id="meld-kind-${n}" class="meld-kind"></select> ` +
      `<label for="meld-tiles-${n}">牌</label> <input id="meld-tiles-${n}" class="meld-tiles tiles" type="text" ` +
      `spellcheck="false" autocapitalize="off" placeholder="345m"> <button type="button" class="remove">削除</button>`;
    const select = item.querySelector('select');
    for (const [value, label] of MELDS) select.add(new Option(label, value));
    select.value = MELDS.some(([v]) => v === kind) ? kind : 'chi';
    const input = item.querySelector('input');
    input.value = tiles;
    follow(input);
    item.querySelector('.remove').setAttribute('aria-label', `副露${list.children.length + 1}を削除`);
    item.querySelector('.remove').addEventListener('click', () => {
      if (target === input) target = field('hand');
      item.remove();
      changed();
      document.getElementById('add-meld').focus();
    });
    list.appendChild(item);
    return input;
  }

  // --- The form, the address and the command line ---
  // The form as the address's parameters, in the command line's order.
  function formParams() {
    const params = new URLSearchParams();
    const hand = field('hand').value.trim();
    if (hand) params.append('hand', hand);
    const win = field('win').value.trim();
    if (win) params.append('win', win);
    for (const item of document.querySelectorAll('#melds li')) {
      const tiles = item.querySelector('.meld-tiles').value.trim();
      if (tiles) params.append(item.querySelector('.meld-kind').value, tiles);
    }
    for (const name of FLAGS) if (field(name).checked) params.append(name, '');
    for (const name of ['seat', 'round']) if (field(name).value !== VALUES[name]) params.append(name, field(name).value);
    for (const name of INDICATORS) {
      for (const tile of field(name).value.split(/[\s,、]+/)) if (tile) params.append(name, tile);
    }
    const honba = field('honba').value.trim();
    if (honba && honba !== '0') params.append('honba', honba);
    const pair = field('double-wind-pair-fu').value;
    if (pair !== VALUES['double-wind-pair-fu']) params.append('double-wind-pair-fu', pair);
    // Other options as written: "--name value" or "--name".
    const words = field('extra').value.trim().split(/\s+/).filter((w) => w);
    for (let i = 0; i < words.length; i++) {
      const name = words[i].replace(/^-+/, '');
      if (!name) continue;
      if (i + 1 < words.length && !words[i + 1].startsWith('-')) {
        params.append(name, words[++i]);
      } else {
        params.append(name, '');
      }
    }
    return params;
  }

  // The form from the address; what the form has no control for goes to "other options".
  function fillForm(params) {
    form.reset();
    document.getElementById('melds').replaceChildren();
    const extra = [];
    const indicators = { dora: [], ura: [] };
    for (const [name, value] of params) {
      if (name === 'hand' && !field('hand').value) {
        field('hand').value = value;
      } else if (MELDS.some(([kind]) => kind === name)) {
        addMeld(name, value);
      } else if (FLAGS.includes(name) && value === '') {
        field(name).checked = true;
      } else if (name in indicators) {
        indicators[name].push(value);
      } else if (name in VALUES && value !== '' &&
                 (field(name).tagName !== 'SELECT' || [...field(name).options].some((o) => o.value === value))) {
        field(name).value = value;
      } else {
        extra.push('--' + name, ...(value === '' ? [] : [value]));
      }
    }
    for (const name of INDICATORS) field(name).value = indicators[name].join(' ');
    field('extra').value = extra.join(' ');
  }

  // tallymora-score's arguments for the address's parameters.
  function words(params) {
    const out = [];
    for (const [name, value] of params) {
      if (name === 'hand') {
        out.push(value);
      } else {
        out.push('--' + name, ...(value === '' ? [] : [value]));
      }
    }
    return out;
  }

  function quote(word) { return /^[\w.@%+=:,\/-]+$/.test(word) ? word : `'${word.replace(/'/g, `'\\''`)}'`; }

  // --- The answer ---
  const grouped = (n) => n.toLocaleString('ja-JP');

  function element(tag, text, className) {
    const el = document.createElement(tag);
    if (text !== undefined) el.textContent = text;
    if (className) el.className = className;
    return el;
  }

  function table(caption, heads, rows, foot) {
    const t = element('table');
    t.appendChild(element('caption', caption));
    const head = t.createTHead().insertRow();
    for (const h of heads) {
      const th = element('th', h);
      th.scope = 'col';
      head.appendChild(th);
    }
    const body = t.createTBody();
    for (const row of rows) {
      const tr = body.insertRow();
      row.forEach((cell, i) => {
        const c = element(i === 0 ? 'th' : 'td', cell);
        if (i === 0) c.scope = 'row';
        tr.appendChild(c);
      });
    }
    if (foot) {
      const tr = t.createTFoot().insertRow();
      foot.forEach((cell, i) => {
        const c = element(i === 0 ? 'th' : 'td', cell);
        if (i === 0) c.scope = 'row';
        tr.appendChild(c);
      });
    }
    return t;
  }

  function payments(answer) {
    const p = answer.payments;
    if (p.ron !== undefined) return [['ロン', `${grouped(p.ron)}点`]];
    if (p.tsumo.all !== undefined) return [['ツモ', `${grouped(p.tsumo.all)}点オール`]];
    return [['ツモ（親）', `${grouped(p.tsumo.dealer)}点`], ['ツモ（子）', `${grouped(p.tsumo.non_dealer)}点`]];
  }

  function show(reply, args) {
    const result = document.getElementById('result');
    document.getElementById('command').textContent = ['tallymora-score', ...args].map(quote).join(' ');
    document.getElementById('text-form').textContent = reply.text || reply.message;
    const parts = [];
    let answer = null;
    try {
      answer = reply.json ? JSON.parse(reply.json.split('\n')[0]) : null;
    } catch (e) {
      answer = null;
    }
    if (args.length === 0) {
      parts.push(element('p', '手牌を入力してください。'));
    } else if (reply.status === 2 || !answer || answer.error !== undefined) {
      // The calculator's own one-line message, as the command line writes it.
      const line = element('p', reply.message.trim() || (answer && answer.error) || '計算できませんでした。', 'error');
      line.setAttribute('lang', 'en');
      parts.push(element('p', '入力を確かめてください。'), line);
    } else if (!answer.winning) {
      parts.push(element('p', answer.reason_id === 'no_yaku' ? '役がありません。' : '和了形ではありません。', 'not-winning'),
                 element('p', answer.reason, 'reason'));
    } else {
      const summary = `${answer.han}翻 ${answer.fu}符` + (answer.limit ? ` ${answer.limit}` : '');
      parts.push(element('p', summary, 'summary'));
      parts.push(table('役', ['役', '翻'], answer.yaku.map((y) => [y.name, `${y.han}翻`]),
                       ['計', `${answer.han}翻`]));
      const raw = answer.fu_items.reduce((sum, item) => sum + item.fu, 0);
      parts.push(table('符', ['内訳', '対象', '符'],
                       answer.fu_items.map((item) => [item.reason, item.tiles || '', `${item.fu}符`]),
                       ['計', raw === answer.fu ? '' : `${raw}符から切り上げ`, `${answer.fu}符`]));
      parts.push(table('点数', ['支払い', '点'], payments(answer), ['合計', `${grouped(answer.total)}点`]));
    }
    result.replaceChildren(...parts);
    // The line that stays in sight: the score, or what stops it.
    const bar = document.getElementById('summary-bar');
    bar.textContent = answer && answer.winning ? `${answer.han}翻 ${answer.fu}符` +
      (answer.limit ? ` ${answer.limit}` : '') + `　${grouped(answer.total)}点` : (parts[0] ? parts[0].textContent : '');
    bar.hidden = args.length === 0;
    page.state = 'scored';
    page.status = reply.status;
  }

  function changed() {
    const params = formParams();
    const query = params.toString().replace(/=(&|$)/g, '$1');
    history.replaceState(null, '', location.pathname + (query ? '?' + query : ''));
    if (!score) return;
    const args = words(params);
    if (args.length === 0) {
      show({ status: 0, text: '', message: '', json: '' }, args);
      return;
    }
    show(JSON.parse(score(JSON.stringify(args))), args);
  }

  async function share() {
    const note = document.getElementById('share-note');
    const url = location.href;
    try {
      if (navigator.share) {
        await navigator.share({ title: '点数計算機 — Tallymora', url });
        return;
      }
      await navigator.clipboard.writeText(url);
      note.textContent = 'リンクをコピーしました';
    } catch (e) {
      if (!(e && e.name === 'AbortError')) note.textContent = 'リンクをコピーできませんでした';
    }
  }

  function start() {
    buildPalette();
    for (const name of ['hand', 'win', 'dora', 'ura']) follow(field(name));
    fillForm(new URLSearchParams(location.search));
    form.addEventListener('submit', (e) => e.preventDefault());  // Enter in a field only scores
    form.addEventListener('input', changed);
    form.addEventListener('change', changed);
    document.getElementById('add-meld').addEventListener('click', () => {
      addMeld().focus();
      changed();
    });
    document.getElementById('share-link').addEventListener('click', share);
    changed();
    if (typeof window.createTallymoraCalc !== 'function') {
      fail('tallymora-calc.js did not load');
      return;
    }
    window.createTallymoraCalc().then((module) => {
      score = (json) => module.ccall('tm_calc_score', 'string', ['string'], [json]);
      page.state = 'ready';
      changed();
    }, (e) => fail(String(e && e.message || e)));
    if ('serviceWorker' in navigator && window.isSecureContext) {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }

  function fail(reason) {
    page.state = 'failed';
    page.error = reason;
    const line = element('p', '計算機を読み込めませんでした。ネットワークを確かめて、再読み込みしてください。', 'error');
    const detail = element('p', reason, 'reason');
    detail.setAttribute('lang', 'en');
    document.getElementById('result').replaceChildren(line, detail);
  }

  start();
})();
