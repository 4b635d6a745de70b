// The map window: the plan of the visited rooms drawn from the game's shapes, and the player's
// note for a room chosen on it (by a click, or from the list of rooms by the keyboard).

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
    case 'line': return element('line', { x1: ax, y1: ay, x2: bx, y2: by, stroke: shape.colour, ...(shape.dashed ? { 'stroke-dasharray': '2 2' } : {}) });
    case 'filledRect': return element('rect', { ...box, fill: shape.colour, stroke: shape.outline ?? 'none' });
    case 'outlineRect': return element('rect', { ...box, fill: 'none', stroke: shape.colour });
    case 'circle': return element('circle', { cx: ax, cy: ay, r: px(shape.radius), fill: 'none', stroke: shape.colour });
    default: return element('text', { x: ax, y: ay, fill: shape.colour, 'dominant-baseline': 'hanging' }, shape.text);
  }
}

export class MapWindow {
  // pictureUrl(picture): the URL of a room picture ({ bank, index }).
  constructor(dialog, game, pictureUrl) {
    Object.assign(this, { dialog, game, pictureUrl });
    this.room = 0;
    this.drawing = dialog.querySelector('#map-drawing');
    this.rooms = dialog.querySelector('#map-room');
    this.picture = dialog.querySelector('#map-room-picture');
    this.note = dialog.querySelector('#map-note');
    this.problem = dialog.querySelector('#map-problem');
    this.drawing.addEventListener('click', (event) => {
      const room = Number(event.target.closest('[data-room]')?.dataset.room);
      if (room) this.choose(room);
    });
    this.rooms.addEventListener('change', () => this.choose(Number(this.rooms.value)));
    // A note is kept when it is left: another room chosen, or the map closed.
    this.note.addEventListener('change', () => this.keepNote());
    dialog.addEventListener('click', (event) => {
      if (event.target.closest('button[data-action="close"]')) dialog.close();
    });
    dialog.addEventListener('close', () => {
      if (this.plan && this.note.value !== this.plan.rooms[this.room - 1]?.note.replaceAll('\r\n', '\n')) this.keepNote();
    });
  }

  open() {
    this.plan = this.game.map();
    if (!this.plan) return;
    this.draw();
    this.choose(this.plan.current);
    this.dialog.showModal();
    this.rooms.focus();
  }

  draw() {
    const svg = element('svg', { viewBox: `0 0 ${size.width} ${size.height}`, 'aria-hidden': 'true' });
    const byRoom = new Map();
    for (const shape of this.plan.shapes) {
      const node = shapeElement(shape);
      if (!shape.room) {
        svg.append(node);
        continue;
      }
      if (!byRoom.has(shape.room)) {
        const group = element('g', { 'data-room': shape.room, class: 'map-spot' });
        byRoom.set(shape.room, group);
        svg.append(group);
      }
      byRoom.get(shape.room).append(node);
    }
    this.drawing.replaceChildren(svg);
    this.rooms.replaceChildren(...this.plan.rooms.filter((room) => room.visited).map((room) =>
      Object.assign(document.createElement('option'), { value: room.room, textContent: room.note ? `${room.name} ✎` : room.name })));
  }

  choose(room) {
    const chosen = this.plan.rooms[room - 1];
    if (!chosen?.visited) return;
    this.room = room;
    this.rooms.value = String(room);
    this.picture.src = this.pictureUrl({ bank: 'room', index: room });
    this.note.value = chosen.note.replaceAll('\r\n', '\n');
    this.problem.textContent = '';
    for (const group of this.drawing.querySelectorAll('[data-room]')) group.classList.toggle('chosen', Number(group.dataset.room) === room);
  }

  async keepNote() {
    const room = this.room;
    const kept = await this.game.setNote(room, this.note.value);
    if (!kept.ok) {
      this.problem.textContent = 'That note could not be kept (it may be too long).';
      return;
    }
    this.plan = this.game.map();
    this.draw();
    this.rooms.value = String(this.room);
  }
}
