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


def kitted(draw):
    def wrapped(s):
        import kit
        draw(s, kit)
    return wrapped


def bench(s):
    s.rect(24, 62, 90, 10, g.WOOD_LIGHT, "#2A1A10", 1.5, rx=2)
    s.rect(24, 76, 90, 10, g.WOOD_LIGHT, "#2A1A10", 1.5, rx=2)
    s.rect(22, 90, 94, 8, g.WOOD, "#2A1A10", 1.5, rx=2)
    for x in (30, 102):
        s.rect(x, 60, 6, 52, "#2A2F3A")


def bottle(s):
    s.path("M58,30 L78,30 L78,46 Q92,56 92,70 L92,112 Q68,118 44,112 L44,70 Q44,56 58,46 Z",
           s.linear([(0, "#2F6A4A", 0.9), (1, "#1E3B33", 0.9)], 0, 0, 1, 0), "#0E241C", 2)
    s.rect(60, 22, 16, 10, g.WOOD_LIGHT, rx=2)
    s.path("M52,66 Q50,90 54,106", None, g.WHITE, 3, opacity=0.35)


def box(s):
    s.poly([(30, 56), (70, 42), (108, 56), (68, 70)], "#C9A46A", "#6A4A22", 1.5)
    s.poly([(30, 56), (68, 70), (68, 112), (30, 98)], "#A9844A", "#6A4A22", 1.5)
    s.poly([(68, 70), (108, 56), (108, 98), (68, 112)], "#8A6A3A", "#6A4A22", 1.5)


def button(s):
    s.rect(38, 50, 60, 50, "#3A4352", "#1A1D24", 2, rx=6)
    s.circle(68, 75, 18, s.radial([(0, "#7EF0A0"), (1, "#2F8A4A")]), "#1A1D24", 2)
    s.circle(62, 69, 5, g.WHITE, opacity=0.5)


def card(s):
    s.rect(30, 42, 78, 50, s.linear([(0, g.WHITE), (1, "#C9D3E0")]), "#6E7A8C", 1.5, rx=6)
    s.rect(30, 52, 78, 10, "#2A2F3A")
    s.rect(40, 70, 18, 14, g.AMBER, rx=2)
    s.text(96, 84, "SW", 10, g.NAVY, anchor="end")


def dartboard(s):
    for r, c in ((44, "#1A1D24"), (38, "#E8D8A8"), (30, "#1A1D24"), (22, "#E8D8A8"), (12, g.RED), (5, "#2F8A4A")):
        s.circle(68, 68, r, c)
    for a in range(0, 360, 18):
        s.line(68, 68, 68 + 38 * math.cos(math.radians(a)), 68 + 38 * math.sin(math.radians(a)), "#6E6A5A", 0.8)
    s.line(84, 52, 104, 32, g.METAL, 2)
    s.poly([(104, 32), (112, 26), (108, 36)], g.RED)


def desk(s, kit):
    kit.table(s, 34, 70, 70, h=36)
    kit.computer(s, 52, 40, 34, 26)


def fence(s, kit):
    kit.fence(s, 56, h=50, x0=16, x1=120)


def fireplace(s):
    s.rect(26, 38, 84, 76, "#6A5A4A", "#2A1A10", 2)
    s.rect(20, 32, 96, 10, g.WOOD, rx=2)
    s.rect(42, 60, 52, 54, "#1A1210")
    s.path("M52,112 Q56,82 68,74 Q80,84 84,112 Z", g.ORANGE)
    s.path("M60,112 Q64,92 68,86 Q74,94 76,112 Z", g.AMBER)


def file_(s):
    s.poly([(28, 44), (58, 44), (64, 52), (108, 52), (108, 104), (28, 104)], "#C8483A", "#5A1A14", 2)
    s.rect(38, 40, 60, 52, "#F5F1E6", opacity=0.9)
    s.poly([(28, 60), (108, 60), (108, 104), (28, 104)], "#D8584A", "#5A1A14", 2)
    s.text(68, 88, "SECRET", 11, g.WHITE, anchor="middle")


