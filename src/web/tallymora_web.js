// The browser side of the web host: the Canvas 2D contexts that the painter draws on,
// the images it keeps, the pointer, the animation frames, Web Audio, sharing and the
// opening of addresses. The C++ side (src/web/) calls these functions by the names
// declared in src/web/js.h, and is called back through the functions it exports.

mergeInto(LibraryManager.library, {
  $TM__postset: 'TM.init();',
  $TM: {
    // Drawing targets by id. Each has the context drawn on now (`cur`: the innermost
    // open group's layer, or the base context) and the stack of open groups.
    targets: [null],
    // Images by id: canvases holding pixels.
    images: [null],
    freeImages: [],
    // Scratch canvases for tinted images, reused.
    scratch: [],
    canvas: null,
    // The scale of the scrolled column for a w × h viewport (CSS pixels), or 0 when the
    // screen fits as it is: on a touch screen turned on its side, the design's buttons
    // (124 pixels high at the least) at 0.36 are 44 CSS pixels, as touch guidelines ask.
    // A window under a mouse keeps the whole screen in view.
    tallScale: function(w, h) {
      var least = 0.36;
      var fits = Math.min(w / 1080, h / 1920);
      var touch = !!(window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
      return touch && w > h && fits < least && w >= 1080 * least ? least : 0;
    },
    sans: '"Tallymora Sans", "Noto Sans CJK JP", "Hiragino Sans", "Hiragino Kaku Gothic ProN", "Yu Gothic", ' +
          '"Meiryo", "Droid Sans Japanese", sans-serif',
    serif: '"Tallymora Serif", "Noto Serif CJK JP", "Hiragino Mincho ProN", "Yu Mincho", "MS Mincho", serif',
    stats: {frames: 0, rafRequests: 0, lastFrameMs: 0},
    framePending: false,
    audio: null,
    clips: {},
    init: function() {
      window.tallymoraStats = TM.stats;
    },
    holder: null,
    // Where the app's own elements go: the body, or the document before there is one.
    page: function() { return document.body || document.documentElement; },
    // Text is set as the desktop sets it: the font's kerning on, no hinting, and no
    // trimming of the space between full-width punctuation (Chromium's text-spacing-trim,
    // which Pango does not do; a context takes it from its canvas element's style, so
    // every canvas drawn on is an element in the page, out of sight).
    newCanvas: function(w, h) {
      if (!TM.holder) {
        TM.holder = document.createElement('div');
        TM.holder.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;overflow:hidden;' +
          'visibility:hidden;pointer-events:none;text-spacing-trim:space-all';
        TM.holder.setAttribute('aria-hidden', 'true');
        TM.page().appendChild(TM.holder);
      }
      var c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      TM.holder.appendChild(c);
      return c;
    },
    // Cairo's defaults where Canvas's differ (a line 2 units wide), and text as the
    // desktop sets it.
    prepare: function(ctx) {
      ctx.lineWidth = 2;
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = 'high';
      if ('fontKerning' in ctx) ctx.fontKerning = 'normal';
      if ('textRendering' in ctx) ctx.textRendering = 'geometricPrecision';
      if ('lang' in ctx) ctx.lang = 'ja';  // Japanese glyph forms, as Pango sets them
      ctx.textBaseline = 'alphabetic';
      ctx.textAlign = 'left';
      return ctx;
    },
    addTarget: function(ctx) {
      var t = {base: ctx, cur: ctx, groups: [], layers: []};
      TM.targets.push(t);
      return TM.targets.length - 1;
    },
    cur: function(id) { return TM.targets[id].cur; },
    // A CSS colour; channels are kept to 0..1 (NaN as 0), since a colour stop refuses
    // anything CSS cannot read by throwing.
    unit: function(x) { return x >= 0 ? (x <= 1 ? x : 1) : 0; },
    color: function(r, g, b, a) {
      return 'rgba(' + Math.round(TM.unit(r) * 255) + ',' + Math.round(TM.unit(g) * 255) + ',' +
        Math.round(TM.unit(b) * 255) + ',' + TM.unit(a) + ')';
    },
    // The layer of a group at `depth` on a target: as large as the target, kept for the
    // next group at that depth while the target keeps its size.
    layerFor: function(target, depth) {
      var c = target.base.canvas;
      var layer = target.layers[depth];
      if (layer && (layer.canvas.width !== c.width || layer.canvas.height !== c.height)) {
        TM.dropCanvas(layer.canvas);
        layer = null;
      }
      if (!layer) layer = target.layers[depth] = TM.prepare(TM.newCanvas(c.width, c.height).getContext('2d'));
      return layer;
    },
    // Gives a canvas's memory back at once and takes it out of the page.
    dropCanvas: function(canvas) {
      canvas.width = canvas.height = 0;
      if (canvas.remove) canvas.remove();
    },
    scratchFor: function(i, w, h) {
      var s = TM.scratch[i];
      if (!s || s.canvas.width < w || s.canvas.height < h) {
        var c = TM.newCanvas(Math.max(w, s ? s.canvas.width : 0), Math.max(h, s ? s.canvas.height : 0));
        if (s) TM.dropCanvas(s.canvas);
        s = TM.scratch[i] = c.getContext('2d');
      }
      s.setTransform(1, 0, 0, 1, 0, 0);
      s.globalAlpha = 1;
      s.globalCompositeOperation = 'copy';
      return s;
    },
  },

  tm_screen_target__deps: ['$TM'],
  tm_screen_target: function() {
    var canvas = Module['canvas'] || document.getElementById('screen');
    if (!canvas) return 0;
    TM.canvas = canvas;
    canvas.style.touchAction = 'none';
    canvas.style.textSpacingTrim = 'space-all';
    var ctx = canvas.getContext('2d');
    if (!ctx) return 0;  // a canvas already used for something else
    return TM.addTarget(TM.prepare(ctx));
  },

  // --- State and transform ---
  tm_save__deps: ['$TM'],
  tm_save: function(t) { TM.cur(t).save(); },
  tm_restore__deps: ['$TM'],
  tm_restore: function(t) { TM.cur(t).restore(); },
  tm_reset__deps: ['$TM'],
  // Back to a fresh context: with `clear`, also no clip, no saved states and no pixels.
  tm_reset: function(t, clear) {
    var ctx = TM.cur(t);
    if (clear && ctx.reset) {
      ctx.reset();
      TM.prepare(ctx);
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    // Without reset() (before Chromium 99, Safari 17.4) the pixels are cleared by hand.
    if (clear && !ctx.reset) ctx.clearRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
  },
  tm_translate__deps: ['$TM'],
  tm_translate: function(t, x, y) { TM.cur(t).translate(x, y); },
  tm_scale__deps: ['$TM'],
  tm_scale: function(t, x, y) { TM.cur(t).scale(x, y); },
  tm_rotate__deps: ['$TM'],
  tm_rotate: function(t, a) { TM.cur(t).rotate(a); },

  // --- Paths ---
  tm_begin_path__deps: ['$TM'],
  tm_begin_path: function(t) { TM.cur(t).beginPath(); },
  tm_move_to__deps: ['$TM'],
  tm_move_to: function(t, x, y) { TM.cur(t).moveTo(x, y); },
  tm_line_to__deps: ['$TM'],
  tm_line_to: function(t, x, y) { TM.cur(t).lineTo(x, y); },
  tm_arc__deps: ['$TM'],
  tm_arc: function(t, cx, cy, r, a0, a1) { TM.cur(t).arc(cx, cy, r, a0, a1, false); },
  tm_close_path__deps: ['$TM'],
  tm_close_path: function(t) { TM.cur(t).closePath(); },
  tm_rect__deps: ['$TM'],
  tm_rect: function(t, x, y, w, h) { TM.cur(t).rect(x, y, w, h); },

  // --- Source and line style ---
  tm_set_color__deps: ['$TM'],
  tm_set_color: function(t, r, g, b, a) {
    var ctx = TM.cur(t);
    ctx.fillStyle = ctx.strokeStyle = TM.color(r, g, b, a);
  },
  // stops: n × (offset, r, g, b, a) doubles
  tm_set_gradient__deps: ['$TM'],
  tm_set_gradient: function(t, x0, y0, x1, y1, stops, n) {
    var ctx = TM.cur(t);
    var g = ctx.createLinearGradient(x0, y0, x1, y1);
    var p = stops >> 3;
    for (var i = 0; i < n; ++i, p += 5) {
      var offset = TM.unit(HEAPF64[p]);
      g.addColorStop(offset, TM.color(HEAPF64[p + 1], HEAPF64[p + 2], HEAPF64[p + 3], HEAPF64[p + 4]));
    }
    ctx.fillStyle = ctx.strokeStyle = g;
  },
  tm_set_line_width__deps: ['$TM'],
  tm_set_line_width: function(t, w) { TM.cur(t).lineWidth = w; },
  tm_set_line_cap__deps: ['$TM'],
  tm_set_line_cap: function(t, cap) { TM.cur(t).lineCap = ['butt', 'round', 'square'][cap]; },
  tm_set_dash__deps: ['$TM'],
  tm_set_dash: function(t, dashes, n, offset) {
    var ctx = TM.cur(t);
    var list = [];
    for (var i = 0; i < n; ++i) list.push(HEAPF64[(dashes >> 3) + i]);
    ctx.setLineDash(list);
    ctx.lineDashOffset = offset;
  },

  // --- Painting ---
  tm_fill__deps: ['$TM'],
  tm_fill: function(t) { TM.cur(t).fill('nonzero'); },
  tm_stroke__deps: ['$TM'],
  tm_stroke: function(t) { TM.cur(t).stroke(); },
  tm_clip__deps: ['$TM'],
  tm_clip: function(t) { TM.cur(t).clip('nonzero'); },
  // Fills the whole clip: the target's box in device pixels, given in user units as the
  // four corners (so that a gradient keeps its place in user space).
  tm_paint_quad__deps: ['$TM'],
  tm_paint_quad: function(t, x0, y0, x1, y1, x2, y2, x3, y3) {
    var ctx = TM.cur(t);
    ctx.save();
    ctx.beginPath();
    ctx.moveTo(x0, y0);
    ctx.lineTo(x1, y1);
    ctx.lineTo(x2, y2);
    ctx.lineTo(x3, y3);
    ctx.closePath();
    ctx.fill();
    ctx.restore();
  },
  tm_target_size__deps: ['$TM'],
  tm_target_size: function(t, out) {
    var c = TM.targets[t].base.canvas;
    HEAP32[out >> 2] = c.width;
    HEAP32[(out >> 2) + 1] = c.height;
  },

  // A group draws into a layer the size of the target, with the target's transform,
  // source, line style and font; EndGroup composites it through the target's clip.
  tm_begin_group__deps: ['$TM'],
  tm_begin_group: function(t) {
    var target = TM.targets[t];
    var from = target.cur;
    var c = target.base.canvas;
    var layer = TM.layerFor(target, target.groups.length);
    layer.setTransform(1, 0, 0, 1, 0, 0);
    layer.globalAlpha = 1;
    layer.globalCompositeOperation = 'source-over';
    layer.clearRect(0, 0, c.width, c.height);
    layer.setTransform(from.getTransform());
    layer.fillStyle = from.fillStyle;
    layer.strokeStyle = from.strokeStyle;
    layer.lineWidth = from.lineWidth;
    layer.lineCap = from.lineCap;
    layer.setLineDash(from.getLineDash());
    layer.lineDashOffset = from.lineDashOffset;
    layer.font = from.font;
    layer.save();  // restored in EndGroup, after the group's own saves (the painter closes them)
    target.groups.push(from);
    target.cur = layer;
  },
  tm_end_group__deps: ['$TM'],
  tm_end_group: function(t, alpha) {
    var target = TM.targets[t];
    if (target.groups.length === 0) return;
    var layer = target.cur;
    layer.restore();
    var to = target.groups.pop();
    target.cur = to;
    if (alpha <= 0) return;
    to.save();
    to.setTransform(1, 0, 0, 1, 0, 0);
    to.globalAlpha = Math.min(1, alpha);
    to.globalCompositeOperation = 'source-over';
    to.drawImage(layer.canvas, 0, 0);
    to.restore();
  },

  // --- Images ---
  tm_new_image__deps: ['$TM'],
  tm_new_image: function(w, h) {
    var canvas;
    try {
      canvas = TM.newCanvas(w, h);
      if (canvas.width !== w || canvas.height !== h) return 0;
    } catch (e) {
      return 0;
    }
    var id = TM.freeImages.length ? TM.freeImages.pop() : TM.images.length;
    TM.images[id] = {canvas: canvas, target: 0};
    return id;
  },
  tm_free_image__deps: ['$TM'],
  tm_free_image: function(id) {
    var image = TM.images[id];
    if (!image) return;
    if (image.target) {
      TM.targets[image.target].layers.forEach(function(layer) { TM.dropCanvas(layer.canvas); });
      TM.targets[image.target] = null;
    }
    TM.dropCanvas(image.canvas);
    TM.images[id] = null;
    TM.freeImages.push(id);
  },
  // The target that draws into an image (one per image, made at the first call).
  tm_image_target__deps: ['$TM'],
  tm_image_target: function(id) {
    var image = TM.images[id];
    if (!image.target) {
      var ctx = image.canvas.getContext('2d');
      if (!ctx) return 0;
      image.target = TM.addTarget(TM.prepare(ctx));
    }
    return image.target;
  },
  tm_draw_image__deps: ['$TM'],
  tm_draw_image: function(t, id, x, y, w, h, alpha) {
    var ctx = TM.cur(t);
    var canvas = TM.images[id].canvas;
    var a = ctx.globalAlpha;
    ctx.globalAlpha = a * Math.min(1, alpha);
    ctx.drawImage(canvas, x, y, w, h);
    ctx.globalAlpha = a;
  },
  // The tint multiplies the colours inside the image's shape, as Cairo's MULTIPLY
  // through the image as a mask does: the image, then the tint cut to the image's alpha
  // multiplied over it, drawn at the tint's alpha.
  tm_draw_image_tinted__deps: ['$TM'],
  tm_draw_image_tinted: function(t, id, x, y, w, h, r, g, b, a) {
    var ctx = TM.cur(t);
    var canvas = TM.images[id].canvas;
    var iw = canvas.width, ih = canvas.height;
    var tinted = TM.scratchFor(0, iw, ih);
    tinted.drawImage(canvas, 0, 0);
    var mask = TM.scratchFor(1, iw, ih);
    mask.drawImage(canvas, 0, 0);
    mask.globalCompositeOperation = 'source-in';
    mask.fillStyle = TM.color(r, g, b, 1);
    mask.fillRect(0, 0, iw, ih);
    tinted.globalCompositeOperation = 'multiply';
    tinted.drawImage(mask.canvas, 0, 0, iw, ih, 0, 0, iw, ih);
    var before = ctx.globalAlpha;
    ctx.globalAlpha = before * Math.min(1, a);
    ctx.drawImage(tinted.canvas, 0, 0, iw, ih, x, y, w, h);
    ctx.globalAlpha = before;
  },

  // --- Text ---
  // face: 0 sans, 1 serif. The shipped fonts hold every character the app writes; the
  // system's Japanese fonts after them draw the text when a shipped font could not load.
  tm_set_font__deps: ['$TM'],
  tm_set_font: function(t, size, bold, face) {
    TM.cur(t).font = (bold ? '700 ' : '400 ') + size + 'px ' + (face ? TM.serif : TM.sans);
  },
  // out: advance, left, top, right, bottom, fontAscent, fontDescent
  tm_measure__deps: ['$TM'],
  tm_measure: function(t, text, len, out) {
    var m = TM.cur(t).measureText(UTF8ToString(text, len));
    var p = out >> 3;
    HEAPF64[p] = m.width;
    HEAPF64[p + 1] = -m.actualBoundingBoxLeft;
    HEAPF64[p + 2] = -m.actualBoundingBoxAscent;
    HEAPF64[p + 3] = m.actualBoundingBoxRight;
    HEAPF64[p + 4] = m.actualBoundingBoxDescent;
    HEAPF64[p + 5] = m.fontBoundingBoxAscent;
    HEAPF64[p + 6] = m.fontBoundingBoxDescent;
  },
  tm_fill_text__deps: ['$TM'],
  tm_fill_text: function(t, text, len, x, y) { TM.cur(t).fillText(UTF8ToString(text, len), x, y); },

  // --- Sound ---
  tm_audio_clip__deps: ['$TM'],
  tm_audio_clip: function(name, samples, count, rate) {
    TM.clips[UTF8ToString(name)] = {samples: HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate: rate, buffer: null};
  },
  tm_audio_play__deps: ['$TM'],
  tm_audio_play: function(name) {
    var audio = TM.audio;
    var clip = TM.clips[UTF8ToString(name)];
    if (!audio || !clip) return;
    try {
      if (!clip.buffer) {
        clip.buffer = audio.createBuffer(1, clip.samples.length, clip.rate);
        clip.buffer.getChannelData(0).set(clip.samples);
      }
      var source = audio.createBufferSource();
      source.buffer = clip.buffer;
      source.connect(audio.destination);
      source.start();
    } catch (e) {
      console.error('tallymora: cannot play ' + UTF8ToString(name) + ': ' + e);
    }
  },

  // --- Share and outside addresses ---
  tm_share: function(text, url) {
    if (!navigator.share) return 0;
    var data = {text: UTF8ToString(text)};
    var address = UTF8ToString(url);
    if (address) data.url = address;
    navigator.share(data).catch(function(e) {
      // The player closing the sheet is no failure.
      if (e && e.name !== 'AbortError') console.error('tallymora: cannot share: ' + e);
    });
    return 1;
  },
  tm_copy_text: function(text) {
    var line = UTF8ToString(text);
    var copied = function() { _tm_copied(); };
    var fallback = function(reason) {
      // Without the asynchronous clipboard: a selected text area and the copy command.
      var area = document.createElement('textarea');
      area.value = line;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      TM.page().appendChild(area);
      area.select();
      var ok = false;
      try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
      area.remove();
      if (ok) copied(); else console.error('tallymora: cannot copy to the clipboard: ' + reason);
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(line).then(copied, fallback);
    } else {
      fallback('no clipboard in this browser');
    }
  },
  tm_open: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  // --- The browser's history ---
  // Each entry holds its depth: 0 is the title's (the entry the page was opened in), and
  // each screen moved to adds one. An entry left with Back, one less deep, presses the
  // shown screen's back button; the app going home to the title goes back to entry 0
  // itself, so Back on the title always leaves the app.
  $TMHistory: {depth: 0, ignore: 0},
  tm_history_start__deps: ['$TMHistory', 'tm_history_home'],
  tm_history_start: function() {
    // A reload keeps the entry it was on: the app starts on the title, so it goes home.
    var state = history.state;
    var depth = state && typeof state.tallymora === 'number' ? state.tallymora : 0;
    TMHistory.depth = 0;
    history.replaceState({tallymora: depth}, '');
    TMHistory.depth = depth;
    window.addEventListener('popstate', function(e) {
      var n = e.state && typeof e.state.tallymora === 'number' ? e.state.tallymora : 0;
      var steps = TMHistory.depth - n;
      TMHistory.depth = n;
      if (TMHistory.ignore > 0) {
        TMHistory.ignore--;
        return;
      }
      // Back by several entries at once (the long press on Back) is as many Backs.
      for (var i = 0; i < steps; i++) _tm_back();
    });
    if (depth > 0) _tm_history_home();
  },
  tm_history_push__deps: ['$TMHistory'],
  tm_history_push: function() {
    TMHistory.depth++;
    history.pushState({tallymora: TMHistory.depth}, '');
  },
  tm_history_home__deps: ['$TMHistory'],
  tm_history_home: function() {
    if (TMHistory.depth <= 0) return;
    TMHistory.ignore++;
    history.go(-TMHistory.depth);
  },
  tm_history_leave__deps: ['$TMHistory'],
  tm_history_leave: function() { history.go(-(TMHistory.depth + 1)); },

  // --- The canvas, the viewport and input ---
  tm_fit_canvas__deps: ['$TM'],
  tm_fit_canvas: function(backing, viewport) {
    var canvas = TM.canvas;
    var w = window.innerWidth, h = window.innerHeight;
    var ratio = window.devicePixelRatio || 1;
    // A phone on its side letterboxes the portrait screen into a column so small that
    // its buttons are no longer a finger's size. The column is then drawn at the
    // smallest scale that keeps them so, the page scrolls it, and one line suggests
    // turning the phone.
    var tall = TM.tallScale(w, h) > 0;
    if (tall) h = Math.ceil(1920 * TM.tallScale(w, h));
    document.documentElement.classList.toggle('tm-tall', tall);
    canvas.style.touchAction = tall ? 'pan-y' : 'none';
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    var bw = Math.max(1, Math.round(w * ratio)), bh = Math.max(1, Math.round(h * ratio));
    if (canvas.width !== bw) canvas.width = bw;
    if (canvas.height !== bh) canvas.height = bh;
    // The safe-area insets as CSS computes them, through an element that takes them as
    // its padding (they are 0 unless the page's viewport covers the display's cut-outs).
    var probe = document.createElement('div');
    probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
      'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) ' +
      'env(safe-area-inset-left,0px)';
    TM.page().appendChild(probe);
    var style = getComputedStyle(probe);
    var insets = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft].map(parseFloat);
    probe.remove();
    HEAP32[backing >> 2] = bw;
    HEAP32[(backing >> 2) + 1] = bh;
    var p = viewport >> 3;
    HEAPF64[p] = w;
    HEAPF64[p + 1] = h;
    for (var i = 0; i < 4; ++i) HEAPF64[p + 2 + i] = insets[i] || 0;
  },
  tm_listen__deps: ['$TM'],
  tm_listen: function() {
    var canvas = TM.canvas;
    var pointer = null;  // the pointer id being followed: the mouse or the first finger
    var at = function(e) {
      var box = canvas.getBoundingClientRect();
      return [(e.clientX - box.left) * canvas.width / (box.width || 1),
              (e.clientY - box.top) * canvas.height / (box.height || 1)];
    };
    canvas.addEventListener('pointerdown', function(e) {
      if (pointer !== null || !e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      pointer = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      var p = at(e);
      _tm_pointer(0, p[0], p[1]);
      e.preventDefault();
    });
    canvas.addEventListener('pointerup', function(e) {
      if (e.pointerId !== pointer) return;
      pointer = null;
      var p = at(e);
      _tm_pointer(1, p[0], p[1]);
      e.preventDefault();
    });
    canvas.addEventListener('pointercancel', function(e) {
      if (e.pointerId !== pointer) return;
      pointer = null;
      _tm_pointer(2, 0, 0);
    });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    window.addEventListener('blur', function() {
      _tm_key(2, 0);
      if (pointer === null) return;
      pointer = null;
      _tm_pointer(2, 0, 0);
    });
    // The app's keys by KeyboardEvent.key, as scene::Key values; shortcuts with Ctrl,
    // Alt or Meta and keys an input method is composing stay the browser's.
    var keys = {'Escape': 0, 'Esc': 0, 'Backspace': 1, 'ArrowLeft': 2, 'Left': 2, 'ArrowRight': 3, 'Right': 3,
                'Enter': 4, ' ': 5, 'Spacebar': 5, '1': 6, '2': 7, '3': 8, '4': 9, 'ArrowUp': 10, 'Up': 10,
                'ArrowDown': 11, 'Down': 11};
    var onKey = function(kind) {
      return function(e) {
        if (e.ctrlKey || e.altKey || e.metaKey || e.isComposing) return;
        var key = keys[e.key];
        if (key === undefined) return;
        e.preventDefault();  // no scrolling on Space, no going back on Backspace
        if (kind === 0 && e.repeat) return;  // a held key presses its button once
        _tm_key(kind, key);
      };
    };
    window.addEventListener('keydown', onKey(0));
    window.addEventListener('keyup', onKey(1));
    window.addEventListener('resize', function() { _tm_resize(); });
    // The scrolled column (a phone on its side) moves the reading layer with it.
    window.addEventListener('scroll', function() { _tm_resize(); }, {passive: true});
    // A zoom or a move to another display changes the pixel ratio, not always the size.
    var watchRatio = function() {
      if (!window.matchMedia) return;
      var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      var changed = function() {
        query.removeEventListener('change', changed);
        _tm_resize();
        watchRatio();
      };
      query.addEventListener('change', changed);
    };
    watchRatio();
    // Sound may start only in a gesture; the first one makes and resumes the context.
    var unlock = function() {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      if (!TM.audio) {
        try { TM.audio = new Context(); } catch (e) { return; }
      }
      if (TM.audio.state !== 'running') TM.audio.resume().catch(function() {});
    };
    ['pointerdown', 'pointerup', 'touchend', 'keydown', 'click'].forEach(function(type) {
      window.addEventListener(type, unlock, {capture: true, passive: true});
    });
  },
  tm_request_frame__deps: ['$TM'],
  tm_request_frame: function() {
    if (TM.framePending) return;
    TM.framePending = true;
    TM.stats.rafRequests++;
    requestAnimationFrame(function(time) {
      TM.framePending = false;
      TM.stats.frames++;
      var start = performance.now();
      var more = 0;
      try {
        more = _tm_frame(time);
      } catch (e) {
        // The page goes on: the next input asks for a frame again.
        console.error('tallymora: a frame failed: ' + e);
      }
      // The main thread's time for the frame: the scene's step and the drawing calls.
      TM.stats.lastFrameMs = performance.now() - start;
      if (more) _tm_request_frame();
    });
  },
  tm_now: function() { return performance.now(); },
  tm_query__deps: ['malloc'],
  tm_query: function() {
    var query = location.search || '';
    var size = lengthBytesUTF8(query) + 1;
    var p = _malloc(size);
    stringToUTF8(query, p, size);
    return p;
  },

  tm_set_page_language: function(code) {
    document.documentElement.lang = UTF8ToString(code);
  },

  tm_page_file_url__deps: ['malloc'],
  tm_page_file_url: function(name) {
    var url = new URL(UTF8ToString(name), document.baseURI).href;
    var size = lengthBytesUTF8(url) + 1;
    var p = _malloc(size);
    stringToUTF8(url, p, size);
    return p;
  },

  tm_page_address__deps: ['malloc'],
  tm_page_address: function() {
    var url = location.origin + location.pathname;
    var size = lengthBytesUTF8(url) + 1;
    var p = _malloc(size);
    stringToUTF8(url, p, size);
    return p;
  },

  // --- Start-up and automation ---
  tm_expose_automation__deps: ['malloc', 'free'],
  tm_expose_automation: function() {
    window.tallymora = {
      run: function(value) {
        // The line as text: a value whose conversion throws (a toString that throws, an
        // array nested too deep to join) is answered as the driver answers a bad line.
        var line;
        try {
          line = String(value);
        } catch (e) {
          return JSON.stringify({error: 'run takes one line of text; this value cannot be turned into text'});
        }
        // A lone surrogate has no UTF-8 form: it becomes U+FFFD, as bytes that are not
        // UTF-8 do in the driver (this emscripten would pair it with the next character).
        line = line.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
        var size = lengthBytesUTF8(line) + 1;
        // A line past the driver's limit is answered without being copied into the app,
        // unless it is blank or a comment, which get no answer as short ones do.
        if (size - 1 > 1048576) {
          if (/^[ \t\n\v\f\r]*(#|$)/.test(line)) return null;
          return UTF8ToString(_tm_run(0, size - 1));
        }
        var p = _malloc(size);
        if (!p) return JSON.stringify({error: 'no memory for a line of ' + (size - 1) + ' bytes'});
        stringToUTF8(line, p, size);
        var answer = _tm_run(p, size - 1);
        _free(p);
        return answer ? UTF8ToString(answer) : null;
      },
      ready: Promise.resolve(),
    };
  },
  tm_started: function() { tallymoraStarted(Module); },
  tm_failed: function(message) {
    var text = UTF8ToString(message);
    window.tallymora = {error: text};
    tallymoraFailed(new Error(text));
  },
});
