// The accessible layer over the canvas (see src/web/reading_layer.h): the screen's texts,
// pictures and buttons as page elements in screen order, placed over where they are
// drawn, and a live region for the answer marks. The layer takes no pointer input (a
// finger still reaches the canvas); keyboard focus and assistive technology use it.
mergeInto(LibraryManager.library, {
  $TMReading: {
    layer: null,
    live: null,
    elements: null,  // key (role and path) → element
    panel: null,     // the shown screen, the first part of its items' paths
    pending: null,   // the announcement about to be set
    silence: function() {
      if (TMReading.pending !== null) clearTimeout(TMReading.pending);
      TMReading.pending = null;
      if (TMReading.live) TMReading.live.textContent = '';
    },
    ensure: function() {
      if (TMReading.layer) return;
      // The layer's look is in the page's style.css (a strict Content-Security-Policy
      // allows no style written by a script).
      var layer = document.createElement('div');
      layer.id = 'reading';
      var canvas = document.getElementById('screen');
      if (canvas && canvas.parentNode) {
        canvas.parentNode.insertBefore(layer, canvas.nextSibling);
      } else {
        document.body.appendChild(layer);
      }
      // Enter and Space on a button of the layer press that button only: the app's own
      // keys stay out of it. One exception: while a hand is unanswered (its show-answer
      // button is offered), Space shows the answer wherever the focus is, so that Space on
      // a focused next button never skips the hand.
      var keep = function(e) {
        if (!e.target || e.target.tagName !== 'BUTTON') return;
        var space = e.key === ' ' || e.key === 'Spacebar';
        if (space) {
          var show = layer.querySelector('button[data-path$="/SHOW_ANSWER"]');
          if (show && show !== e.target && !show.hasAttribute('aria-disabled')) {
            e.preventDefault();  // no press of the focused button
            e.stopPropagation();
            if (e.type === 'keyup') show.click();
            return;
          }
        }
        if (e.key === 'Enter' || space) e.stopPropagation();
      };
      layer.addEventListener('keydown', keep);
      layer.addEventListener('keyup', keep);
      var live = document.createElement('div');
      live.id = 'reading-live';
      live.setAttribute('aria-live', 'assertive');
      live.setAttribute('aria-atomic', 'true');
      document.body.appendChild(live);
      TMReading.layer = layer;
      TMReading.live = live;
      TMReading.elements = new Map();
    },
    // Creates the element of an item, or takes the one the item had.
    element: function(item) {
      var key = item.role + ' ' + item.path;
      var el = TMReading.elements.get(key);
      if (el) return el;
      if (item.role === 'button') {
        el = document.createElement('button');
        el.type = 'button';
        // A press taps the button's centre through the canvas's pointer path.
        el.addEventListener('click', function() {
          var at = el.tmCentre;
          if (!at) return;
          _tm_pointer(0, at[0], at[1]);
          _tm_pointer(1, at[0], at[1]);
        });
      } else {
        el = document.createElement(item.role === 'img' ? 'div' : 'p');
        if (item.role === 'img') el.setAttribute('role', 'img');
        el.tabIndex = -1;  // focusable by the layer when a new screen comes
      }
      el.dataset.path = item.path;
      TMReading.elements.set(key, el);
      return el;
    },
  },

  tm_reading_update__deps: ['$TMReading'],
  tm_reading_update: function(json) {
    TMReading.ensure();
    var items = JSON.parse(UTF8ToString(json)).items;
    var layer = TMReading.layer;
    var canvas = document.getElementById('screen');
    var box = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0, width: 1 };
    var css = canvas && canvas.width > 0 ? box.width / canvas.width : 1;
    var hadFocus = layer.contains(document.activeElement);
    // A new screen: what the live region said of the last one goes with it.
    var panel = items.length > 0 ? items[0].path.split('/')[0] : '';
    if (panel !== TMReading.panel) {
      TMReading.panel = panel;
      TMReading.silence();
    }
    var keys = new Set();
    var wanted = [];
    items.forEach(function(item) {
      var el = TMReading.element(item);
      keys.add(item.role + ' ' + item.path);
      if (item.role === 'img') {
        el.setAttribute('aria-label', item.name);
      } else if (el.textContent !== item.name) {
        el.textContent = item.name;
      }
      if (item.role === 'button') {
        if (item.enabled) {
          el.removeAttribute('aria-disabled');
        } else {
          el.setAttribute('aria-disabled', 'true');
        }
        el.tmCentre = [item.x + item.w / 2, item.y + item.h / 2];
      }
      // In the page's coordinates: the layer scrolls with the canvas when the page does.
      el.style.left = (box.left + window.scrollX + item.x * css) + 'px';
      el.style.top = (box.top + window.scrollY + item.y * css) + 'px';
      el.style.width = (item.w * css) + 'px';
      el.style.height = (item.h * css) + 'px';
      wanted.push(el);
    });
    TMReading.elements.forEach(function(el, key) {
      if (!keys.has(key)) {
        TMReading.elements.delete(key);
        el.remove();
      }
    });
    // Screen order is document order, so it is the reading and the focus order. An
    // element already in its place is not moved (moving would take its focus away).
    for (var i = 0; i < wanted.length; i++) {
      if (layer.children[i] !== wanted[i]) layer.insertBefore(wanted[i], layer.children[i] || null);
    }
    // When the focused element went with its screen, the new screen's first element takes
    // the focus, so a screen reader reads on from the top of what is shown now.
    if (hadFocus && !layer.contains(document.activeElement) && wanted.length > 0) wanted[0].focus();
  },

  tm_reading_announce__deps: ['$TMReading'],
  tm_reading_announce: function(text) {
    TMReading.ensure();
    var live = TMReading.live;
    var said = UTF8ToString(text);
    // Emptied first, so that the same word said twice in a row is announced twice.
    TMReading.silence();
    TMReading.pending = setTimeout(function() {
      TMReading.pending = null;
      live.textContent = said;
    }, 50);
  },
});