def flag(s):
    s.line(40, 20, 40, 118, g.METAL, 4)
    s.path("M42,24 Q70,18 100,28 L100,64 Q70,56 42,62 Z", "#24408E")
    s.path("M42,24 Q70,18 100,28 L100,64 Q70,56 42,62 Z", None, "#1A1D24", 1)
    s.path("M60,30 L74,40 L90,32 L82,48 L92,58 L74,52 L60,58 L66,44 Z", g.WHITE, opacity=0.85)


def headphones(s):
    s.path("M36,84 Q34,30 68,28 Q102,30 100,84", None, "#2A2F3A", 7)
    for x in (30, 94):
        s.rect(x, 74, 14, 34, "#3A4352", "#1A1D24", 2, rx=5)


def kennel(s):
    s.poly([(26, 66), (68, 34), (110, 66)], "#8B3A2A", "#3A1010", 2)
    s.rect(34, 64, 68, 46, g.WOOD_LIGHT, "#2A1A10", 2)
    s.path("M54,110 L54,86 Q68,70 82,86 L82,110 Z", "#1A1210")
    s.text(68, 80, "REX", 9, g.WHITE, anchor="middle")


def lamp(s):
    s.rect(64, 50, 8, 56, "#3A3F4A")
    s.ellipse(68, 108, 24, 6, "#3A3F4A")
    s.path("M44,52 L54,22 L82,22 L92,52 Z", "#E8D8A8", "#6A6A4A", 2)
    s.circle(68, 60, 40, s.radial([(0, g.AMBER, 0.35), (1, g.AMBER, 0)]))


def logbook(s):
    s.rect(30, 30, 76, 84, "#5A3A22", "#2A1A10", 2, rx=3)
    s.rect(36, 30, 6, 84, "#3A2412")
    s.rect(52, 50, 44, 20, "#E8D8A8", rx=2)
    s.text(74, 64, "LOG", 11, "#3A2412", anchor="middle", family=g.SERIF)


def map_(s):
    s.poly([(20, 40), (52, 30), (84, 40), (116, 30), (116, 100), (84, 110), (52, 100), (20, 110)], "#E8D8A8", "#8A7A5A", 1.5)
    s.line(52, 30, 52, 100, "#8A7A5A", 1)
    s.line(84, 40, 84, 110, "#8A7A5A", 1)
    s.path("M40,80 Q50,56 70,62 Q92,50 98,74 Q86,92 64,88 Q46,96 40,80 Z", "#9CC38A", "#5A7A4A", 1.5)
    s.text(70, 78, "×", 14, g.RED, anchor="middle")


def menu(s):
    s.rect(36, 24, 66, 92, "#1E2533", "#8A7A5A", 2, rx=3)
    s.text(69, 44, "MENU", 12, g.AMBER, anchor="middle", family=g.SERIF)
    for i in range(5):
        s.line(46, 58 + i * 11, 80, 58 + i * 11, g.PALE, 2, opacity=0.7)
        s.line(86, 58 + i * 11, 92, 58 + i * 11, g.AMBER, 2)


def net(s):
    for i in range(8):
        s.path(f"M{24 + i * 12},30 Q{30 + i * 12},74 {24 + i * 12},112", None, "#9AB8A0", 1.5)
        s.path(f"M20,{34 + i * 11} Q68,{40 + i * 11} 116,{34 + i * 11}", None, "#9AB8A0", 1.5)
    for x in (30, 60, 90):
        s.circle(x, 30, 5, g.ORANGE)


def noticeboard(s):
    s.rect(22, 30, 94, 70, "#A9844A", "#5A3A22", 3)
    for x, y, c in ((32, 40, g.WHITE), (62, 44, "#F2E6A0"), (88, 38, g.WHITE), (40, 70, "#C9DDFE"), (74, 68, g.WHITE)):
        s.rect(x, y, 22, 22, c)
        s.circle(x + 11, y + 2, 2, g.RED)
    for x in (30, 106):
        s.rect(x, 100, 4, 18, "#5A3A22")


def painting(s):
    s.rect(22, 30, 94, 74, "#B8892E", "#7A5A20", 2)
    s.rect(30, 38, 78, 58, s.linear([(0, "#7FA7C9"), (1, "#E8D8A8")]))
    s.poly([(30, 96), (56, 64), (74, 80), (88, 66), (108, 96)], "#3E6E52")
    s.circle(92, 52, 7, g.MOON)


