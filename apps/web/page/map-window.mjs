// The map window: the plan of the visited rooms drawn from the game's shapes, and the player's
// note for a room chosen on it (by a click, or by the list for the keyboard).

const svgNs = 'http://www.w3.org/2000/svg';
const unitsPerPixel = 15;
const size = { width: 801, height: 601 };

function element(name, attributes, text) {
  const node = document.createElementNS(svgNs, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

const px = (units) => units / unitsPerPixel;

// One SVG element for a shape of the plan.
export function shapeElement(shape) {
  const [ax, ay] = shape.a.map(px);
  const [bx, by] = shape.b.map(px);
  const box = { x: Math.min(ax, bx), y: Math.min(ay, by), width: Math.abs(bx - ax), height: Math.abs(by - ay) };
  switch (shape.kind) {
    case 'line': return element('line', { x1: ax, y1: ay, x2: bx, y2: by, stroke: shape.colour });
    case 'filledRect': return element('rect', { ...box, fill: shape.colour, stroke: shape.outline ?? 'none' });
    case 'outlineRect': return element('rect', { ...box, fill: 'none', stroke: shape.colour });
    case 'circle': return element('circle', { cx: ax, cy: ay, r: px(shape.radius), fill: 'none', stroke: shape.colour });
    default: return element('text', { x: ax, y: ay, fill: shape.colour, 'dominant-baseline': 'hanging' }, shape.text);
  }
}

export class MapWindow {
  constructor(dialog, game, background) {
    this.dialog = dialog;
    this.game = game;
    this.background = background;
    this.room = 0;
    this.drawing = dialog.querySelector('#map-drawing');
    this.note = dialog.querySelector('#map-note');
    this.label = dialog.querySelector('#map-note-label');
    this.problem = dialog.querySelector('#map-problem');
    this.drawing.addEventListener('click', (event) => {
      const room = Number(event.target.closest('[data-room]')?.dataset.room);
      if (room) this.choose(room);
    });
    this.drawing.addEventListener('change', (event) => {
      if (event.target.name === 'map-room') this.choose(Number(event.target.value));
    });
    dialog.addEventListener('click', (event) => {
      const action = event.target.closest('button[data-action]')?.dataset.action;
      if (action === 'keep-note') this.keepNote();
      else if (action === 'close') dialog.close();
    });
  }

  open() {
    this.plan = this.game.map();
    if (!this.plan) return;
    this.draw();
    this.choose(this.plan.current);
    this.dialog.showModal();
  }

  draw() {
    const svg = element('svg', { viewBox: `0 0 ${size.width} ${size.height}`, role: 'img', 'aria-label': 'The map of the rooms I have seen' });
    svg.append(element('image', { href: this.background, x: 0, y: 0, width: size.width, height: size.height }));
    const byRoom = new Map();
    for (const shape of this.plan.shapes) {
      const node = shapeElement(shape);
      if (shape.room) {
        if (!byRoom.has(shape.room)) {
          const group = element('g', { 'data-room': shape.room, class: 'map-room' });
          byRoom.set(shape.room, group);
          svg.append(group);
        }
        byRoom.get(shape.room).append(node);
      } else {
        svg.append(node);
      }
    }
    // The rooms as a list too, for the keyboard and screen readers.
    const list = document.createElement('fieldset');
    list.className = 'map-rooms';
    list.append(Object.assign(document.createElement('legend'), { textContent: 'Rooms I have seen' }));
    for (const room of this.plan.rooms.filter((r) => r.visited)) {
      const label = document.createElement('label');
      const radio = Object.assign(document.createElement('input'), { type: 'radio', name: 'map-room', value: room.room });
      radio.checked = room.room === this.plan.current;
      label.append(radio, ` ${room.name}${room.note ? ' ✎' : ''}`);
      list.append(label);
    }
    this.drawing.replaceChildren(svg, list);
  }

  choose(room) {
    const chosen = this.plan.rooms[room - 1];
    if (!chosen?.visited) return;
    this.room = room;
    this.label.textContent = `Notes: ${chosen.name}`;
    this.note.value = chosen.note.replaceAll('\r\n', '\n');
    this.problem.textContent = '';
    for (const group of this.drawing.querySelectorAll('[data-room]')) group.classList.toggle('chosen', Number(group.dataset.room) === room);
    const radio = this.drawing.querySelector(`input[value="${room}"]`);
    if (radio) radio.checked = true;
  }

  async keepNote() {
    const kept = await this.game.setNote(this.room, this.note.value);
    this.problem.textContent = kept.ok ? 'The note is kept.' : 'That note could not be kept (it may be too long).';
    if (kept.ok) {
      this.plan = this.game.map();
      const room = this.room;
      this.draw();
      this.choose(room);
    }
  }
}
