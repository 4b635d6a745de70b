// The player's game kept in the browser between visits: the core writes its automatic save
// after every turn, and the page opens it again on return. Everything the page does about it
// goes through here.

export class Keeper {
  // game: an Orlimond whose calls hand the files they wrote to its store.
  constructor(game) {
    this.game = game;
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

  // A new game: the core keeps it at once in place of the one kept before, so that a return
  // before the first turn brings the new game back.
  async fresh() {
    return this.game.open({ keepAutomatically: true });
  }
}
