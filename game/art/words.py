"""Pictures of the story's things for the dictionary window (137 x 137), in the game's style:
one thing in the middle of a dark night-blue plate with a soft glow.

Each picture is named after the dictionary headword it shows (words/torch.svg for "torch");
the dictionary data builder renders them into the dictionary's picture bank."""

import math

S = 137
g = None


def plate(name, draw):
    s = g.Svg(S, S, seed=sum(map(ord, name)))
    s.rect(0, 0, S, S, s.linear([(0, g.NAVY), (1, g.NIGHT)]), rx=14)
    s.circle(S / 2, S / 2, 62, s.radial([(0, g.STEEL, 0.35), (1, g.STEEL, 0)]))
    s.ellipse(S / 2, 116, 44, 6, g.BLACK, opacity=0.35)
    draw(s)
    g.save(s, f"words/{name}.svg")


def torch(s):
    s.group("rotate(-30 68 70)", lambda: (
        s.rect(38, 60, 56, 20, s.linear([(0, "#5A6478"), (1, "#2A303C")]), "#1A1D24", 1.5, rx=4),
        s.poly([(94, 56), (110, 50), (110, 90), (94, 84)], "#7F93B5", "#1A1D24", 1.5),
        s.ellipse(110, 70, 5, 20, g.MOON),
        s.rect(56, 64, 10, 12, g.RED, rx=2),
        s.poly([(112, 52), (136, 40), (136, 100), (112, 88)], g.MOON, opacity=0.35),
    ))


def key(s):
    s.circle(44, 68, 18, None, g.AMBER, 8)
    s.rect(60, 64, 56, 8, g.AMBER, rx=2)
    s.rect(96, 72, 7, 16, g.AMBER)
    s.rect(108, 72, 7, 12, g.AMBER)
    s.circle(44, 68, 18, None, "#8A6A20", 1.5)


def coin(s):
    for dx, dy in ((-14, 10), (10, 4)):
        s.circle(68 + dx, 66 + dy, 26, s.radial([(0, "#F6D98A"), (1, "#B8892E")]), "#7A5A20", 2)
        s.circle(68 + dx, 66 + dy, 18, None, "#8A6A20", 1.5, opacity=0.7)
        s.text(68 + dx, 74 + dy, "£", 22, "#7A5A20", anchor="middle", family=g.SERIF)


def lantern(s):
    s.path("M56,40 Q68,22 80,40", None, "#2A2F3A", 4)
    s.rect(50, 40, 36, 8, "#2A2F3A", rx=2)
    s.rect(52, 48, 32, 50, s.radial([(0, "#FFF2C0"), (1, g.AMBER)]), "#2A2F3A", 3)
    s.line(68, 48, 68, 98, "#2A2F3A", 2)
    s.rect(48, 98, 40, 10, "#2A2F3A", rx=2)
    s.circle(68, 72, 46, s.radial([(0, g.AMBER, 0.35), (1, g.AMBER, 0)]))


def anchor(s):
    c = "#6E7A8C"
    s.circle(68, 32, 9, None, c, 5)
    s.line(68, 40, 68, 110, c, 8)
    s.line(50, 52, 86, 52, c, 7)
    s.path("M32,84 Q40,114 68,112 Q96,114 104,84", None, c, 8)
    s.poly([(26, 86), (38, 78), (38, 92)], c)
    s.poly([(110, 86), (98, 78), (98, 92)], c)
    s.path("M60,40 Q40,70 48,80", None, "#8B5A3A", 2, opacity=0.6)


def sausage(s):
    s.path("M28,84 Q30,50 68,52 Q106,50 108,84 Q104,96 92,90 Q68,74 44,90 Q32,96 28,84 Z",
           s.linear([(0, "#C8684A"), (1, "#7A3A2A")]), "#4A2418", 2)
    s.path("M42,70 Q68,60 94,70", None, "#F2B39A", 2, opacity=0.6)


def coffee(s):
    s.ellipse(68, 104, 40, 8, "#D7E6F7")
    s.path("M40,56 L96,56 L90,100 Q68,108 46,100 Z", g.WHITE, "#9AA8BC", 2)
    s.ellipse(68, 56, 28, 6, "#5A3A22")
    s.path("M96,64 Q114,66 108,82 Q104,90 92,88", None, g.WHITE, 5)
    for x in (56, 68, 80):
        s.path(f"M{x},46 Q{x - 6},36 {x},28 Q{x + 6},20 {x},12", None, g.PALE, 2, opacity=0.6)


def glasses(s):
    for x in (44, 92):
        s.circle(x, 70, 20, "#9CC3D8", "#2A2F3A", 4, opacity=1)
        s.circle(x, 70, 20, None, "#2A2F3A", 4)
        s.path(f"M{x - 10},62 Q{x - 4},56 {x + 4},58", None, g.WHITE, 2, opacity=0.7)
    s.path("M64,66 Q68,60 72,66", None, "#2A2F3A", 4)
    s.line(24, 66, 12, 56, "#2A2F3A", 4)
    s.line(112, 66, 124, 56, "#2A2F3A", 4)


