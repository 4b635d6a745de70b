// The game screen: the command line with its history, the turn run and shown, undo, the
// buttons and keys that open the windows, reading aloud, and the game kept after every turn.

import { GameView } from './game-view.mjs';
import { plainText } from './markup.mjs';
import { Reader } from './speech.mjs';

const encoder = new TextEncoder();
const historyLimit = 50;
const victoryDelayMs = 2000;

// The lines typed before, newest last; Up and Down walk through them.
export class CommandHistory {
  constructor(limit = historyLimit) {
    this.lines = [];
    this.limit = limit;
    this.at = 0;
  }

  add(line) {
    if (line.trim() && this.lines.at(-1) !== line) this.lines.push(line);
    if (this.lines.length > this.limit) this.lines.shift();
    this.at = this.lines.length;
  }

  // The line one step back (older) or on (newer); past the newest, ''.
  step(back) {
    this.at = Math.max(0, Math.min(this.lines.length, this.at + (back ? -1 : 1)));
    return this.lines[this.at] ?? '';
  }
}

export class GameScreen {
  constructor(app, gameUrl) {
    this.app = app;
    this.game = app.game;
    const $ = (id) => document.getElementById(id);
    this.command = $('command');
    this.notice = $('notice');
    this.view = new GameView({
      picture: $('room-picture'), roomName: $('room-heading'), description: $('description'), roomNews: $('room-news'), transcript: $('transcript'), score: $('score'),
    }, gameUrl);
    this.history = new CommandHistory();
    this.reader = new Reader();
    this.busy = Promise.resolve();
    this.keeping = Promise.resolve();
    this.state = null;
    this.spokenRoom = null;
    this.wire($('game-screen'));
  }

  wire(screen) {
    screen.querySelector('#command-form').addEventListener('submit', (event) => {
      event.preventDefault();
      const line = this.command.value;
      this.command.value = '';
      this.history.add(line);
      this.run(line);
    });
    this.command.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        this.command.value = this.history.step(event.key === 'ArrowUp');
      } else if (event.key.toLowerCase() === 'z' && (event.ctrlKey || event.metaKey) && !event.shiftKey) {
        event.preventDefault();
        this.undo();
      }
    });
    screen.addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (!button) return;
      if (button.dataset.line) this.run(button.dataset.line);
      else if (button.dataset.action) this.act(button.dataset.action);
    });
    document.addEventListener('keydown', (event) => this.key(event));
    // The on-screen keyboard takes part of a phone's screen: keep the command line in sight.
    window.visualViewport?.addEventListener('resize', () => {
      if (document.activeElement === this.command) this.command.scrollIntoView({ block: 'nearest' });
    });
  }

  onScreen() {
    return document.body.dataset.screen === 'game-screen' && !document.querySelector('dialog[open]');
  }

  key(event) {
    if (!this.onScreen()) return;
    const actions = { F1: 'menu', F2: 'speak', F3: 'dictionary', F4: 'tips', F5: 'map', F6: 'review', F9: 'save', F10: 'load', Escape: 'quit' };
    const action = actions[event.key];
    if (!action || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    this.act(action, { slow: event.shiftKey });
  }

  act(action, { slow = false } = {}) {
    const { windows } = this.app;
    switch (action) {
      case 'menu': return this.openMenu();
      case 'inventory': return this.turn(() => ({ line: this.game.inventoryClick(), notice: '' }));
      case 'map': return windows.map.open();
      case 'save': case 'load': return windows.slots.open(action);
      case 'dictionary': return windows.dictionary.open(window.getSelection()?.toString().trim().split(/\s+/)[0] ?? '');
      case 'tips': return windows.tips.open();
      case 'review': return windows.review.open();
      case 'speak': return this.speak(slow);
      case 'undo': return this.undo();
      case 'quit': return this.app.menu('quit');
      default:
    }
  }

  openMenu() {
    const menu = document.getElementById('menu-window');
    menu.showModal();
    menu.querySelector('button').focus();
  }

  focus() {
    // A phone's keyboard would cover the screen after every button: only where keys are.
    if (matchMedia('(pointer: fine)').matches || document.activeElement === document.body) this.command.focus({ preventScroll: true });
  }

  notify(text) {
    this.notice.textContent = text;
    this.notice.hidden = !text;
  }

  // A game opened or loaded: shown as a whole.
  start(state, notices = []) {
    this.view.history = null;
    this.show(state);
    this.notify(notices.join(' '));
    this.showDue();
  }

  // The count of looked-up words due for review today, in the game's bar.
  showDue() {
    const due = this.game.reviewDue();
    const button = document.getElementById('due-words');
    button.textContent = `Words to review: ${due}`;
    button.hidden = due === 0;
  }

  loaded(state) {
    this.start(state);
    this.keep(state);
  }

  show(state) {
    this.state = state;
    this.view.show(state);
    document.body.dataset.turns = state.turns;
  }

  // One line typed: the reply shown at once, the game kept after it; the windows it asked for.
  run(line) {
    return this.turn(async () => {
      try {
        this.game.useDictionary(await this.app.dictionary());
        await this.game.prepareLine(line);
      } catch {
        // Without the dictionary the turn is played without its Czech hint.
      }
      return { line: this.game.lineBytes(encoder.encode(line)), notice: this.game.notice() };
    });
  }

  // A turn played by play() ({ line: the state line it gives, notice }), after the turns before it.
  turn(play) {
    this.busy = this.busy.then(async () => {
      const played = await play();
      const state = JSON.parse(played.line);
      if (state.critical) return this.notify(state.critical);
      this.notify(played.notice);
      const moved = state.room !== this.state?.room;
      this.show(state);
      this.bringIntoSight(moved);
      document.body.dataset.lines = Number(document.body.dataset.lines ?? 0) + 1;
      this.keep(state);
      this.focus();
      this.openWindows(state.windows);
    }).catch((error) => this.notify(`That command could not be run: ${error.message}`));
    return this.busy;
  }

  // Where the page scrolls as a whole (a phone): a new room from its top, else the reply under
  // the command line.
  bringIntoSight(moved) {
    if (document.scrollingElement.scrollHeight <= innerHeight) return;
    if (moved) window.scrollTo({ top: 0 });
    else this.command.scrollIntoView({ block: 'start' });
  }

  // Keeps the game; the turns kept so far are marked on the page for tools and tests.
  keep(state) {
    this.keeping = this.keeping.then(async () => {
      await this.app.keeper.keep();
      document.body.dataset.turnsKept = state.turns;
    }).catch((error) => this.notify(`Your game could not be kept in this browser: ${error.message}. Save it to a slot and download it.`));
  }

  openWindows(windows) {
    for (const name of windows) {
      if (name === 'victory') setTimeout(() => this.app.victory(), victoryDelayMs);
      else if (name === 'menu') this.openMenu();
      else this.act(name);
    }
  }

  async undo() {
    await this.busy;
    const undone = await this.game.undo();
    if (!undone.undone) return this.notify('There is no turn to take back.');
    this.notify('');
    this.view.history = null;
    this.show(undone.state);
    this.keep(undone.state);
    this.notify('The last turn is taken back.');
  }

  // The room when it is new to the reader, else the latest reply; again stops.
  speak(slow) {
    if (!this.reader.available) return this.notify('This browser cannot read aloud.');
    if (this.reader.speaking && !slow) return this.reader.stop();
    const room = this.state?.room;
    const text = this.spokenRoom === room ? this.view.latestReply() : this.state?.description ?? '';
    this.spokenRoom = room;
    this.reader.say(plainText(text, { description: text === this.state?.description }), { slow });
  }
}
