// The learner's progress in the browser: the records of progress::Store kept in
// IndexedDB (the database "tallymora", its object store "records", one record a value
// under an increasing key). The records are read as the module loads, in parallel with
// its compilation, and the app starts once they are in (or once storage is refused); each
// record added is written as it comes. With ?automation nothing here touches storage.
// The C++ side is src/web/progress_idb.cpp. window.tallymoraProgress shows the state
// to the page and its tests: {state: 'loading'|'ok'|'refused'|'off', loaded (records
// read), answers and settings (what the store made of them), written (records written
// since), reason (why storage was refused)}.

mergeInto(LibraryManager.library, {
  $TMP__postset: 'TMP.init();',
  $TMP: {
    status: null,
    db: null,
    records: [],
    failedLater: false,
    choices: 0,
    OPEN_SECONDS: 3,
    init: function() {
      TMP.status = {state: 'loading', loaded: 0, written: 0, reason: null};
      window.tallymoraProgress = TMP.status;
      if (/(^|[?&])automation(=|&|$)/.test(location.search)) {
        TMP.status.state = 'off';
        return;
      }
      var done = false, waiting = false;
      var settle = function() {
        done = true;
        if (waiting) removeRunDependency('tallymora-progress');
      };
      TMP.open().then(function(records) {
        TMP.records = records;
        TMP.status.loaded = records.length;
        TMP.status.state = 'ok';
      }, function(reason) {
        TMP.refuse(reason);
      }).then(settle, settle);
      // The app starts once the records are in: the module waits for them before main().
      Module['preRun'] = [].concat(Module['preRun'] || [], [function() {
        if (done) return;
        waiting = true;
        addRunDependency('tallymora-progress');
      }]);
    },
    refuse: function(reason) {
      TMP.status.state = 'refused';
      TMP.status.reason = String(reason);
      console.warn('Tallymora: the progress is kept in memory only: ' + TMP.status.reason);
    },
    reasonOf: function(e) {
      try {
        return String(e && (e.message || e.name) || e);
      } catch (_) {
        return 'unknown error';
      }
    },
    // The kept records, oldest first; rejects with the reason storage is refused.
    open: function() {
      return new Promise(function(resolve, reject) {
        var timer = setTimeout(function() { reject('IndexedDB did not open in ' + TMP.OPEN_SECONDS + ' s'); },
                               TMP.OPEN_SECONDS * 1000);
        var fail = function(e) {
          clearTimeout(timer);
          reject(TMP.reasonOf(e));
        };
        try {
          if (!window.indexedDB) throw new Error('no IndexedDB in this browser');
          var request = indexedDB.open('tallymora', 1);
          request.onupgradeneeded = function() {
            request.result.createObjectStore('records', {autoIncrement: true});
          };
          request.onerror = function() { fail(request.error); };
          request.onsuccess = function() {
            var db = request.result;
            try {
              var read = db.transaction('records', 'readonly').objectStore('records').getAll();
              read.onerror = function() { fail(read.error); };
              read.onsuccess = function() {
                clearTimeout(timer);
                TMP.db = db;
                // Another tab that upgrades the database closes this one; what is added
                // from then on stays in memory.
                db.onversionchange = function() {
                  db.close();
                  TMP.db = null;
                  TMP.refuse('the database was closed by another page');
                  TMP.failedLater = true;
                };
                resolve(read.result.filter(function(r) { return typeof r === 'string'; }));
              };
            } catch (e) {
              fail(e);
            }
          };
        } catch (e) {
          fail(e);
        }
      });
    },
    toHeap: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var p = _malloc(size);
      if (p) stringToUTF8(text, p, size);
      return p;
    },
  },

  tm_progress_state__deps: ['$TMP'],
  tm_progress_state: function() {
    return {off: 0, ok: 1}[TMP.status.state] !== undefined ? {off: 0, ok: 1}[TMP.status.state] : 2;
  },

  // The kept records joined by line breaks (a record never holds one), handed over once.
  tm_progress_records__deps: ['$TMP', 'malloc'],
  tm_progress_records: function() {
    var text = TMP.records.join('\n');
    TMP.records = [];
    return TMP.toHeap(text);
  },

  // Writes records (joined by line breaks) in one transaction; 0 when storage is refused.
  tm_progress_append__deps: ['$TMP'],
  tm_progress_append: function(text, length) {
    if (TMP.status.state !== 'ok' || !TMP.db) return 0;
    var records = UTF8ToString(text, length).split('\n');
    try {
      var tx = TMP.db.transaction('records', 'readwrite', {durability: 'strict'});
      var store = tx.objectStore('records');
      for (var i = 0; i < records.length; ++i) store.add(records[i]);
      tx.oncomplete = function() { TMP.status.written += records.length; };
      tx.onabort = function() {
        if (TMP.status.state !== 'ok') return;
        TMP.refuse(TMP.reasonOf(tx.error) || 'a write was aborted');
        TMP.failedLater = true;
      };
    } catch (e) {
      TMP.refuse(TMP.reasonOf(e));
      return 0;
    }
    return 1;
  },

  // 1 once after a write that failed when its call had already returned.
  tm_progress_failed_later__deps: ['$TMP'],
  tm_progress_failed_later: function() {
    var failed = TMP.failedLater;
    TMP.failedLater = false;
    return failed ? 1 : 0;
  },

  // What the store made of the records: its answers and settings.
  tm_progress_loaded__deps: ['$TMP'],
  tm_progress_loaded: function(answers, settings) {
    TMP.status.answers = answers;
    TMP.status.settings = settings;
  },

  // Offers text as a downloaded file.
  tm_progress_offer: function(name, text, length) {
    var blob = new Blob([UTF8ToString(text, length)], {type: 'application/json'});
    var url = URL.createObjectURL(blob);
    var link = document.createElement('a');
    link.href = url;
    link.download = UTF8ToString(name);
    link.hidden = true;
    (document.body || document.documentElement).appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
  },

  // Opens the file chooser; the chosen file's text goes to tm_progress_chosen(id, ...).
  tm_progress_choose__deps: ['$TMP', 'malloc', 'free'],
  tm_progress_choose: function(id) {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.hidden = true;
    input.id = 'tallymora-import';
    var old = document.getElementById(input.id);
    if (old) old.remove();
    (document.body || document.documentElement).appendChild(input);
    input.addEventListener('change', function() {
      var file = input.files && input.files[0];
      input.remove();
      if (!file) return;
      file.text().then(function(text) {
        var p = TMP.toHeap(text);
        if (!p) return;
        _tm_progress_chosen(id, p, lengthBytesUTF8(text));
        _free(p);
      }, function(e) {
        var p = TMP.toHeap('');
        console.warn('Tallymora: cannot read ' + file.name + ': ' + TMP.reasonOf(e));
        _tm_progress_chosen(id, p, 0);
        _free(p);
      });
    });
    input.click();
  },
});