def portrait(s):
    s.rect(32, 20, 74, 96, "#B8892E", "#7A5A20", 2)
    s.rect(40, 28, 58, 80, "#3A4458")
    s.path("M48,108 Q50,76 69,74 Q88,76 90,108 Z", g.WHITE)
    for x in (58, 66, 74):
        s.circle(x, 90, 3, g.AMBER)
    s.circle(69, 58, 13, "#E0B48C")
    s.rect(56, 40, 26, 8, "#2A2F3A")


def packet(s):
    s.rect(38, 36, 62, 74, "#E8C547", "#6A5A1A", 2, rx=3)
    s.rect(46, 48, 46, 24, "#1A1D24", rx=2)
    s.text(69, 64, "AA", 12, "#E8C547", anchor="middle")
    s.text(69, 96, "4 ×", 12, "#6A5A1A", anchor="middle")


def pad(s):
    s.rect(34, 28, 70, 88, "#F5F1E6", "#9AA8BC", 1.5)
    s.rect(34, 22, 70, 10, g.RED)
    for i in range(6):
        s.line(42, 46 + i * 11, 96, 46 + i * 11, "#9CC3D8", 1.5)


def photo(s):
    s.group("rotate(-8 68 68)", lambda: (
        s.rect(28, 30, 80, 72, g.WHITE, "#9AA8BC", 1),
        s.rect(34, 36, 68, 52, s.linear([(0, "#7FA7C9"), (1, "#3B7A96")])),
        s.rect(60, 50, 10, 38, g.WHITE),
        s.rect(60, 50, 10, 8, g.RED),
    ))


def plant(s):
    s.path("M52,112 L48,84 L88,84 L84,112 Z", "#8B3A2A", "#3A1010", 1.5)
    for a in (-60, -30, 0, 30, 60):
        x = 68 + 40 * math.sin(math.radians(a))
        y = 84 - 44 * math.cos(math.radians(a))
        s.path(f"M68,84 Q{(68 + x) / 2 - 6},{(84 + y) / 2} {x},{y}", None, "#3E6E52", 6)


def plaque(s):
    s.rect(24, 44, 90, 50, s.linear([(0, "#F6D98A"), (1, "#B8892E")]), "#7A5A20", 2, rx=4)
    for x, y in ((30, 50), (106, 50), (30, 86), (106, 86)):
        s.circle(x, y, 2, "#7A5A20")
    s.line(38, 64, 100, 64, "#7A5A20", 2)
    s.line(44, 76, 94, 76, "#7A5A20", 2)


def poster(s):
    s.rect(30, 22, 78, 98, "#E8D8A8", "#8A7A5A", 1.5)
    s.circle(69, 58, 18, "#E0B48C")
    s.path("M44,100 Q48,78 69,76 Q90,78 94,100 Z", g.WHITE)
    s.text(69, 114, "SEAWOLF", 9, g.NAVY, anchor="middle")


def screen(s):
    s.rect(20, 30, 96, 66, "#1E2229", rx=4)
    s.rect(26, 36, 84, 54, "#0A1A22")
    s.rect(26, 36, 84, 54, "#3FA7C9", opacity=0.3)
    s.text(68, 68, "00:10:00", 14, g.RED, anchor="middle")
    s.rect(62, 96, 12, 10, "#1E2229")
    s.rect(48, 106, 40, 4, "#1E2229")


def signpost(s):
    s.rect(64, 30, 8, 86, g.WOOD)
    s.poly([(40, 36), (104, 36), (114, 46), (104, 56), (40, 56)], g.WOOD_LIGHT, "#2A1A10", 1.5)
    s.poly([(96, 62), (32, 62), (22, 72), (32, 82), (96, 82)], g.WOOD_LIGHT, "#2A1A10", 1.5)
    s.text(74, 50, "BASE", 9, g.WHITE, anchor="middle")
    s.text(60, 76, "VILLAGE", 9, g.WHITE, anchor="middle")


def soup(s):
    s.ellipse(68, 84, 44, 14, "#D7E6F7")
    s.path("M28,74 Q30,110 68,112 Q106,110 108,74 Z", g.WHITE, "#9AA8BC", 2)
    s.ellipse(68, 74, 40, 10, "#C87A3A")
    for x in (56, 72):
        s.path(f"M{x},60 Q{x - 5},50 {x},42", None, g.PALE, 2, opacity=0.6)


