// The player's files in the browser's IndexedDB: one record per file, keyed by its path in the
// module's file system. Every change is written through, and keep() resolves only when the
// transaction has committed, so a save reported as made survives a reload or a closed tab.

const storeName = 'files';

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

export class BrowserStore {
  // indexedDB: the browser's factory (or a stand-in for tests).
  static async open(indexedDB, name = 'orlimond') {
    const opening = indexedDB.open(name, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore(storeName);
    return new BrowserStore(await request(opening));
  }

  constructor(db) {
    this.db = db;
  }

  // Writes and removals of one call in one transaction; resolves once it has committed.
  keep(changes) {
    return new Promise((resolve, reject) => {
      const transaction = this.db.transaction(storeName, 'readwrite', { durability: 'strict' });
      const files = transaction.objectStore(storeName);
      for (const { path, bytes } of changes) {
        if (bytes) files.put(bytes.slice(), path);
        else files.delete(path);
      }
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error ?? new Error('the store refused the files'));
    });
  }

  // Every kept file: [[path, bytes] …].
  async files() {
    const transaction = this.db.transaction(storeName, 'readonly');
    const files = transaction.objectStore(storeName);
    const [paths, contents] = await Promise.all([request(files.getAllKeys()), request(files.getAll())]);
    return paths.map((path, i) => [path, new Uint8Array(contents[i])]);
  }

  // Puts the kept files into the module's file system, as they were last written.
  async restore(FS) {
    for (const [path, bytes] of await this.files()) {
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')) || '/');
      FS.writeFile(path, bytes);
    }
  }

  // One file's bytes (a save to download), or null.
  async file(path) {
    const transaction = this.db.transaction(storeName, 'readonly');
    const bytes = await request(transaction.objectStore(storeName).get(path));
    return bytes ? new Uint8Array(bytes) : null;
  }

  close() {
    this.db.close();
  }
}