def battery(s):
    for i, x in enumerate((40, 62, 84)):
        s.rect(x, 44, 18, 62, s.linear([(0, "#2A2F3A"), (1, "#1A1D24")], 0, 0, 1, 0), "#111", 1, rx=3)
        s.rect(x, 44, 18, 22, "#C8483A" if i != 1 else "#E8C547", rx=3)
        s.rect(x + 5, 38, 8, 6, g.METAL, rx=1)
        s.text(x + 9, 92, "+", 12, g.WHITE, anchor="middle")


def chest(s):
    s.rect(28, 62, 80, 46, s.linear([(0, g.WOOD_LIGHT), (1, g.WOOD)]), "#2A1A10", 2)
    s.path("M28,62 Q68,30 108,62 Z", s.linear([(0, "#8A6A4A"), (1, g.WOOD_LIGHT)]), "#2A1A10", 2)
    for x in (40, 96):
        s.rect(x - 4, 44, 8, 64, "#3A3F4A")
    s.rect(60, 64, 16, 18, g.AMBER, "#7A5A20", 1.5, rx=2)
    s.circle(68, 72, 3, "#2A1A10")


def pliers(s):
    c = "#9AA8BC"
    s.path("M68,60 L44,20 L52,16 L72,52 Z", c, "#3A3F4A", 1.5)
    s.path("M68,60 L92,20 L84,16 L64,52 Z", c, "#3A3F4A", 1.5)
    s.circle(68, 58, 6, "#6E7A8C", "#3A3F4A", 1.5)
    s.path("M64,62 L40,118 L52,120 L70,66 Z", g.RED, "#5A1A14", 1.5)
    s.path("M72,62 L96,118 L84,120 L66,66 Z", g.RED, "#5A1A14", 1.5)


def missile(s):
    g.missile(s, 68, 120, 100, body="#E6EAF2")


def bell(s):
    s.rect(62, 22, 12, 10, "#7A5A20", rx=2)
    s.path("M40,96 Q42,40 68,32 Q94,40 96,96 Z", s.linear([(0, "#F6D98A"), (1, "#B8892E")], 0, 0, 1, 0), "#7A5A20", 2)
    s.rect(34, 94, 68, 10, "#B8892E", "#7A5A20", 2, rx=4)
    s.circle(68, 110, 7, "#7A5A20")


def crab(s):
    c = "#D8583A"
    s.ellipse(68, 78, 30, 20, c, "#7A2A1A", 2)
    for side in (-1, 1):
        for i in range(3):
            y = 80 + i * 7
            s.line(68 + side * 26, y, 68 + side * 46, y + 10, c, 4)
        s.line(68 + side * 22, 66, 68 + side * 36, 48, c, 5)
        s.circle(68 + side * 40, 42, 10, c, "#7A2A1A", 2)
        s.poly([(68 + side * 40, 42), (68 + side * 50, 32), (68 + side * 52, 44)], g.NAVY)
    for x in (60, 76):
        s.line(x, 62, x, 52, "#7A2A1A", 2)
        s.circle(x, 50, 3, g.BLACK)


def boat(s):
    g.sea(s, 96, h=41, waves=6)
    s.path("M20,86 L116,86 L104,106 L32,106 Z", "#8B2E2E", "#3A1010", 2)
    s.rect(20, 82, 96, 6, "#D9DEE6")
    s.rect(56, 58, 30, 26, "#D9DEE6", "#6E7A8C", 1.5)
    s.rect(62, 64, 8, 8, g.AMBER)
    s.rect(74, 64, 8, 8, g.AMBER)
    s.line(44, 82, 44, 30, "#3A3F4A", 3)
    s.line(44, 34, 92, 52, "#3A3F4A", 1.5)


def phone(s):
    s.rect(44, 22, 50, 94, "#1A1D24", "#6E7A8C", 2, rx=8)
    s.rect(50, 32, 38, 70, s.linear([(0, "#3FA7C9"), (1, "#1F5C74")]), rx=2)
    s.circle(69, 109, 4, "#3A3F4A")
    s.rect(56, 40, 26, 4, g.WHITE, opacity=0.6)
    s.rect(56, 50, 18, 4, g.WHITE, opacity=0.4)


def note(s):
    s.rect(22, 40, 94, 56, s.linear([(0, "#D9CFA8"), (1, "#B8AE84")]), "#6A6A4A", 2, rx=3)
    s.circle(90, 68, 16, None, "#6A6A4A", 1.5, opacity=0.7)
    s.text(38, 64, "10", 20, "#4A4A2A", family=g.SERIF)
    s.text(38, 86, "£", 18, "#4A4A2A", family=g.SERIF)