def statue(s):
    s.rect(44, 96, 48, 18, "#6E7A8C")
    s.rect(38, 112, 60, 6, "#5E6878")
    s.path("M56,96 L58,56 Q68,50 78,56 L80,96 Z", "#9AA8BC")
    s.circle(68, 44, 9, "#9AA8BC")
    s.line(78, 60, 92, 40, "#9AA8BC", 5)


def suit(s):
    s.path("M44,26 L92,26 L104,60 L94,64 L90,50 L90,116 L72,116 L68,80 L64,116 L46,116 L46,50 L42,64 L32,60 Z",
           "#3A6AB0", "#1A2A50", 2)
    s.line(68, 28, 68, 78, "#1A2A50", 1.5)
    s.path("M56,40 Q68,34 80,40 Q74,50 68,46 Q62,50 56,40 Z", "#E8D8A8")


def table(s, kit):
    kit.table(s, 30, 64, 76, h=40)


def truck(s):
    s.rect(14, 40, 74, 56, "#5E6878", "#2A2F3A", 2)
    s.text(51, 74, "SEAWOLF", 10, g.WHITE, anchor="middle")
    s.path("M90,56 L112,56 L124,74 L124,96 L90,96 Z", "#3B4A5E", "#2A2F3A", 2)
    s.poly([(96, 62), (110, 62), (118, 74), (96, 74)], "#8FB3D9")
    for x in (34, 70, 108):
        s.circle(x, 98, 10, "#15181D")
        s.circle(x, 98, 4, "#8390A3")


def tree(s):
    s.rect(62, 72, 12, 44, g.WOOD)
    s.circle(68, 56, 34, "#3E6E52")
    s.circle(50, 66, 20, "#2F5A4A")
    s.circle(88, 64, 20, "#2F5A4A")
    for x, y in ((56, 48), (80, 52), (66, 68), (90, 70)):
        s.circle(x, y, 4, g.RED)


def wire(s):
    s.path("M12,60 Q40,30 68,64 Q96,98 124,64", None, g.RED, 5)
    s.path("M12,84 Q40,54 68,88 Q96,122 124,88", None, "#3A6AB0", 5)


def workbench(s, kit):
    kit.table(s, 24, 70, 88, h=36)
    s.rect(40, 58, 24, 12, "#8390A3")
    s.line(78, 66, 100, 56, g.WOOD_LIGHT, 4)
    s.rect(98, 50, 10, 8, "#6E7A8C")


def worker(s):
    g.person(s, 68, 116, 96, coat="#3A6AB0", hat="#E8C547")


def locker(s):
    for x in (30, 56, 82):
        s.rect(x, 24, 24, 92, "#6E7A8C", "#3A3F4A", 1.5)
        for y in (32, 38, 44):
            s.line(x + 6, y, x + 18, y, "#3A3F4A", 1.5)
        s.rect(x + 17, 64, 3, 10, "#2A2F3A")


def rack(s):
    s.rect(22, 30, 94, 70, "#4A5463", "#2A2F3A", 2)
    for x in range(30, 112, 10):
        s.circle(x, 40, 2, "#2A2F3A")
    s.rect(34, 44, 6, 40, "#9AA8BC")
    s.rect(48, 44, 4, 48, "#C8483A")
    s.path("M64,44 L64,80 L58,92 L70,92 L64,80", "#9AA8BC")
    s.rect(80, 44, 12, 30, "#E8C547")
    s.rect(98, 44, 6, 44, "#9AA8BC")


def reader(s):
    s.rect(42, 26, 52, 86, "#2A2F3A", "#1A1D24", 2, rx=6)
    s.rect(50, 36, 36, 20, "#0A1A22")
    s.text(68, 50, "CARD", 8, g.GREEN_LIGHT, anchor="middle")
    s.rect(54, 70, 28, 4, "#0A0C10")
    s.circle(68, 94, 5, g.RED)


def shelf(s, kit):
    kit.shelf(s, 24, 26, 90, 88, rows=3, goods=True)


def sign(s, kit):
    kit.sign(s, 20, 44, 96, 36, "WELCOME", size=14, post=36)


