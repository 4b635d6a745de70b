// The player's game kept in the browser between visits: written after every turn and read back
// when the page opens again. Everything the page does about it goes through here.

const keptFile = 'Orlimond/data/quicksave.dat';

export class Keeper {
  // game: an Orlimond; FS: its module's file system; store: where files are kept (or null).
  constructor(game, FS, store) {
    this.game = game;
    this.FS = FS;
    this.store = store;
    this.path = `${game.root}/${keptFile}`;
  }

  has() {
    return this.FS.analyzePath(this.path).exists;
  }

  // Writes the game in progress; resolves to whether it was kept.
  async keep() {
    return (await this.game.quickSave()).ok;
  }

  // The kept game, or a new one when there is none: { state, notices }.
  async resume() {
    return this.game.open({ quickSave: this.has() });
  }

  // A new game, kept at once so that a return continues it.
  async fresh() {
    const opened = await this.game.open();
    if (opened.state) await this.keep();
    return opened;
  }

  // A won game is not continued: the next visit starts afresh.
  async forget() {
    if (!this.has()) return;
    this.FS.unlink(this.path);
    await this.store?.keep([{ path: this.path, bytes: null }]);
  }
}
