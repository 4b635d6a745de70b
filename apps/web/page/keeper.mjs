// The player's game kept in the browser between visits: the core writes its automatic save
// after every turn, and the page opens it again on return. Everything the page does about it
// goes through here.

const keptFile = 'Orlimond/saved/autosave.sav';

export class Keeper {
  // game: an Orlimond; FS: its module's file system; store: where files are kept (or null).
  constructor(game, FS, store) {
    this.game = game;
    this.FS = FS;
    this.store = store;
    this.path = `${game.root}/${keptFile}`;
  }

  has() {
    return this.game.canContinue();
  }

  // Hands what the last call wrote (the automatic save among it) to the store.
  async keep() {
    await this.game.keep();
  }

  // The kept game, or a new one when there is none: { state, notices }.
  async resume() {
    return this.game.open({ continuing: this.has(), keepAutomatically: true });
  }

  // A new game; the one kept before is gone, so that a return before the first turn does not
  // bring it back.
  async fresh() {
    const opened = await this.game.open({ keepAutomatically: true });
    if (opened.state && this.FS.analyzePath(this.path).exists) {
      this.FS.unlink(this.path);
      await this.store?.keep([{ path: this.path, bytes: null }]);
    }
    return opened;
  }
}
