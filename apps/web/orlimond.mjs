// The game as a JavaScript object over the web module: one game at a time, driven by calls.
// A store (optional) makes the player's files durable: after every call that changed files, the
// call's promise resolves only once the store has kept them.

const encoder = new TextEncoder();

// The dictionary in pieces ("Eng/a.dat", "irreg.dat" …, as manifest.json names them with their
// sizes): a piece is fetched the first time a look-up needs it and kept in the module's file
// system. source(name) resolves to a file's bytes, locate(name) gives its URL (or path); names
// are relative to the dictionary folder.
export class DictionaryPieces {
  constructor(manifest, source, locate = (name) => name) {
    this.sizes = new Map(Object.entries(manifest.files));
    this.source = source;
    this.locate = locate;
    this.recordings = null;
    this.pictures = null;
    this.held = new Map();
    this.fetched = [];
  }

  // The pieces served beside the page: base is the URL of the dictionary folder.
  static async fromUrl(base, fetchBytes = fetch) {
    const folder = new URL(base.endsWith('/') ? base : base + '/', globalThis.location?.href);
    const get = async (name) => {
      const response = await fetchBytes(new URL(name.split('/').map(encodeURIComponent).join('/'), folder));
      if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
      return new Uint8Array(await response.arrayBuffer());
    };
    const locate = (name) => new URL(name.split('/').map(encodeURIComponent).join('/'), folder).href;
    return new DictionaryPieces(JSON.parse(new TextDecoder().decode(await get('manifest.json'))), get, locate);
  }

  // The URL of the recording of an entry's sound field ("name.wav|transcription"): the first of
  // name.am, name and name.br recorded (letter case ignored), or null. The list of recordings
  // (sounds/index.json) is fetched the first time.
  async soundUrl(soundField) {
    const wav = soundField.toLowerCase().indexOf('.wav');
    if (wav < 0) return null;
    const base = soundField.slice(0, wav).replace(/\.am$/i, '').replace(/\.br$/i, '');
    if (!base || /[/\\]/.test(base)) return null;
    this.recordings ??= this.source('sounds/index.json').then((bytes) => {
      const names = JSON.parse(new TextDecoder().decode(bytes));
      return new Map(names.map((name) => [name.toLowerCase(), name]));
    }).catch((error) => {
      this.recordings = null;
      throw error;
    });
    const recordings = await this.recordings;
    for (const suffix of ['.am', '', '.br']) {
      const name = recordings.get((base + suffix).toLowerCase());
      if (name) return this.locate(`sounds/${name}.opus`);
    }
    return null;
  }

  // The URL of an entry's picture ("key.png"), or null when it names none or no such picture
  // exists (letter case ignored). The list of pictures (pictures/index.json) is fetched once.
  async pictureUrl(pictureFile) {
    const name = pictureFile.trim();
    if (!name || name === '-' || name.toLowerCase() === '<none>' || /[/\\]/.test(name)) return null;
    this.pictures ??= this.source('pictures/index.json').then((bytes) => {
      const names = JSON.parse(new TextDecoder().decode(bytes));
      return new Map(names.map((picture) => [picture.toLowerCase(), picture]));
    }).catch((error) => {
      this.pictures = null;
      throw error;
    });
    const found = (await this.pictures).get(name.toLowerCase());
    return found ? this.locate(`pictures/${found}`) : null;
  }

  // Puts the files the core named ("Dictionary/Eng/a.dat" under root) into FS as far as they
  // are pieces; resolves to how many were fetched for it.
  async bring(FS, root, files) {
    let fetched = 0;
    await Promise.all(files.map(async (file) => {
      if (!file.startsWith('Dictionary/')) return;
      const name = file.slice('Dictionary/'.length);
      if (!this.sizes.has(name)) return;
      if (!this.held.has(name)) {
        ++fetched;
        this.fetched.push(name);
        const arriving = this.source(name).then((bytes) => {
          const at = `${root}/${file}`;
          FS.mkdirTree(at.slice(0, at.lastIndexOf('/')));
          FS.writeFile(at, bytes);
        });
        // A failed fetch is tried again by the next look-up.
        this.held.set(name, arriving.catch((error) => {
          this.held.delete(name);
          throw error;
        }));
      }
      await this.held.get(name);
    }));
    return fetched;
  }
}

