// The review panel: the cards due today, one at a time. Space shows the Czech of an English
// card; a Czech card is answered by typing the English word and Enter. Keys 1 to 4 (or the
// buttons, each with the card's next interval) grade Again, Hard, Good or Easy; Space grades a
// shown card Good. Every grade is kept at once.

export class ReviewWindow {
  // pieces(): the dictionary's pieces, for the cards' pictures and recordings.
  constructor(dialog, game, pieces) {
    Object.assign(this, { dialog, game, pieces });
    this.$ = (id) => dialog.querySelector(`#${id}`);
    this.answer = this.$('review-answer');
    this.grades = this.$('review-grades');
    this.turned = false;
    dialog.addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (button?.dataset.grade) this.grade(Number(button.dataset.grade));
      else if (button?.dataset.action === 'turn') this.turnOrGood();
      else if (button?.dataset.action === 'close') dialog.close();
    });
    this.$('review-form').addEventListener('submit', (event) => {
      event.preventDefault();
      if (!this.turned && this.answer.value.trim()) this.turn();
    });
    dialog.addEventListener('keydown', (event) => this.key(event));
  }

  async open() {
    this.show(await this.game.reviewStart());
    this.dialog.showModal();
    this.focus();
  }

  key(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || !this.card || this.card.done) return;
    const typing = event.target === this.answer && !this.turned;
    if (event.key === ' ' && !typing) {
      event.preventDefault();
      this.turnOrGood();
    } else if (/^[1-4]$/.test(event.key) && this.turned) {
      event.preventDefault();
      this.grade(Number(event.key));
    }
  }

  focus() {
    if (this.card && !this.card.done && this.card.direction === 'czech' && !this.turned) this.answer.focus();
    else this.$('review-turn').focus();
  }

  turnOrGood() {
    if (!this.card || this.card.done) return;
    if (this.turned) this.grade(3);
    else if (this.card.direction === 'english' || this.answer.value.trim()) this.turn();
  }

  show(card) {
    this.card = card;
    this.turned = false;
    const { done } = card;
    this.$('review-problem').textContent = card.problem ?? '';
    this.$('review-card').hidden = done;
    this.grades.hidden = true;
    this.$('review-turn').hidden = done;
    if (done) return this.showDone();
    const english = card.direction === 'english';
    this.$('review-count').textContent = `${card.remaining} left · ${english ? 'English → Czech' : 'Czech → English'}`;
    this.$('review-front').textContent = english ? this.withSounds(card.english, card.transcription) : card.czech;
    this.$('review-sentence').textContent = english && card.sentence ? `“${card.sentence}”` : '';
    this.$('review-back').textContent = '';
    this.$('review-picture').hidden = true;
    this.answer.value = '';
    this.answer.readOnly = false;
    this.$('review-form').hidden = english;
    this.$('review-hint').textContent = english ? 'Space shows the Czech.' : 'Type the English word, then Enter.';
    this.$('review-turn').textContent = english ? 'Show (Space)' : 'Check (Enter)';
    if (english) this.hear(card.recording);
  }

  showDone() {
    const progress = this.game.progress();
    this.$('review-count').textContent = this.card.reviewed ? `Reviewed ${this.card.reviewed} cards.` : '';
    this.$('review-hint').textContent = this.card.words === 0
      ? 'No words yet: the words you look up while playing come here.'
      : `Nothing is due now. Words met in the story: ${progress.met}, looked up: ${progress.lookedUp}, known: ${progress.known}.`;
  }

  withSounds(word, transcription) {
    return transcription ? `${word} [${transcription}]` : word;
  }

  turn() {
    const { card } = this;
    this.turned = true;
    if (card.direction === 'english') {
      this.$('review-back').textContent = card.czech;
      this.$('review-hint').textContent = 'How well did you know it? 1 to 4 (Space: Good).';
    } else {
      const right = this.game.reviewCheck(this.answer.value);
      this.answer.readOnly = true;
      this.$('review-back').textContent = this.withSounds(card.english, card.transcription);
      this.$('review-sentence').textContent = card.sentence ? `“${card.sentence}”` : '';
      this.$('review-hint').textContent = right ? 'Right. How easy was it? 1 to 4 (Space: Good).'
        : 'Not quite: 1 Again, or a higher grade if it was a slip.';
      this.hear(card.recording);
    }
    this.showPicture(card.picture);
    for (const button of this.grades.querySelectorAll('button')) {
      button.querySelector('small').textContent = card.intervals[Number(button.dataset.grade) - 1];
    }
    this.grades.hidden = false;
    this.$('review-turn').textContent = 'Good (Space)';
    this.$('review-turn').focus();
  }

  async grade(grade) {
    if (!this.turned || this.grading) return;
    this.grading = true;
    try {
      const next = await this.game.reviewGrade(grade);
      if (next.problem) return void (this.$('review-problem').textContent = next.problem);
      this.show(next);
      this.focus();
    } finally {
      this.grading = false;
    }
  }

  async showPicture(file) {
    const img = this.$('review-picture');
    img.hidden = true;
    if (!file) return;
    const url = await this.pieces().then((pieces) => pieces.pictureUrl(file)).catch(() => null);
    if (!url || this.card?.picture !== file) return;
    img.src = url;
    img.hidden = false;
  }

  async hear(recording) {
    if (!recording) return;
    const url = await this.pieces().then((pieces) => pieces.soundUrl(recording)).catch(() => null);
    if (!url) return;
    this.audio?.pause();
    this.audio = new Audio(url);
    this.audio.play().catch(() => {});
  }
}