def stalactite(s):
    s.rect(0, 14, S, 14, "#3A4458")
    for x, h in ((34, 70), (58, 96), (80, 60), (102, 80)):
        s.poly([(x - 9, 26), (x + 9, 26), (x, 26 + h)], s.linear([(0, "#8390A3"), (1, "#C9D3E0")]))


def console(s, kit):
    kit.console(s, 24, 34, 88, 80)


def cupboard(s):
    s.rect(32, 22, 72, 94, g.WOOD_LIGHT, "#2A1A10", 2)
    s.line(68, 22, 68, 116, "#2A1A10", 2)
    s.circle(62, 70, 3, g.AMBER)
    s.circle(74, 70, 3, g.AMBER)


def counter(s):
    s.rect(14, 56, 110, 10, "#8A6A4A", "#2A1A10", 1.5)
    s.rect(20, 66, 98, 48, g.WOOD, "#2A1A10", 1.5)
    for x in (36, 60, 84, 108):
        s.rect(x - 8, 72, 16, 36, "#4A3020")
    s.rect(90, 36, 22, 20, "#3A4352", rx=2)


def barrier(s):
    s.rect(20, 60, 14, 54, "#3A3F4A")
    s.rect(30, 62, 100, 10, g.WHITE)
    for x in range(38, 130, 20):
        s.rect(x, 62, 10, 10, g.RED)


def trap(s):
    s.path("M24,110 L24,70 Q68,30 112,70 L112,110 Z", "#8A6A3A", "#4A3020", 2)
    for x in range(32, 112, 10):
        s.line(x, 110, x, 60 + abs(68 - x) * 0.4, "#4A3020", 1.5)
    s.line(24, 90, 112, 90, "#4A3020", 2)


def beam(s):
    s.rect(14, 50, 12, 40, "#3A3F4A")
    s.rect(112, 50, 12, 40, "#3A3F4A")
    for y in (58, 70, 82):
        s.line(26, y, 112, y, g.RED, 3)
        s.line(26, y, 112, y, "#FF9A8A", 1)


def oilskin(s):
    s.path("M46,26 L90,26 L106,62 L96,66 L92,52 L94,116 L42,116 L44,52 L40,66 L30,62 Z", "#E8C547", "#6A5A1A", 2)
    s.line(68, 30, 68, 116, "#6A5A1A", 1.5)
    s.path("M54,26 Q68,14 82,26", None, "#6A5A1A", 3)


def driftwood(s):
    s.path("M14,84 Q40,64 70,74 Q100,60 124,70 L120,82 Q96,74 72,88 Q40,80 18,96 Z", "#B8A88A", "#6A5A4A", 2)
    s.line(70, 74, 84, 52, "#B8A88A", 5)


def cairn(s):
    for (x, y, r) in ((46, 104, 18), (86, 104, 20), (66, 100, 16), (56, 80, 15), (80, 78, 14), (68, 58, 13), (68, 38, 10)):
        s.ellipse(x, y, r * 1.2, r * 0.8, s.linear([(0, "#8390A3"), (1, "#4A5463")]), "#2A2F3A", 1)


def pew(s):
    s.rect(20, 46, 98, 40, g.WOOD, "#2A1A10", 2)
    s.rect(20, 84, 98, 10, g.WOOD_LIGHT, "#2A1A10", 1.5)
    s.rect(16, 40, 8, 76, "#4A3020")
    s.rect(114, 40, 8, 76, "#4A3020")


def manual(s):
    s.rect(32, 26, 72, 90, "#3A6AB0", "#1A2A50", 2, rx=2)
    s.text(68, 56, "MANUAL", 11, g.WHITE, anchor="middle")
    s.line(44, 70, 92, 70, g.WHITE, 1.5, opacity=0.6)
    s.text(68, 92, "FUSE BOX", 8, g.WHITE, anchor="middle")


def barometer(s):
    s.circle(68, 66, 40, s.linear([(0, g.WOOD_LIGHT), (1, g.WOOD)]), "#2A1A10", 2)
    s.circle(68, 66, 30, "#F5F1E6", "#B8892E", 3)
    for a in range(-120, 121, 30):
        r = math.radians(a - 90)
        s.line(68 + 24 * math.cos(r), 66 + 24 * math.sin(r), 68 + 28 * math.cos(r), 66 + 28 * math.sin(r), "#3A3F4A", 1.5)
    s.line(68, 66, 84, 50, g.RED, 2.5)
    s.circle(68, 66, 3, "#3A3F4A")
    s.text(68, 88, "RAIN", 7, "#3A3F4A", anchor="middle")