export class Orlimond {
  // core: the module made by createOrlimondCore; root: where the game folder "Orlimond" is in
  // the module's file system; store: { keep(changes) } with changes [{ path, bytes | null }].
  constructor(core, root, store = null) {
    this.core = core;
    this.root = root;
    this.store = store;
    core.ccall('orlimond_use_root', null, ['string'], [root]);
  }

  call(name, types = [], args = []) {
    return this.core.ccall(`orlimond_${name}`, 'string', types, args);
  }

  json(name, types, args) {
    return JSON.parse(this.call(name, types, args));
  }

  // Hands the files changed since the last call to the store and waits until it has kept them.
  async keep() {
    const paths = JSON.parse(this.call('changed_files'));
    if (!this.store || paths.length === 0) return;
    const { FS } = this.core;
    const changes = paths.map((path) => ({
      path,
      bytes: FS.analyzePath(path).exists ? FS.readFile(path) : null,
    }));
    await this.store.keep(changes);
  }

  // A new game, the quick save's, or (continuing) the automatic save's: { state, notices };
  // state null when no game could be made. keepAutomatically: every turn writes the automatic
  // save, which the next start can continue.
  async open({ quickSave = false, continuing = false, keepAutomatically = false } = {}) {
    const begin = continuing ? 2 : quickSave ? 1 : 0;
    const opened = this.json('open', ['string', 'number', 'number'], [this.root, begin, keepAutomatically ? 1 : 0]);
    await this.keep();
    return opened;
  }

  // Whether the automatic save holds a game to continue.
  canContinue() {
    return this.core.ccall('orlimond_can_continue', 'number', [], []) !== 0;
  }

  // Turns played since the game was last saved to a slot, loaded or opened.
  turnsSinceSave() {
    return this.core._orlimond_turns_since_save();
  }

  // One line of input as raw UTF-8 bytes (with or without its LF), answered with the state
  // line as the terminal game's tool mode prints it. Files changed stay to be kept.
  lineBytes(bytes) {
    const { core } = this;
    const at = core._malloc(bytes.length + 1);
    try {
      core.HEAPU8.set(bytes, at);
      return core.UTF8ToString(core._orlimond_line(at, bytes.length));
    } finally {
      core._free(at);
    }
  }

  // A click on the inventory picture: the state line after it (files changed stay to be kept).
  inventoryClick() {
    return this.core.UTF8ToString(this.core._orlimond_inventory_click());
  }

  // What the last line was told (a cut line), or ''.
  notice() {
    return this.call('notice');
  }

  won() {
    return this.core._orlimond_won() !== 0;
  }

  // A typed line: the state after it (as a parsed object). "/undo" takes the last turn back.
  async run(text) {
    const state = JSON.parse(this.lineBytes(encoder.encode(text)));
    await this.keep();
    return state;
  }

  async undo() {
    return this.kept('undo');
  }

  // A call that may write the player's files: its answer once they are kept.
  async kept(name, types, args) {
    const answer = this.json(name, types, args);
    await this.keep();
    return answer;
  }

  slots() {
    return this.json('slots');
  }

  async saveSlot(slot) {
    return this.kept('save_slot', ['number'], [slot]);
  }

  async loadSlot(slot) {
    return this.kept('load_slot', ['number'], [slot]);
  }

  async quickSave() {
    return this.kept('quick_save');
  }

  map() {
    return this.json('map');
  }

  async setNote(room, note) {
    return this.kept('set_note', ['number', 'string'], [room, note]);
  }

  // Opening the tips stores the number shown.
  async tips() {
    return this.kept('tips');
  }

