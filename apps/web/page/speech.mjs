// Reading aloud with the browser's speech, in a British English voice when there is one.

// The voice to use among those the browser has: en-GB first, then any English, else none.
export function chooseVoice(voices) {
  const english = voices.filter((voice) => /^en[-_]/i.test(voice.lang) || voice.lang.toLowerCase() === 'en');
  return english.find((voice) => /^en[-_]gb$/i.test(voice.lang)) ?? english[0] ?? null;
}

export class Reader {
  constructor(synthesis = globalThis.speechSynthesis) {
    this.synthesis = synthesis ?? null;
  }

  get available() {
    return this.synthesis !== null;
  }

  get speaking() {
    return Boolean(this.synthesis?.speaking);
  }

  stop() {
    this.synthesis?.cancel();
  }

  // Speaks text (stopping what was being read); slow reads at a learner's pace.
  say(text, { slow = false } = {}) {
    if (!this.synthesis || !text.trim()) return false;
    this.synthesis.cancel();
    const utterance = new SpeechSynthesisUtterance(text);
    const voice = chooseVoice(this.synthesis.getVoices());
    utterance.lang = voice?.lang ?? 'en-GB';
    if (voice) utterance.voice = voice;
    utterance.rate = slow ? 0.7 : 1;
    this.synthesis.speak(utterance);
    return true;
  }
}
