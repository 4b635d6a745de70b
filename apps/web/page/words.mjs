// Looking up the word where it stands: a double-click, or a touch held still for half a second,
// on any element of class "lookable" names the word under the pointer.

const letter = /[\p{L}\p{M}'’-]/u;
const holdMs = 500;
const holdSlack = 10;

// The word around offset in text, without apostrophes or hyphens at its ends; '' when none.
export function wordAt(text, offset) {
  let start = offset;
  let end = offset;
  while (start > 0 && letter.test(text[start - 1])) --start;
  while (end < text.length && letter.test(text[end])) ++end;
  return text.slice(start, end).replace(/^['’-]+|['’-]+$/g, '');
}

function caretAt(x, y) {
  if (document.caretPositionFromPoint) {
    const position = document.caretPositionFromPoint(x, y);
    return position && { node: position.offsetNode, offset: position.offset };
  }
  const range = document.caretRangeFromPoint?.(x, y);
  return range && { node: range.startContainer, offset: range.startOffset };
}

// The word under the point (client coordinates) inside a lookable element, or ''.
export function wordAtPoint(x, y) {
  const caret = caretAt(x, y);
  if (!caret || caret.node.nodeType !== Node.TEXT_NODE) return '';
  if (!caret.node.parentElement?.closest('.lookable')) return '';
  return wordAt(caret.node.textContent, caret.offset);
}

// The text of the paragraph the element stands in, for the sense of a word there.
const lineOf = (element) => (element.closest?.('p, li, .lookable') ?? element).textContent ?? '';

// The dictionary for a text: Czech-English for Czech text, else English.
const languageOf = (element) => (element.closest('[lang]')?.lang === 'cs' ? 'cz' : 'en');

// Calls lookUp(word, language, line) on a double-click or a held touch over a lookable text under
// root; line is the text of the paragraph the word stands in.
export function watchWords(root, lookUp) {
  root.addEventListener('dblclick', (event) => {
    if (!event.target.closest?.('.lookable')) return;
    const word = wordAtPoint(event.clientX, event.clientY) || window.getSelection()?.toString().trim();
    if (word) lookUp(word, languageOf(event.target), lineOf(event.target));
  });

  let hold = null;
  const cancel = () => {
    if (hold) clearTimeout(hold.timer);
    hold = null;
  };
  root.addEventListener('pointerdown', (event) => {
    cancel();
    if (event.pointerType === 'mouse' || !event.target.closest?.('.lookable')) return;
    const { clientX: x, clientY: y, target } = event;
    hold = {
      x, y, fired: false,
      timer: setTimeout(() => {
        const word = wordAtPoint(x, y);
        if (word) {
          hold.fired = true;
          window.getSelection()?.removeAllRanges();
          lookUp(word, languageOf(target), lineOf(target));
        }
      }, holdMs),
    };
  });
  root.addEventListener('pointermove', (event) => {
    if (hold && Math.hypot(event.clientX - hold.x, event.clientY - hold.y) > holdSlack) cancel();
  });
  for (const name of ['pointerup', 'pointercancel']) {
    root.addEventListener(name, () => {
      if (hold && !hold.fired) cancel();
    });
  }
  // The browser's own menu after a held touch would cover the entry.
  root.addEventListener('contextmenu', (event) => {
    if (hold?.fired) {
      event.preventDefault();
      cancel();
    }
  });
}
