// The game's text markup: "!p" breaks a paragraph, "!i" … "i!" highlights (an unclosed one runs
// to the end of its paragraph), "<…>" in a room description is a sound cue and not shown.

// [[{ text, highlight }, …] …]: the paragraphs of a text and their runs.
export function paragraphs(markup, { description = false } = {}) {
  const text = description ? markup.replace(/<[^>]*>/g, '') : markup;
  return text.split('!p').map((paragraph) => {
    const runs = [];
    let rest = paragraph;
    for (let open = rest.indexOf('!i'); open >= 0; open = rest.indexOf('!i')) {
      if (open > 0) runs.push({ text: rest.slice(0, open), highlight: false });
      rest = rest.slice(open + 2);
      const close = rest.indexOf('i!');
      runs.push({ text: close < 0 ? rest : rest.slice(0, close), highlight: true });
      rest = close < 0 ? '' : rest.slice(close + 2);
    }
    if (rest) runs.push({ text: rest, highlight: false });
    return runs.filter((run) => run.text.length > 0);
  });
}

// The text without its marks, paragraphs on lines of their own (for speech and for tests).
export function plainText(markup, options) {
  return paragraphs(markup, options)
    .map((runs) => runs.map((run) => run.text).join('').trim())
    .filter((line) => line.length > 0)
    .join('\n');
}

// Paragraph elements for the text; a paragraph with nothing but spaces keeps a short gap.
export function render(markup, options) {
  const fragment = document.createDocumentFragment();
  for (const runs of paragraphs(markup, options)) {
    const p = document.createElement('p');
    if (!runs.some((run) => run.text.trim())) {
      p.className = 'gap';
    } else {
      for (const run of runs) {
        if (run.highlight) {
          const strong = document.createElement('strong');
          strong.textContent = run.text;
          p.append(strong);
        } else {
          p.append(run.text);
        }
      }
    }
    fragment.append(p);
  }
  return fragment;
}