def bush(s):
    for x, y, r in ((46, 84, 24), (90, 84, 24), (68, 68, 28), (68, 92, 22)):
        s.circle(x, y, r, "#2F5A4A")
    for x, y in ((44, 72), (60, 56), (82, 60), (96, 76), (70, 84), (52, 92), (86, 94)):
        s.circle(x, y, 4, "#E8C547")


def dinghy(s):
    g.sea(s, 92, h=45, waves=6)
    s.path("M22,78 Q68,70 114,78 Q110,104 68,106 Q26,104 22,78 Z", "#C8483A", "#5A1A14", 2)
    s.path("M26,80 Q68,74 110,80", None, "#E8774A", 4)
    s.line(40, 70, 96, 92, g.WOOD_LIGHT, 3)


def flagpole(s):
    s.rect(66, 14, 5, 104, g.METAL)
    s.circle(68, 14, 4, g.AMBER)
    s.rect(71, 18, 40, 24, "#3A4458")
    s.ellipse(68, 118, 18, 4, "#5E6878")


def gull(s):
    s.ellipse(64, 72, 30, 16, g.WHITE)
    s.circle(92, 60, 11, g.WHITE)
    s.poly([(102, 60), (116, 63), (102, 65)], "#E8C547")
    s.circle(94, 57, 2, g.BLACK)
    s.path("M40,68 Q56,40 84,62 Q60,60 40,68 Z", "#9AA8BC")
    s.poly([(36, 72), (20, 64), (22, 80)], "#9AA8BC")
    s.line(60, 86, 58, 104, "#E8C547", 2)
    s.line(70, 86, 72, 104, "#E8C547", 2)


def line(s):
    s.line(10, 40, 127, 46, "#D7E6F7", 2)
    for x, w, h, c in ((22, 22, 34, "#C8483A"), (52, 28, 46, "#3A6AB0"), (88, 24, 30, g.WHITE)):
        y = 41 + (x - 10) * 6 / 117
        s.rect(x, y, w, h, c)
        s.rect(x + 3, y - 3, 3, 8, g.WOOD_LIGHT)
        s.rect(x + w - 6, y - 3, 3, 8, g.WOOD_LIGHT)


def sheep(s):
    for x, y in ((46, 70), (62, 62), (80, 64), (92, 76), (76, 82), (56, 84)):
        s.circle(x, y, 16, "#EEEEF2")
    s.ellipse(104, 64, 10, 13, "#2A2F3A")
    s.circle(101, 60, 2, g.WHITE)
    for x in (48, 60, 80, 90):
        s.rect(x, 92, 5, 20, "#2A2F3A")


def shell(s):
    s.path("M68,108 L26,60 Q44,28 68,26 Q92,28 110,60 Z", s.linear([(0, "#F6D9C8"), (1, "#D8A08A")]), "#8A5A4A", 2)
    for x in (36, 50, 68, 86, 100):
        s.line(68, 106, x, 34 + abs(68 - x) * 0.6, "#8A5A4A", 1.5)
    s.rect(56, 104, 24, 8, "#D8A08A", "#8A5A4A", 1.5, rx=3)


def squirrel(s):
    s.path("M78,104 Q120,96 110,56 Q104,30 86,40 Q100,56 92,80 Z", "#B8682E")
    s.ellipse(62, 88, 20, 22, "#C8783E")
    s.circle(52, 60, 13, "#C8783E")
    s.poly([(46, 50), (48, 38), (54, 48)], "#C8783E")
    s.circle(48, 58, 2, g.BLACK)
    s.circle(58, 92, 7, "#8A5A2A")
    s.ellipse(60, 110, 16, 4, "#8A5A2A")


def tea(s):
    s.ellipse(68, 104, 40, 8, "#D7E6F7")
    s.path("M40,56 L96,56 L90,100 Q68,108 46,100 Z", "#C9DDFE", "#9AA8BC", 2)
    s.ellipse(68, 56, 28, 6, "#B8682E")
    s.path("M96,64 Q114,66 108,82 Q104,90 92,88", None, "#C9DDFE", 5)
    s.line(80, 56, 88, 30, g.WHITE, 1)
    s.rect(84, 22, 10, 10, "#E8C547")