  // Whether the tips open when a game starts (after tips() opened them): { ok }.
  async showTipsAtStart(show) {
    return this.kept('tips_show_at_start', ['number'], [show ? 1 : 0]);
  }

  help() {
    return this.json('help');
  }

  // language 'en' or 'cz': the same JSON as orlimond-text --lookup, as text. A word of the game's
  // text comes with the line it stands in (line): its sense there comes first, as with --sentence.
  // The word found enters the review list unless keep is false (a tool's look-up only reads).
  lookupText(language, word, line = null, { keep = true } = {}) {
    return this.call('lookup', ['number', 'string', 'number', 'string', 'number'],
      [language === 'cz' ? 1 : 0, word, line === null ? 0 : 1, line ?? '', keep ? 1 : 0]);
  }

  lookup(language, word, line = null) {
    return JSON.parse(this.lookupText(language, word, line));
  }

  // The dictionary pieces look-ups fetch from (see lookupFetching).
  useDictionary(pieces) {
    this.dictionary = pieces;
  }

  // lookup, once the pieces it reads are in the module's file system.
  async lookupFetching(language, word, line = null) {
    await this.bringPieces(language === 'cz' ? 1 : 0, word);
    const found = this.lookup(language, word, line);
    // The word found entered the review list.
    await this.keep();
    return found;
  }

  // The core names the pieces a search reads; the irregular forms, once there, can name the
  // letter file of a further base form.
  async bringPieces(czech, word) {
    for (;;) {
      const files = JSON.parse(this.call('lookup_files', ['number', 'string'], [czech, word]));
      if ((await this.dictionary.bring(this.core.FS, this.root, files)) === 0) break;
    }
  }

  // Brings the pieces a line's Czech hint may read: each word's English and Czech letter files.
  // Words of one or two letters never get a hint. Without a dictionary, nothing.
  async prepareLine(text) {
    if (!this.dictionary) return;
    const words = new Set(text.toLowerCase().split(/[^\p{L}]+/u).filter((word) => word.length > 2));
    await Promise.all([...words].flatMap((word) => [this.bringPieces(0, word), this.bringPieces(1, word)]));
  }

  lesson() {
    return this.json('lesson');
  }

  // Adds an entry as lookup gave it ([headword, grammarNote, translation, definition,
  // pictureFile, soundField]) to the lesson: { ok, problem }.
  async lessonAdd(language, entry) {
    return this.kept('lesson_add', ['number', 'string', 'string', 'string', 'string', 'string', 'string'],
      [language === 'cz' ? 1 : 0, ...entry]);
  }

  // A sound field's transcription ("key.br.wav|ki:") in IPA symbols ("kiː"); '' when none.
  transcription(soundField) {
    const bar = soundField.indexOf('|');
    return bar < 0 ? '' : this.call('transcription', ['string'], [soundField.slice(bar + 1)]);
  }

  // A review of the words due today: { done, remaining, reviewed, due, words, problem } and,
  // while not done, the card: direction ('english' or 'czech' shown first), english, czech,
  // transcription (IPA), sentence, picture, recording and the four grades' intervals.
  async reviewStart() {
    return this.kept('review_start');
  }

  // Grades the card, 1 Again … 4 Easy; the review list is kept: the review after it.
  async reviewGrade(grade) {
    return this.kept('review_grade', ['number'], [grade]);
  }

  // Whether a typed answer matches the card's English word (accents, articles and case aside).
  reviewCheck(typed) {
    return this.core.ccall('orlimond_review_check', 'number', ['string'], [typed]) !== 0;
  }

  // How many words have a card due today.
  reviewDue() {
    return this.core._orlimond_review_due();
  }

  // { met, lookedUp, inReview, known, due, perDay: [[date, count] …], problem }.
  progress() {
    return this.json('progress');
  }

  // The story text and the victory text with a victory code drawn from seed, in the game's markup.
  screenTexts(seed = Date.now() >>> 0) {
    return this.json('screen_texts', ['number'], [seed]);
  }
}
