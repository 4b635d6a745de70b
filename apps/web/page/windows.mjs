// The smaller windows over the game: saving and loading the four slots (with download and
// upload of a save file), the tips of the day and the about pages.

import { render } from './markup.mjs';

const slotPath = (root, slot) => `${root}/Orlimond/saved/saved${slot}.sav`;

export class SlotsWindow {
  // onLoaded(state) is called after a slot was loaded.
  constructor(dialog, game, FS, store, onLoaded) {
    Object.assign(this, { dialog, game, FS, store, onLoaded });
    this.list = dialog.querySelector('#slot-list');
    this.problem = dialog.querySelector('#slots-problem');
    this.upload = dialog.querySelector('#upload');
    dialog.addEventListener('click', (event) => {
      const action = event.target.closest('button[data-action]')?.dataset.action;
      if (action === 'act') this.act();
      else if (action === 'download') this.download();
      else if (action === 'close') dialog.close();
    });
    this.list.addEventListener('dblclick', (event) => {
      if (event.target.closest('label')) this.act();
    });
    this.upload.addEventListener('change', () => this.receive(this.upload.files[0]));
  }

  open(mode) {
    this.mode = mode;
    const saving = mode === 'save';
    this.dialog.querySelector('#slots-title').textContent = saving ? 'Save the Game' : 'Load a Saved Game';
    this.dialog.querySelector('#slots-label').textContent = saving ? 'Save as:' : 'Saved games available:';
    this.dialog.querySelector('[data-action="act"]').textContent = saving ? 'Save' : 'Load';
    this.problem.textContent = '';
    this.fill(1);
    this.dialog.showModal();
  }

  fill(chosen) {
    const slots = this.game.slots();
    this.list.replaceChildren(...slots.map((slot, i) => {
      const item = document.createElement('li');
      const label = document.createElement('label');
      const radio = Object.assign(document.createElement('input'), { type: 'radio', name: 'slot', value: i + 1 });
      radio.checked = i + 1 === chosen;
      label.append(radio, ` ${i + 1}. ${slot.empty ? 'empty' : slot.label}`);
      item.append(label);
      return item;
    }));
  }

  chosen() {
    return Number(this.list.querySelector('input:checked')?.value ?? 0);
  }

  async act() {
    const slot = this.chosen();
    if (!slot) return;
    if (this.mode === 'save') {
      const saved = await this.game.saveSlot(slot);
      if (!saved.ok) return void (this.problem.textContent = saved.problem || 'The game could not be saved.');
      this.dialog.close();
      return;
    }
    const loaded = await this.game.loadSlot(slot);
    if (!loaded.ok) return void (this.problem.textContent = loaded.problem);
    this.dialog.close();
    this.onLoaded(loaded.state);
  }

  download() {
    const slot = this.chosen();
    const path = slotPath(this.game.root, slot);
    if (!slot || !this.game.slots()[slot - 1].game || !this.FS.analyzePath(path).exists) {
      return void (this.problem.textContent = 'That slot holds no saved game to download.');
    }
    const blob = new Blob([this.FS.readFile(path)], { type: 'application/octet-stream' });
    const link = Object.assign(document.createElement('a'), { href: URL.createObjectURL(blob), download: `orlimond-saved${slot}.sav` });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    this.problem.textContent = `Slot ${slot} is downloaded as ${link.download}.`;
  }

  // A save file put into the chosen slot; one that is no saved game of this world is refused
  // and the slot keeps what it held.
  async receive(file) {
    const slot = this.chosen();
    this.upload.value = '';
    if (!file || !slot) return;
    const path = slotPath(this.game.root, slot);
    const before = this.FS.analyzePath(path).exists ? this.FS.readFile(path) : null;
    const bytes = new Uint8Array(await file.arrayBuffer());
    this.FS.writeFile(path, bytes);
    if (!this.game.slots()[slot - 1].game) {
      if (before) this.FS.writeFile(path, before);
      else this.FS.unlink(path);
      this.problem.textContent = `${file.name} is not a saved game of Orlimond; slot ${slot} is as it was.`;
      return;
    }
    try {
      await this.store?.keep([{ path, bytes }]);
    } catch (error) {
      this.problem.textContent = `${file.name} could not be kept in this browser (${error.message}).`;
      return;
    }
    this.fill(slot);
    this.problem.textContent = `${file.name} is in slot ${slot} now.`;
  }
}

export class TipsWindow {
  constructor(dialog, game) {
    Object.assign(this, { dialog, game });
    this.atStart = dialog.querySelector('#tips-at-start');
    this.atStart.addEventListener('change', () => game.showTipsAtStart(this.atStart.checked));
    dialog.addEventListener('click', (event) => {
      const action = event.target.closest('button[data-action]')?.dataset.action;
      if (action === 'previous') this.show(this.at - 1);
      else if (action === 'next') this.show(this.at + 1);
      else if (action === 'close') dialog.close();
    });
  }

  // atStart: only when the player keeps the tips shown at the start.
  async open({ atStart = false } = {}) {
    const tips = await this.game.tips();
    this.tips = tips.tips;
    if (this.tips.length === 0 || (atStart && !tips.show)) return;
    this.atStart.checked = tips.show;
    this.show(tips.number - 1);
    this.dialog.showModal();
  }

  show(at) {
    const count = this.tips.length;
    this.at = ((at % count) + count) % count;
    const [english, czech] = this.tips[this.at];
    this.dialog.querySelector('#tip-number').textContent = `Tip ${this.at + 1} of ${count}`;
    this.dialog.querySelector('#tip-english').replaceChildren(render(english));
    this.dialog.querySelector('#tip-czech').replaceChildren(render(czech));
  }
}

export class AboutWindow {
  constructor(dialog, game) {
    Object.assign(this, { dialog, game });
    this.tabs = dialog.querySelector('#about-tabs');
    this.page = dialog.querySelector('#about-page');
    this.tabs.addEventListener('click', (event) => {
      const tab = event.target.closest('[role="tab"]');
      if (tab) this.show(Number(tab.dataset.page));
    });
    this.tabs.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!step) return;
      const count = this.pages.length;
      this.show((this.at + step + count) % count);
      this.tabs.children[this.at].focus();
    });
    dialog.querySelector('[data-action="close"]').addEventListener('click', () => dialog.close());
  }

  open(page = 0) {
    this.pages = this.game.help();
    this.tabs.replaceChildren(...this.pages.map(([title], i) => {
      const tab = Object.assign(document.createElement('button'), { type: 'button', textContent: title, id: `about-tab-${i}` });
      tab.setAttribute('role', 'tab');
      tab.setAttribute('aria-controls', 'about-page');
      tab.dataset.page = i;
      return tab;
    }));
    this.show(page);
    this.dialog.showModal();
  }

  show(at) {
    this.at = at;
    for (const tab of this.tabs.children) {
      const selected = Number(tab.dataset.page) === at;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
    }
    const [title, text] = this.pages[at];
    this.page.setAttribute('aria-labelledby', `about-tab-${at}`);
    this.page.lang = /Pro studenty|Jak hr/.test(title) ? 'cs' : 'en';
    this.page.textContent = text ?? 'This page is missing from the game folder.';
  }
}