def wall(s):
    for row in range(6):
        y = 30 + row * 14
        offset = 0 if row % 2 == 0 else 12
        for x in range(8 - offset, 130, 24):
            s.rect(x, y, 22, 12, s.rng.choice(["#6E7A8C", "#5E6878", "#8390A3"]), "#3A3F4A", 1, rx=2)


THINGS = {
    "torch": torch, "key": key, "coin": coin, "lantern": lantern, "anchor": anchor, "sausage": sausage,
    "coffee": coffee, "glasses": glasses, "battery": battery, "chest": chest, "pliers": pliers,
    "missile": missile, "bell": bell, "crab": crab, "boat": boat, "phone": phone, "note": note,
    "letter": letter, "kettle": kettle, "radio": radio, "camera": camera, "helicopter": helicopter,
    "barrel": barrel, "crate": crate, "safe": safe, "candle": candle, "bench": bench, "bottle": bottle,
    "box": box, "button": button, "card": card, "dartboard": dartboard, "desk": kitted(desk),
    "fence": kitted(fence), "fireplace": fireplace, "file": file_, "flag": flag, "headphones": headphones,
    "kennel": kennel, "lamp": lamp, "logbook": logbook, "map": map_, "menu": menu, "net": net,
    "noticeboard": noticeboard, "painting": painting, "portrait": portrait, "packet": packet, "pad": pad,
    "photo": photo, "plant": plant, "plaque": plaque, "poster": poster, "screen": screen,
    "signpost": signpost, "soup": soup, "statue": statue, "suit": suit, "table": kitted(table),
    "truck": truck, "tree": tree, "wire": wire, "workbench": kitted(workbench), "worker": worker,
    "locker": locker, "rack": rack, "reader": reader, "shelf": kitted(shelf), "sign": kitted(sign),
    "stalactite": stalactite, "console": kitted(console), "cupboard": cupboard, "counter": counter,
    "barrier": barrier, "trap": trap, "beam": beam, "oilskin": oilskin, "driftwood": driftwood,
    "cairn": cairn, "pew": pew, "manual": manual, "barometer": barometer, "bush": bush, "dinghy": dinghy,
    "flagpole": flagpole, "gull": gull, "seagull": gull, "line": line, "sheep": sheep, "shell": shell,
    "squirrel": squirrel, "tea": tea, "wall": wall,
}


# Places of the story shown by the middle of their room picture.
PLACES = {
    "harbour": "HARB", "jetty": "JETTY", "lighthouse": "LHOUT", "cottage": "COTT", "chapel": "CHAPEL",
    "cafe": "CAFE", "shop": "SHOP", "beach": "BEACH", "cave": "CAVE", "crossroads": "CROSS",
    "meadow": "MEADOW", "forest": "FOREST", "hill": "HILL", "courtyard": "COURT", "barracks": "BARR",
    "canteen": "CANT", "office": "OFFICE", "hangar": "HANGAR", "workshop": "WORK", "square": "SQ",
    "yard": "YARD", "gate": "GATE", "staircase": "LHST", "stairs": "LHST", "lift": "LIFT", "path": "CLIFF",
    "hall": "HQ", "base": "GATE",
}


class Fitted:
    """A room picture drawn as for the room, shown whole: its full width at 137 pixels, on a
    rounded plate that fills the square above and below it, so nothing of the place is cut."""

    def __init__(self, room):
        self.room = room

    def render(self):
        w, h = self.room.w, self.room.h
        text = self.room.render()
        old = f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
        top = (h - w) / 2
        plate = f'<rect x="0" y="{top:g}" width="{w}" height="{w}" rx="{14 * w / S:.1f}" fill="{g.NAVY}"/>'
        return text.replace(old, f'width="{S}" height="{S}" viewBox="0 {top:g} {w} {w}">\n{plate}', 1)


def place(name, sym):
    import rooms
    room = g.Svg(rooms.W, rooms.H, f"room-{sym}")
    getattr(rooms, sym)(room)
    g.save(Fitted(room), f"words/{name}.svg")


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
