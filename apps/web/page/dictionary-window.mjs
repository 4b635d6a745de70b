// The dictionary window: English or Czech-English search, the entry with its transcription,
// recording, picture and Czech translation, the meanings one by one, and the lesson.

import { Reader } from './speech.mjs';

const noMatch = (entry) => !entry || !entry[0];

// The English word of an entry: its headword, or in Czech-English the first translation.
export function englishWordOf(entry, language) {
  return (language === 'cz' ? entry[2].split(/[,;]/)[0] : entry[0]).trim();
}

export class DictionaryWindow {
  // game: an Orlimond; pieces(): resolves to the DictionaryPieces its look-ups fetch from;
  // reader speaks the words that have no recording.
  constructor(dialog, game, pieces, reader = new Reader()) {
    this.dialog = dialog;
    this.reader = reader;
    this.game = game;
    this.pieces = pieces;
    this.found = null;
    this.language = 'en';
    this.at = 0;
    this.audio = null;
    this.$ = (id) => dialog.querySelector(`#${id}`);
    this.form = this.$('dictionary-form');
    this.word = this.$('dictionary-word');
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.search(this.form.elements.language.value, this.word.value);
    });
    dialog.addEventListener('click', (event) => {
      const action = event.target.closest('button[data-action]')?.dataset.action;
      if (action === 'hear') this.hear();
      else if (action === 'add-lesson') this.addToLesson();
      else if (action === 'show-lesson') this.showLesson();
      else if (action === 'close') dialog.close();
    });
    this.$('entry-pages').addEventListener('click', (event) => {
      const page = event.target.closest('button[data-page]');
      if (page) this.showEntry(Number(page.dataset.page));
    });
  }

  // Opens the window, looking the word up when one is given; a word of the game's text comes with
  // the line it stands in.
  async open(word = '', language = 'en', line = null) {
    if (!this.dialog.open) this.dialog.showModal();
    this.$('lesson').hidden = true;
    if (word) {
      this.word.value = word;
      this.form.elements.language.value = language;
      await this.search(language, word, line);
    } else {
      this.word.focus();
    }
  }

  problem(text) {
    this.$('dictionary-problem').textContent = text;
  }

  async search(language, word, line = null) {
    this.problem('');
    const text = word.trim();
    if (!text) return;
    this.dialog.dataset.state = 'searching';
    try {
      this.language = language;
      this.game.useDictionary(await this.pieces());
      this.found = await this.game.lookupFetching(language, text, line);
    } catch (error) {
      this.found = null;
      this.problem(`The dictionary could not be reached (${error.message}). Try again.`);
    }
    this.showEntry(0);
    this.dialog.dataset.state = 'shown';
  }

  entries() {
    return (this.found?.entries ?? []).filter((entry) => !noMatch(entry));
  }

  showEntry(at) {
    const entries = this.entries();
    this.at = at;
    const entry = entries[at];
    const [headword, grammar, translation, definition, picture, sound] = entry ?? ['', '', '', '', '', ''];
    this.$('entry-headword').textContent = entry ? headword : this.found ? 'No such word in the dictionary.' : '';
    this.$('entry-grammar').textContent = grammar;
    const transcription = this.game.transcription(sound);
    this.$('entry-transcription').textContent = transcription ? `/${transcription}/` : '';
    this.$('entry-translation').textContent = translation ? `Czech: ${translation}` : '';
    this.$('entry-definition').textContent = definition;
    this.$('entry-hear').hidden = !entry;
    this.dialog.querySelector('[data-action="add-lesson"]').disabled = !entry;
    const pages = this.$('entry-pages');
    pages.replaceChildren(...(entries.length > 1 ? entries.map((_, i) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.page = i;
      button.textContent = String(i + 1);
      button.setAttribute('aria-pressed', String(i === at));
      button.setAttribute('aria-label', `Meaning ${i + 1} of ${entries.length}`);
      return button;
    }) : []));
    this.showPicture(picture);
  }

  async showPicture(file) {
    const img = this.$('entry-picture');
    img.hidden = true;
    const shown = this.at;
    const url = file ? await this.pieces().then((pieces) => pieces.pictureUrl(file)).catch(() => null) : null;
    if (url && shown === this.at) {
      img.src = url;
      img.alt = `Picture: ${this.entries()[this.at]?.[0] ?? ''}`;
      img.hidden = false;
    }
  }

  async hear() {
    const entry = this.entries()[this.at];
    if (!entry) return;
    try {
      const url = await (await this.pieces()).soundUrl(entry[5]);
      if (!url) return this.speak(englishWordOf(entry, this.language));
      this.audio?.pause();
      this.audio = new Audio(url);
      await this.audio.play();
    } catch (error) {
      this.problem(`The recording could not be played (${error.message}).`);
    }
  }

  // A word without a recording is spoken by the browser, in a British voice where it has one.
  speak(word) {
    if (!this.reader.say(word)) this.problem('There is no recording of this word, and this browser cannot speak it.');
  }

  async addToLesson() {
    const entry = this.entries()[this.at];
    if (!entry) return;
    const added = await this.game.lessonAdd(this.language, entry);
    this.problem(added.ok ? `"${entry[0]}" is in your lesson now.` : added.problem);
    if (!this.$('lesson').hidden) this.showLesson();
  }

  showLesson() {
    const list = this.game.lesson();
    this.$('lesson-list').replaceChildren(...list.map(([english, , , czech]) => {
      const item = document.createElement('li');
      item.textContent = czech ? `${english} – ${czech}` : english;
      return item;
    }));
    if (list.length === 0) this.$('lesson-list').textContent = 'Nothing yet: "Add to Lesson" puts the word shown here.';
    this.$('lesson').hidden = false;
  }
}
