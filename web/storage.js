// The preferences' folder (SDL's preference path, under /libsdl) kept in the browser's
// IndexedDB. It is read into the in-memory file system before main starts, and each time the
// game flushes the folder it is written back whole, in one transaction: after a closed tab the
// stored folder is the one of some flush, never a mix of two.
var fornoStorage = (function () {
  var root = '/libsdl';
  var db = null;
  var writing = false;
  var again = false;

  function files(dir, out) {
    FS.readdir(dir).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) files(path, out);
      else out[path] = FS.readFile(path);
    });
    return out;
  }

  function load(done) {
    FS.mkdirTree(root);
    var request;
    try {
      request = indexedDB.open('forno', 1);
    } catch (e) {
      console.warn('forno: no persistent storage (' + e + '); progress lasts this visit only');
      return done();
    }
    request.onupgradeneeded = function () { request.result.createObjectStore('files'); };
    request.onerror = function () {
      console.warn('forno: no persistent storage (' + request.error + '); progress lasts this visit only');
      done();
    };
    request.onsuccess = function () {
      db = request.result;
      var store = db.transaction('files', 'readonly').objectStore('files');
      var keys = store.getAllKeys();
      var values = store.getAll();
      values.onsuccess = function () {
        keys.result.forEach(function (path, i) {
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, values.result[i]);
        });
        done();
      };
      values.onerror = function () { done(); };
    };
  }

  // Writes the folder as it is now; a flush while a write is under way is written after it.
  function save() {
    if (!db) return;
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    var snapshot = files(root, {});
    var transaction = db.transaction('files', 'readwrite');
    var store = transaction.objectStore('files');
    store.clear();
    Object.keys(snapshot).forEach(function (path) { store.put(snapshot[path], path); });
    var ended = false;
    transaction.oncomplete = transaction.onerror = transaction.onabort = function () {
      if (ended) return;  // an error is followed by an abort
      ended = true;
      if (transaction.error) console.warn('forno: the save could not be stored (' + transaction.error + ')');
      writing = false;
      if (again) {
        again = false;
        save();
      }
    };
  }

  return {load: load, save: save};
})();

Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  addRunDependency('forno-storage');
  fornoStorage.load(function () { removeRunDependency('forno-storage'); });
}]);
