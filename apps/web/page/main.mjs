// The web game: loads the core and the game folder, then runs the screens (title, story, game,
// victory) and the windows over them.

import createOrlimondCore from '../orlimond-core.mjs';
import { BrowserStore } from '../browser-store.mjs';
import { DictionaryPieces, Orlimond } from '../orlimond.mjs';
import { Keeper } from './keeper.mjs';
import { GameScreen } from './game-screen.mjs';
import { pictureFile } from './game-view.mjs';
import { render } from './markup.mjs';
import { watchWords } from './words.mjs';
import { DictionaryWindow } from './dictionary-window.mjs';
import { MapWindow } from './map-window.mjs';
import { ReviewWindow } from './review-window.mjs';
import { AboutWindow, SlotsWindow, TipsWindow } from './windows.mjs';

const root = '/game';
const here = new URL('..', import.meta.url);
const gameUrl = new URL('game/', here);
const $ = (id) => document.getElementById(id);

async function fetchBytes(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

// The game folder's files (as game/manifest.json lists them) in the module's file system.
async function bringGameFolder(FS) {
  const manifest = JSON.parse(new TextDecoder().decode(await fetchBytes(new URL('manifest.json', gameUrl))));
  await Promise.all(manifest.files.map(async (name) => {
    const bytes = await fetchBytes(new URL(name, gameUrl));
    const at = `${root}/${name}`;
    FS.mkdirTree(at.slice(0, at.lastIndexOf('/')));
    FS.writeFile(at, bytes);
  }));
  // The lesson is written where the external dictionary program keeps its lessons.
  FS.mkdirTree(`${root}/Lexora/Lessons`);
}

// The browser's store, or null (and a word for the player) when this browser keeps nothing.
async function openStore() {
  try {
    return await BrowserStore.open(indexedDB);
  } catch {
    return null;
  }
}

class App {
  constructor(core, store) {
    this.core = core;
    this.store = store;
    this.game = new Orlimond(core, root, store);
    this.keeper = new Keeper(this.game);
    let pieces = null;
    // The dictionary's list of pieces, fetched by the first look-up (again if that failed).
    const dictionary = () => (pieces ??= DictionaryPieces.fromUrl(new URL('dictionary/', here).href).catch((error) => {
      pieces = null;
      throw error;
    }));
    this.dictionary = dictionary;
    this.windows = {
      dictionary: new DictionaryWindow($('dictionary-window'), this.game, dictionary),
      map: new MapWindow($('map-window'), this.game, (picture) => new URL(pictureFile(picture), gameUrl).href),
      slots: new SlotsWindow($('slots-window'), this.game, core.FS, store, (state) => this.screen.loaded(state)),
      tips: new TipsWindow($('tips-window'), this.game),
      about: new AboutWindow($('about-window'), this.game),
      review: new ReviewWindow($('review-window'), this.game, dictionary),
    };
    this.screen = new GameScreen(this, gameUrl);
    watchWords(document.body, (word, language, line) => this.lookUp(word, language, line));
    this.wire();
  }

  // A word of the game's text comes with the line it stands in.
  lookUp(word, language = 'en', line = null) {
    return this.windows.dictionary.open(word, language, line);
  }

  show(id) {
    for (const screen of document.querySelectorAll('.screen')) screen.hidden = screen.id !== id;
    document.body.dataset.screen = id;
    const first = $(id).querySelector('[autofocus], #command, button:not([hidden])');
    first?.focus();
  }

  title() {
    if (location.hash) history.replaceState(null, '', location.pathname + location.search);
    document.querySelector('[data-action="continue"]').hidden = !this.keeper.has();
    this.show('title-screen');
  }

  story() {
    $('story-text').replaceChildren(render(this.game.screenTexts().story));
    this.show('story-screen');
  }

  victory() {
    $('victory-text').replaceChildren(render(this.game.screenTexts().victory));
    this.show('victory-screen');
  }

  // The game screen with the kept game (fresh: a new one), then the window asked for.
  async play({ fresh = false, window = null } = {}) {
    const opened = fresh ? await this.keeper.fresh() : await this.keeper.resume();
    if (!opened.state) {
      document.body.textContent = `The game could not be opened: ${opened.notices.join(' ') || opened.critical || 'unknown problem'}`;
      return;
    }
    if (location.hash !== '#play') history.replaceState(null, '', '#play');
    this.screen.start(opened.state, opened.notices);
    this.show('game-screen');
    if (window === 'load') this.windows.slots.open('load');
    if (window === 'tips') this.windows.tips.open({ atStart: true });
  }

  confirm(dialog) {
    return new Promise((resolve) => {
      const answer = (event) => {
        const action = event.target.closest('button[data-action]')?.dataset.action;
        if (!action) return;
        dialog.removeEventListener('click', answer);
        dialog.close();
        resolve(action === 'yes');
      };
      dialog.addEventListener('click', answer);
      dialog.addEventListener('close', () => resolve(false), { once: true });
      dialog.showModal();
    });
  }

  async menu(action) {
    $('menu-window').close();
    switch (action) {
      case 'save': case 'load': return this.windows.slots.open(action);
      case 'map': return this.windows.map.open();
      case 'dictionary': return this.windows.dictionary.open();
      case 'review': return this.windows.review.open();
      case 'about': return this.windows.about.open();
      case 'tips': return this.windows.tips.open();
      case 'new-game':
        if (await this.confirm($('new-window'))) this.story();
        return;
      case 'quit':
        if (await this.confirm($('quit-window'))) this.title();
        return;
      default:
    }
  }

  wire() {
    document.querySelector('.title-menu').addEventListener('click', (event) => {
      const action = event.target.closest('button')?.dataset.action;
      if (action === 'continue') this.play();
      else if (action === 'new') this.story();
      else if (action === 'load') this.play({ window: 'load' });
      else if (action === 'about') this.windows.about.open();
    });
    $('story-screen').querySelector('[data-action="start"]').addEventListener('click', () => this.play({ fresh: true, window: 'tips' }));
    $('story-screen').querySelector('[data-action="back"]').addEventListener('click', () => this.title());
    for (const exit of $('victory-screen').querySelectorAll('[data-action="exit"]')) exit.addEventListener('click', () => this.title());
    $('menu-window').addEventListener('click', (event) => {
      const action = event.target.closest('button[data-action]')?.dataset.action;
      if (action) this.menu(action);
    });
    // A click on a dialog's backdrop closes it, as Esc does.
    for (const dialog of document.querySelectorAll('dialog')) {
      dialog.addEventListener('click', (event) => {
        if (event.target === dialog) dialog.close();
      });
      dialog.addEventListener('close', () => {
        if (document.body.dataset.screen !== 'game-screen' || document.querySelector('dialog[open]')) return;
        // A look-up or a review changes the words due.
        this.screen.showDue();
        this.screen.focus();
      });
    }
    window.addEventListener('hashchange', () => {
      if (location.hash === '#play' && document.body.dataset.screen !== 'game-screen') this.play();
    });
  }
}

async function main() {
  const [core, store] = await Promise.all([createOrlimondCore(), openStore()]);
  await bringGameFolder(core.FS);
  if (store) await store.restore(core.FS);
  const app = new App(core, store);
  $('loading').hidden = true;
  if (!store) app.screen.notify('This browser keeps nothing between visits here: save to a slot and download it to keep your game.');
  if (location.hash === '#play') await app.play();
  else app.title();
  globalThis.orlimondApp = app;
  document.body.dataset.ready = 'true';
  requestAnimationFrame(() => performance.mark('orlimond-first-screen'));
}

main().catch((error) => {
  $('loading').textContent = `Orlimond could not start: ${error.message}`;
  throw error;
});
