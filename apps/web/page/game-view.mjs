// The game screen's view of a state: the room's picture and description, the score and the
// transcript, newest turn first. A new turn is added to the transcript (a live region) as one
// entry, so a screen reader reads the new reply and not the whole page again.

import { plainText, render } from './markup.mjs';

const historySize = 20;

// The picture file of a state's picture choice, relative to the game folder.
export function pictureFile({ bank, index }) {
  const two = (n) => String(n).padStart(2, '0');
  if (bank === 'dark') return 'Orlimond/gfx/dark.svg';
  if (bank === 'alt') return `Orlimond/gfx/alt/alt${two(index)}.svg`;
  return `Orlimond/gfx/rooms/room${two(Math.max(index, 1))}.svg`;
}

const sameEntry = (a, b) => a[0] === b[0] && a[1] === b[1];
const blank = ([echo, reply]) => !echo && !reply.trim();

// Whether next is previous with one turn added in front.
export function isOneTurnOn(previous, next) {
  if (!previous || blank(next[0])) return false;
  return next.slice(1).every((entry, i) => sameEntry(entry, previous[i]));
}

export class GameView {
  constructor({ picture, roomName, description, roomNews, transcript, score }, gameUrl) {
    this.picture = picture;
    this.roomName = roomName;
    this.roomNews = roomNews;
    this.description = description;
    this.transcript = transcript;
    this.score = score;
    this.gameUrl = gameUrl;
    this.history = null;
    this.shownDescription = null;
  }

  entry([echo, reply]) {
    const article = document.createElement('article');
    article.className = 'turn';
    if (echo) {
      const said = document.createElement('p');
      said.className = 'echo';
      said.textContent = echo;
      article.append(said);
    }
    const answer = document.createElement('div');
    answer.className = 'reply';
    answer.append(render(reply));
    article.append(answer);
    return article;
  }

  show(state) {
    const src = new URL(pictureFile(state.picture), this.gameUrl).href;
    if (this.picture.src !== src) this.picture.src = src;
    if (state.description !== this.shownDescription) {
      this.description.replaceChildren(render(state.description, { description: true }));
      this.shownDescription = state.description;
    }
    // A screen reader hears a new room described after the reply.
    if (this.history && state.room !== this.room) this.roomNews.textContent = plainText(state.description, { description: true });
    this.room = state.room;
    this.roomName.textContent = state.roomName || 'Where I am';
    this.score.textContent = `Score ${state.score} · Turns ${state.turns}`;
    this.showHistory(state.history);
  }

  showHistory(history) {
    if (isOneTurnOn(this.history, history)) {
      this.transcript.prepend(this.entry(history[0]));
      while (this.transcript.children.length > historySize) this.transcript.lastElementChild.remove();
    } else {
      // Undo, a load or a new game: the whole transcript again, not read out.
      this.transcript.setAttribute('aria-live', 'off');
      this.transcript.replaceChildren(...history.filter((entry) => !blank(entry)).map((entry) => this.entry(entry)));
      requestAnimationFrame(() => this.transcript.setAttribute('aria-live', 'polite'));
    }
    this.history = history;
  }

  // The newest reply's markup, or ''.
  latestReply() {
    return this.history?.find((entry) => !blank(entry))?.[1] ?? '';
  }
}