def letter(s):
    s.rect(28, 24, 80, 96, "#F5F1E6", "#9AA8BC", 1.5)
    s.text(68, 42, "TOP SECRET", 10, g.RED, anchor="middle")
    for i in range(6):
        s.line(38, 56 + i * 10, 98 - (i % 3) * 10, 56 + i * 10, "#6E7A8C", 2)


def kettle(s):
    s.path("M38,104 Q32,64 68,56 Q104,64 98,104 Z", s.linear([(0, "#C9D3E0"), (1, "#7F8A9C")], 0, 0, 1, 0), "#3A3F4A", 2)
    s.path("M98,84 Q118,76 122,60", None, "#7F8A9C", 6)
    s.path("M48,58 Q68,24 88,58", None, "#3A3F4A", 5)
    s.ellipse(68, 56, 12, 4, "#3A3F4A")


def radio(s):
    s.rect(24, 50, 90, 58, s.linear([(0, "#6E5A40"), (1, "#4A3A28")]), "#2A1A10", 2, rx=6)
    s.circle(50, 80, 16, "#2A2F3A", "#1A1D24", 2)
    for r in (5, 10):
        s.circle(50, 80, r, None, "#4A5463", 1)
    s.rect(74, 64, 32, 12, "#E8D8A8", rx=2)
    s.circle(82, 94, 5, g.METAL)
    s.circle(98, 94, 5, g.METAL)
    s.line(96, 50, 116, 18, g.METAL, 2)


def camera(s):
    s.rect(26, 48, 84, 56, "#2A2F3A", "#1A1D24", 2, rx=6)
    s.rect(40, 40, 22, 10, "#2A2F3A", rx=2)
    s.circle(70, 76, 20, "#1A1D24", g.METAL, 4)
    s.circle(70, 76, 10, "#1F5C74")
    s.circle(66, 72, 3, g.WHITE, opacity=0.7)
    s.circle(98, 58, 4, g.RED)


def helicopter(s):
    import kit
    kit.helicopter(s, 22, 66, 96)


def barrel(s):
    import kit
    kit.barrel(s, 40, 30, 56, 80)


def crate(s):
    import kit
    kit.crate(s, 30, 36, 76)


def safe(s):
    import kit
    kit.safe(s, 30, 28, 76, 84)


def candle(s):
    s.rect(56, 56, 24, 56, s.linear([(0, "#F5F1E6"), (1, "#D8D0B8")], 0, 0, 1, 0), "#B8AE84", 1)
    s.line(68, 56, 68, 48, "#2A2F3A", 2)
    s.path("M68,22 Q80,40 68,50 Q56,40 68,22 Z", g.AMBER)
    s.path("M68,32 Q74,42 68,48 Q62,42 68,32 Z", "#FFF2C0")
    s.circle(68, 40, 40, s.radial([(0, g.AMBER, 0.3), (1, g.AMBER, 0)]))


THINGS = {
    "torch": torch, "key": key, "coin": coin, "lantern": lantern, "anchor": anchor, "sausage": sausage,
    "coffee": coffee, "glasses": glasses, "battery": battery, "chest": chest, "pliers": pliers,
    "missile": missile, "bell": bell, "crab": crab, "boat": boat, "phone": phone, "note": note,
    "letter": letter, "kettle": kettle, "radio": radio, "camera": camera, "helicopter": helicopter,
    "barrel": barrel, "crate": crate, "safe": safe, "candle": candle,
}


# Places of the story shown by the middle of their room picture.
PLACES = {
    "harbour": "HARB", "jetty": "JETTY", "lighthouse": "LHOUT", "cottage": "COTT", "chapel": "CHAPEL",
    "cafe": "CAFE", "shop": "SHOP", "beach": "BEACH", "cave": "CAVE", "crossroads": "CROSS",
    "meadow": "MEADOW", "forest": "FOREST", "hill": "HILL", "courtyard": "COURT", "barracks": "BARR",
    "canteen": "CANT", "office": "OFFICE", "hangar": "HANGAR", "workshop": "WORK", "square": "SQ",
    "yard": "YARD", "gate": "GATE", "staircase": "LHST",
}


class Cropped:
    """A room picture drawn as for the room, shown square: its middle 217 x 217 at 137 x 137."""

    def __init__(self, room):
        self.room = room

    def render(self):
        text = self.room.render()
        old = f'width="{self.room.w}" height="{self.room.h}" viewBox="0 0 {self.room.w} {self.room.h}"'
        left = (self.room.w - self.room.h) // 2
        return text.replace(old, f'width="{S}" height="{S}" viewBox="{left} 0 {self.room.h} {self.room.h}"')


def place(name, sym):
    import rooms
    room = g.Svg(rooms.W, rooms.H, f"room-{sym}")
    getattr(rooms, sym)(room)
    g.save(Cropped(room), f"words/{name}.svg")


def draw_all(helpers):
    global g
    g = helpers
    import kit
    import rooms
    kit.use(helpers)
    rooms.g = helpers
    for name, draw in THINGS.items():
        plate(name, draw)
    for name, sym in PLACES.items():
        place(name, sym)
