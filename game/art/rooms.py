"""The room pictures, the alternative pictures and the dark picture (302 x 217).

Each place is drawn by one function, named after the place; ROOM_ORDER gives the room numbers
(the order of the room lines of the world) and ALTERNATIVES the numbers of the alternative
pictures that the rules show."""

import math

import kit
from kit import W, H

g = None

# Room numbers: position in this list, starting at 1.
ROOM_ORDER = [
    "BOAT", "JETTY", "HARB", "SQ", "CAFE", "YARD", "SHOP", "CHAPEL", "COTT", "CLIFF",
    "LHOUT", "LHGF", "LHST", "LHTOP", "BEACH", "POOLS", "CMOUTH", "CAVE", "SMUG", "CROSS",
    "MEADOW", "FOREST", "HILL", "BROAD", "GATE", "COURT", "BARR", "CANT", "HQ", "OFFICE",
    "RADIO", "HANGAR", "WORK", "LIFT", "LOWC", "STEEL", "CONTROL", "GALLERY",
]

# The name of each place in the world (nme: of its room line), to check that the numbers still fit.
ROOM_NAMES = {
    "BOAT": "Fishing boat", "JETTY": "Wooden jetty", "HARB": "Harbour", "SQ": "Village square",
    "CAFE": "The Blue Anchor", "YARD": "Back yard", "SHOP": "Finch's shop", "CHAPEL": "Old chapel",
    "COTT": "Keeper's cottage", "CLIFF": "Cliff path", "LHOUT": "At the lighthouse",
    "LHGF": "Inside the lighthouse", "LHST": "Spiral staircase", "LHTOP": "Lamp room",
    "BEACH": "Sandy beach", "POOLS": "Rock pools", "CMOUTH": "Cave entrance", "CAVE": "Sea cave",
    "SMUG": "Smugglers' chamber", "CROSS": "Crossroads", "MEADOW": "Sheep meadow",
    "FOREST": "Pine forest", "HILL": "Hilltop", "BROAD": "Private road", "GATE": "Base gate",
    "COURT": "Courtyard", "BARR": "Barracks", "CANT": "Canteen", "HQ": "Headquarters hall",
    "OFFICE": "Colonel's office", "RADIO": "Radio room", "HANGAR": "Hangar", "WORK": "Workshop",
    "LIFT": "Lift", "LOWC": "Silo corridor", "STEEL": "Steel door", "CONTROL": "Control room",
    "GALLERY": "Silo gallery",
}

# Alternative pictures: number -> (name in the rules, place, state), in the order of the rules.
ALTERNATIVES = {
    1: ("YARD_FED", "YARD", "dog asleep"),
    2: ("LH_OPEN", "LHOUT", "door open"),
    3: ("GATE_OPEN", "GATE", "barrier up"),
    4: ("COURT_EMPTY", "COURT", "empty"),
    5: ("CANT_FULL", "CANT", "full"),
    6: ("HANGAR_OPEN", "HANGAR", "lift open"),
    7: ("LIFT_DOWN", "LIFT", "down below"),
    8: ("LOWC_TORCH", "LOWC", "torchlight"),
    9: ("STEEL_OPEN", "STEEL", "door open"),
    10: ("CONTROL_STOPPED", "CONTROL", "launch stopped"),
    11: ("OFFICE_SAFE", "OFFICE", "safe"),
    12: ("OFFICE_OPEN", "OFFICE", "safe open"),
    13: ("CUPBOARD_OPEN", "LHTOP", "cupboard open"),
    14: ("CHEST_OPEN", "SMUG", "chest open"),
    15: ("FUSE_OPEN", "LOWC", "fuse box open"),
}


def night(s, horizon=130, **kw):
    kit.outdoor_night(s, horizon=horizon, **kw)


# ---------------------------------------------------------------- the harbour and the village

def BOAT(s, state=None):
    night(s, 118, moon_at=(60, 36))
    # the island ahead with the jetty and a few village lights
    g.island(s, 170, 120, 300, 40, color="#16233A", top="#1D3A3A")
    kit.lighthouse(s, 268, 96, 32)
    for x in (120, 132, 150, 170, 186):
        g.lit_window(s, x, 108, 3, 3)
    s.poly([(140, 117), (162, 117), (166, 126), (136, 126)], "#4A3426")     # the jetty, far ahead
    for x in (138, 146, 156, 164):
        s.rect(x, 124, 1.5, 5, "#2A1D14")
    # the bow of the boat in front of me
    s.path("M40,217 L95,150 Q151,132 207,150 L262,217 Z", "#7A2E2E")
    s.path("M62,217 L104,160 Q151,146 198,160 L240,217 Z", "#5A4030")
    for y in (172, 186, 200):
        s.line(80, y, 222, y, "#3B2A1E", sw=1.2)
    s.rect(92, 188, 34, 14, "#3A5A6E", rx=2)       # a crate of fish
    s.path("M176,200 q8,-10 16,0 q-8,6 -16,0 Z", "#9AA8BC")
    s.circle(151, 150, 4, g.AMBER)                # the lantern on the bow
    kit.lamp_glow(s, 151, 150, 30)
    # a coil of rope on the deck
    s.circle(214, 196, 9, None, "#C9B68E", 2.5)
    s.circle(214, 196, 4.5, None, "#C9B68E", 2)


def JETTY(s, state=None):
    night(s, 112, moon_at=(250, 34))
    kit.building(s, 70, 112, 40, 34, lit=0.5, roof=12)
    kit.building(s, 115, 112, 30, 28, lit=0.5, roof=10)
    kit.building(s, 150, 112, 44, 38, lit=0.4, roof=14)
    # the jetty running away from me
    s.poly([(95, 217), (140, 114), (162, 114), (207, 217)], "#6A4C34")
    for i in range(14):
        t = i / 14
        y = 114 + (217 - 114) * t ** 1.4
        x0 = 140 - 45 * t ** 1.4
        x1 = 162 + 45 * t ** 1.4
        s.line(x0, y, x1, y, "#3B2A1E", sw=0.8 + 1.5 * t)
    for x, y, h in ((92, 190, 30), (206, 190, 30), (128, 140, 14), (174, 140, 14)):
        s.rect(x - 2, y - h, 5, h, "#3B2A1E")
    # sleeping seagulls
    for x, y in ((120, 175), (180, 160), (150, 130)):
        s.ellipse(x, y, 7, 4, "#E6EAF2")
        s.circle(x + 5, y - 3, 2.5, "#E6EAF2")
        s.poly([(x - 8, y), (x - 12, y - 2), (x - 8, y - 3)], "#9AA8BC")
    # Tom's boat far away
    kit.boat(s, 20, 150, 30)


def HARB(s, state=None):
    night(s, 120, moon_at=(40, 30))
    kit.building(s, 150, 120, 40, 50, lit=0.5, roof=14)
    kit.building(s, 195, 120, 50, 40, lit=0.5, roof=12)
    kit.building(s, 250, 120, 52, 55, lit=0.4, roof=16)
    # the quay
    s.rect(140, 120, 162, 97, "#4A4F5C")
    s.rect(140, 120, 162, 5, "#6E7482")
    for y in range(135, 217, 14):
        s.line(140, y, 302, y, "#3A3F4A", sw=1)
    kit.boat(s, 20, 150, 60)
    kit.boat(s, 70, 185, 55, hull="#2E5A8B")
    # lobster traps piled on the quay
    for i, (x, y) in enumerate(((170, 160), (190, 160), (180, 146), (250, 175), (270, 175))):
        s.rect(x, y, 18, 13, "#5A4030", "#C9B68E", 0.8, rx=3)
        for k in range(1, 4):
            s.line(x + k * 4.5, y, x + k * 4.5, y + 13, "#C9B68E", sw=0.6)
    kit.sign(s, 194, 124, 104, 20, "WELCOME TO ORLIMOND", size=7, bg=g.ICE)
    s.path("M240,141 L242,136 L244,139 L249,137 L250,141 Z", "#1A1A1A")      # a small black wolf
    kit.street_lamp(s, 150, 150, 40)


def SQ(s, state=None):
    night(s, 135, sea=False, moon_at=(150, 24), ground=("#3A3F4A", "#2A2E37"))
    kit.building(s, 0, 135, 70, 80, color="#3A3A46", lit=0.3, roof=20)
    kit.building(s, 232, 135, 70, 75, color="#3A3A46", lit=0.3, roof=18)
    kit.building(s, 80, 135, 60, 60, color="#34344A", lit=0.3, roof=16)
    # the cafe's warm light to the left
    s.rect(8, 100, 50, 35, "#3A2A1E")
    s.rect(14, 108, 38, 20, g.AMBER, opacity=0.85)
    kit.lamp_glow(s, 33, 118, 50)
    s.text(33, 98, "BLUE ANCHOR", 6, g.AMBER, anchor="middle")
    # cobbles
    for y in range(142, 217, 9):
        for x in range(int(-(y % 18)), W, 18):
            s.rect(x, y, 15, 6, "#4A4F5C", rx=2, opacity=0.7)
    # fountain with the statue of a fisherman
    s.ellipse(170, 186, 60, 14, "#5E6878")
    s.ellipse(170, 183, 52, 10, "#3F7B9A")
    s.rect(160, 140, 20, 42, "#6E7482")
    g.person(s, 170, 140, 40, coat="#8390A3", skin="#8390A3", hat="#8390A3")
    # noticeboard and bench
    s.rect(250, 150, 36, 24, "#5A4030")
    for i in range(3):
        s.rect(253 + i * 11, 153, 9, 11, g.ICE)
    s.rect(266, 174, 3, 14, "#3B2A1E")
    s.rect(228, 186, 30, 4, "#5A4030")
    kit.street_lamp(s, 110, 190, 60)


def CAFE(s, state=None):
    kit.interior(s, wall="#6B4A3A", floor="#4A3426", ceiling="#3A2A1E")
    kit.ceiling_lamp(s, 150, 30)
    # fireplace on the left of the back wall
    s.rect(66, 80, 60, 70, "#5E5A58")
    s.rect(78, 104, 36, 46, "#1A1210")
    s.path("M84,150 Q90,124 96,140 Q100,118 106,142 Q110,130 110,150 Z", g.ORANGE)
    s.path("M90,150 Q95,134 99,146 Q103,136 104,150 Z", g.AMBER)
    kit.lamp_glow(s, 96, 140, 50, g.ORANGE, 0.45)
    # dartboard
    s.circle(150, 66, 12, "#1A1A1A")
    s.circle(150, 66, 8, g.RED)
    s.circle(150, 66, 4, "#E6E6EE")
    s.circle(150, 66, 1.5, g.RED)
    # counter with the menu above it
    s.rect(176, 110, 70, 40, "#4A2E20")
    s.rect(176, 106, 70, 6, "#7A5A40")
    s.rect(190, 42, 44, 30, "#1A1A1A", g.WOOD_LIGHT, 2)
    s.text(212, 54, "MENU", 8, g.ICE, anchor="middle")
    for i in range(2):
        s.line(197, 60 + i * 5, 227, 60 + i * 5, g.ICE, sw=1, opacity=0.6)
    for x in (186, 200):
        s.rect(x, 92, 6, 14, "#3A6A3A")
    s.rect(214, 96, 6, 10, g.AMBER)
    # a table and chairs in front
    kit.table(s, 110, 176, 70, h=30)
    s.rect(130, 168, 8, 8, g.ICE)
    kit.chair(s, 86, 190)
    kit.chair(s, 200, 190)
    kit.door(s, 258, 60, 26, 100, window=True)


def YARD(s, state=None):
    night(s, 140, sea=False, moon_at=(70, 30), ground=("#2F4A3A", "#1E3328"))
    # the back wall of the cafe and its door
    s.rect(180, 40, 122, 100, "#4A3A34")
    kit.door(s, 220, 80, 28, 60, window=True)
    kit.lamp_glow(s, 234, 92, 30)
    # the apple tree
    s.path("M58,140 Q62,110 56,86 L66,86 Q70,110 70,140 Z", "#3B2A1E")
    s.circle(60, 72, 34, "#2A5A3A")
    s.circle(40, 84, 20, "#2A5A3A")
    s.circle(82, 80, 22, "#2F6A44")
    for x, y in ((48, 70), (70, 60), (86, 84), (36, 90), (62, 92)):
        s.circle(x, y, 3, g.RED)
    # the washing line
    s.path("M70,90 Q130,110 200,70", None, "#D0D0D0", 1)
    for x, c in ((96, "#E6E6EE"), (116, "#C8483A"), (176, "#E8C547")):
        y = 100 - (x - 70) * 0.12
        s.rect(x - 7, y - 2, 14, 18, c)
    if state != "dog asleep":
        # the blue boiler suit with a black wolf on the back
        x, y = 146, 94
        s.path(f"M{x - 12},{y} L{x + 12},{y} L{x + 20},{y + 14} L{x + 14},{y + 16} L{x + 10},{y + 10} L{x + 10},{y + 44} "
               f"L{x + 2},{y + 44} L{x},{y + 26} L{x - 2},{y + 44} L{x - 10},{y + 44} L{x - 10},{y + 10} "
               f"L{x - 14},{y + 16} L{x - 20},{y + 14} Z", "#2E5A9A")
        s.path(f"M{x - 5},{y + 16} L{x - 3},{y + 8} L{x - 1},{y + 12} L{x + 4},{y + 9} L{x + 5},{y + 16} Z", "#1A1A1A")
    # the kennel
    s.poly([(120, 190), (120, 160), (145, 142), (170, 160), (170, 190)], "#7A5A40")
    s.poly([(116, 162), (145, 138), (174, 162), (170, 164), (145, 144), (120, 164)], "#5A2E2E")
    s.path("M134,190 L134,172 Q145,160 156,172 L156,190 Z", "#100C08")
    if state == "dog asleep":
        s.ellipse(145, 192, 22, 8, "#1C1C20")
        s.circle(128, 188, 7, "#1C1C20")
        s.ellipse(124, 186, 3, 5, "#2E2E34")
        s.text(112, 170, "z z", 10, g.ICE, italic=True)
    else:
        # a big black dog with very white teeth, watching me from the kennel
        s.circle(145, 178, 10, "#1C1C20")
        s.ellipse(136, 173, 3, 6, "#2E2E34")
        s.ellipse(154, 173, 3, 6, "#2E2E34")
        s.circle(141, 175, 1.8, g.AMBER)
        s.circle(149, 175, 1.8, g.AMBER)
        s.rect(139, 182, 12, 4, "#8A1A1A", rx=1)
        for k in range(5):
            s.poly([(139.5 + k * 2.4, 182), (141.9 + k * 2.4, 182), (140.7 + k * 2.4, 185)], g.WHITE)


def SHOP(s, state=None):
    kit.interior(s, wall="#5A4A3A", floor="#3B3028", ceiling="#2A221C")
    kit.ceiling_lamp(s, 150, 26)
    kit.shelf(s, 60, 32, 80, 110, rows=5, goods=True)
    kit.shelf(s, 160, 32, 80, 110, rows=5, goods=True)
    # the counter with bread, candles and tins
    s.rect(40, 150, 222, 30, "#6A4C34")
    s.rect(40, 146, 222, 6, "#8A6A44")
    s.ellipse(80, 142, 16, 7, "#C9A060")
    s.ellipse(100, 142, 12, 6, "#B88A50")
    for i in range(4):
        s.rect(140 + i * 10, 128, 8, 18, "#C8483A" if i % 2 else "#3A6A9A")
        s.ellipse(144 + i * 10, 128, 4, 1.5, "#C9CED8")
    for i in range(3):
        s.rect(200 + i * 8, 126, 4, 20, "#F0E8D0")
        s.path(f"M{202 + i * 8},{126} q-2,-5 0,-8 q2,3 0,8 Z", g.AMBER)
    s.rect(235, 132, 20, 14, "#2A2A2A")  # a till
    s.rect(238, 128, 14, 5, "#5A5A5A")


def CHAPEL(s, state=None):
    kit.interior(s, wall="#5E5A66", floor="#3A3640", ceiling="#2A2630", back=(70, 20, 232, 150))
    # the colourful window
    s.path("M126,40 Q151,12 176,40 L176,110 L126,110 Z", "#1A1A22")
    cols = ["#C8483A", "#3A6AC8", "#E8C547", "#4AA86A", "#A84AC8", "#3AB0C8"]
    for i in range(6):
        for j in range(6):
            s.rect(130 + i * 7.5, 40 + j * 11, 7, 10, cols[(i + j) % 6], opacity=0.9)
    s.path("M130,40 Q151,18 172,40 Z", "#E8C547", opacity=0.9)
    kit.lamp_glow(s, 151, 70, 80, "#C9A0FF", 0.2)
    # candles
    for x in (118, 128, 174, 184):
        s.rect(x, 124, 4, 22, "#F0E8D0")
        s.path(f"M{x + 2},124 q-2,-6 0,-9 q2,3 0,9 Z", g.AMBER)
        kit.lamp_glow(s, x + 2, 118, 14, opacity=0.5)
    # brass plaque
    s.rect(84, 70, 26, 16, "#B8893E", "#7A5A28", 1)
    s.line(88, 76, 106, 76, "#7A5A28", sw=0.8)
    s.line(88, 80, 104, 80, "#7A5A28", sw=0.8)
    # two rows of pews
    for row in range(3):
        y = 160 + row * 20
        inset = 30 - row * 10
        s.rect(20 + inset, y, 100 - inset, 10, "#5A4030")
        s.rect(182, y, 100 - inset, 10, "#5A4030")
        s.rect(20 + inset, y - 10, 100 - inset, 4, "#4A3426")
        s.rect(182, y - 10, 100 - inset, 4, "#4A3426")


def COTT(s, state=None):
    kit.interior(s, wall="#7A5A48", floor="#4A3426", ceiling="#3A2A1E")
    kit.ceiling_lamp(s, 200, 28)
    # photos of ships
    for i, x in enumerate((74, 108, 142)):
        s.rect(x, 46, 26, 20, "#3B2A1E")
        s.rect(x + 2, 48, 22, 16, "#C9B68E")
        kit.ship(s, x + 5, 58, 16)
    # stove with the kettle
    s.rect(180, 100, 50, 50, "#2A2A2A")
    s.rect(186, 118, 38, 22, "#1A1A1A")
    s.rect(192, 122, 26, 14, g.ORANGE, opacity=0.7)
    s.ellipse(205, 94, 12, 8, "#8390A3")
    s.line(216, 92, 224, 86, "#8390A3", sw=2.5)
    s.path("M222,82 q4,-8 0,-14 q-4,-6 2,-12", None, "#E6EAF2", 1.5, opacity=0.6)
    # window
    kit.window_night(s, 240, 50, 0.01, 0.01) if False else None
    # rocking chair with the ginger cat
    s.path("M60,196 Q95,206 130,196", None, "#5A4030", 3)
    s.rect(70, 140, 5, 52, "#5A4030")
    s.rect(70, 166, 50, 6, "#6A4C34")
    s.rect(115, 166, 5, 28, "#5A4030")
    s.ellipse(96, 160, 18, 9, "#E08A3A")
    s.circle(80, 156, 7, "#E08A3A")
    s.poly([(75, 151), (76, 145), (80, 150)], "#E08A3A")
    s.poly([(81, 150), (85, 145), (86, 151)], "#E08A3A")
    s.path("M112,162 q10,4 6,-8", None, "#E08A3A", 3)
    for x in (90, 98, 106):
        s.line(x, 153, x + 2, 167, "#B86A2A", sw=1.2)
    kit.door(s, 256, 60, 28, 100)


def CLIFF(s, state=None):
    night(s, 100, moon_at=(70, 30))
    kit.lighthouse(s, 270, 84, 40)
    # the cliff top with the path
    s.path("M0,120 Q80,105 160,118 Q230,126 302,112 L302,217 L0,217 Z", "#2F4A3A")
    s.path("M0,150 Q100,138 180,150 Q250,158 302,146 L302,160 Q240,170 180,162 Q100,152 0,164 Z", "#8A7A5A")
    # the cliff edge falling to the sea on the left
    s.path("M0,120 Q40,118 70,125 L60,150 L40,170 L0,180 Z", "#3A4458")
    # yellow gorse
    for x, y in ((110, 140), (150, 128), (200, 136), (240, 176), (60, 196), (130, 190)):
        s.circle(x, y, 10, "#2A4A2A")
        for k in range(6):
            s.circle(x + s.rng.uniform(-8, 8), y + s.rng.uniform(-7, 5), 2, "#E8C547")
    # a rabbit running away
    s.ellipse(262, 196, 9, 6, "#8A7A6A")
    s.circle(254, 191, 4.5, "#8A7A6A")
    s.ellipse(252, 184, 1.5, 5, "#8A7A6A")
    s.circle(271, 195, 2.5, "#E6E6EE")
    # surf far below
    for x in range(0, 60, 8):
        s.line(x, 190 + x * 0.2, x + 6, 190 + x * 0.2, g.FOAM, sw=1.5, opacity=0.6)


def LHOUT(s, state=None):
    night(s, 150, sea=False, moon_at=(50, 30), ground=("#2F4A3A", "#1E3328"))
    # the tower, tall and white with a red top, its lamp dark
    s.poly([(124, 170), (134, 46), (166, 46), (176, 170)], g.WHITE)
    s.poly([(150, 170), (150, 46), (166, 46), (176, 170)], "#C9CED8")
    for y0 in (72, 112):
        def at(y):
            return 134 - (y - 46) * 10 / 124, 166 + (y - 46) * 10 / 124
        a0, b0 = at(y0)
        a1, b1 = at(y0 + 14)
        s.poly([(a0, y0), (b0, y0), (b1, y0 + 14), (a1, y0 + 14)], g.RED)
    s.rect(128, 42, 44, 5, "#1A1D24")
    s.rect(136, 22, 28, 20, "#2A3040")        # the dark lamp room
    for x in (143, 150, 157):
        s.line(x, 22, x, 42, "#1A1D24", sw=1)
    s.poly([(132, 22), (150, 8), (168, 22)], g.RED)
    s.circle(150, 7, 2, g.RED)
    if state == "door open":
        s.path("M140,170 L140,146 Q150,136 160,146 L160,170 Z", g.AMBER)
        kit.lamp_glow(s, 150, 160, 40)
        s.poly([(160, 146), (166, 148), (166, 172), (160, 170)], "#6A4C34")
    else:
        s.path("M140,170 L140,146 Q150,136 160,146 L160,170 Z", "#6A4C34")
        s.circle(156, 158, 1.5, g.AMBER)
    # the keeper's cottage with its lit window
    s.rect(210, 132, 70, 40, "#C9C0B0")
    s.poly([(204, 134), (245, 110), (286, 134)], "#5A2E2E")
    g.lit_window(s, 228, 144, 14, 12)
    kit.lamp_glow(s, 235, 150, 40)
    # the rusty anchor in the grass
    s.line(60, 176, 60, 200, "#8A4A2A", sw=3)
    s.circle(60, 173, 3.5, None, "#8A4A2A", 2)
    s.line(52, 182, 68, 182, "#8A4A2A", sw=2.5)
    s.path("M46,194 Q60,212 74,194", None, "#8A4A2A", 3)


def LHGF(s, state=None):
    kit.interior(s, wall="#8A8A86", floor="#4A4640", ceiling="#2A2A2A", back=(60, 24, 242, 150))
    # the curved round room: a dark arch up to the stairs
    s.path("M160,150 L160,70 Q190,40 220,70 L220,150 Z", "#1A1A1E")
    kit.stairs(s, 165, 90, 50, 60, steps=6)
    # oilskin coat on a hook
    s.circle(92, 50, 2, "#3A3A3A")
    s.path("M80,56 L104,56 L110,120 L74,120 Z", "#E8C547")
    s.path("M88,56 Q92,66 96,56", None, "#B8972A", 2)
    s.line(92, 60, 92, 120, "#B8972A", sw=1)
    # the barometer
    s.circle(132, 70, 12, "#B8893E")
    s.circle(132, 70, 9, "#F0E8D0")
    s.line(132, 70, 137, 64, "#1A1A1A", sw=1)
    s.rect(130, 82, 4, 22, "#B8893E")
    # coils of old rope and an oil can
    s.ellipse(110, 160, 18, 7, "#A08050")
    s.ellipse(110, 157, 12, 4, "#7A6038")
    s.rect(230, 146, 14, 20, g.RED, rx=2)
    s.line(244, 150, 252, 144, g.RED, sw=2)
    kit.ceiling_lamp(s, 120, 20)


def LHST(s, state=None):
    # the round stone wall of the tower
    s.rect(0, 0, W, H, s.linear([(0, "#3A3A3E"), (0.5, "#5A5A5E"), (1, "#3A3A3E")], 0, 0, 1, 0))
    for y in range(0, H, 16):
        off = 0 if (y // 16) % 2 else 20
        for x in range(-off, W, 40):
            s.rect(x, y, 39, 15, None, "#2E2E32", 1, opacity=0.5)
    # steps winding up round the central column, lighter as they come nearer
    cx = 170
    for i in range(9):
        y = 210 - i * 24
        shade = 70 + i * 8
        col = "#%02x%02x%02x" % (150 - i * 9, 146 - i * 9, 140 - i * 9)
        x_out = 20 + i * 14
        s.poly([(cx - 8, y - 10), (x_out, y - 2), (x_out + 6, y + 14), (cx - 8, y + 6)], col)
        s.poly([(x_out, y - 2), (x_out + 6, y + 14), (x_out + 6, y + 18), (x_out, y + 2)], "#2A2A2E")
        s.line(x_out, y - 2, cx - 8, y - 10, "#2A2A2E", sw=1)
    s.rect(cx - 10, 0, 20, H, s.linear([(0, "#6E6E70"), (1, "#9A9A9C")], 0, 0, 1, 0))
    # a rope handrail
    s.path(f"M{cx + 10},200 Q{cx + 60},150 {cx + 30},100 Q{cx},60 {cx + 40},10", None, "#B89A6A", 3)
    # the small window with the dark sea and the lights of the village
    s.rect(226, 54, 50, 66, "#2A2A2E")
    s.path("M232,114 L232,76 Q251,52 270,76 L270,114 Z", g.DEEP)
    s.rect(232, 96, 38, 18, g.TEAL)
    for x in (236, 243, 250, 258, 265):
        s.circle(x, 96, 1.3, g.AMBER)
    s.circle(260, 74, 3.5, g.MOON)
    kit.vignette(s, 0.5)


def LHTOP(s, state=None):
    night(s, 140, moon_at=(40, 40))
    # the window frames all round
    for x in range(0, W + 1, 60):
        s.rect(x - 3, 0, 6, 160, "#2A2F38")
    s.rect(0, 0, W, 8, "#2A2F38")
    s.rect(0, 150, W, 67, "#3A3F4A")
    s.rect(0, 150, W, 6, "#5A606C")
    # the great lamp
    s.rect(110, 120, 70, 40, "#3A3F4A")
    s.ellipse(145, 84, 42, 48, "#C9DDFE", "#8A96A8", 2, opacity=0.85)
    for k in range(-3, 4):
        s.line(145 + k * 10, 40, 145 + k * 10, 128, "#8A96A8", sw=1, opacity=0.6)
    for k in range(-3, 4):
        s.line(105, 84 + k * 11, 185, 84 + k * 11, "#8A96A8", sw=1, opacity=0.5)
    s.ellipse(145, 84, 14, 16, "#F0F4FF", opacity=0.6)
    # the brass telescope on its stand
    s.line(230, 200, 240, 150, "#5A4030", sw=3)
    s.line(250, 200, 240, 150, "#5A4030", sw=3)
    s.line(222, 140, 282, 118, "#B8893E", sw=8)
    s.line(222, 140, 236, 135, "#8A6428", sw=9)
    # the small cupboard
    s.rect(20, 150, 50, 50, "#6A4C34", "#3B2A1E", 1)
    if state == "cupboard open":
        s.rect(23, 153, 44, 44, "#2A1E16")
        s.line(23, 175, 67, 175, "#6A4C34", sw=2)
        for i in range(3):
            s.rect(27 + i * 5, 158, 3.5, 15, "#F0E8D0")              # candles
        s.rect(44, 166, 12, 7, "#C8483A")                            # matches
        s.circle(35, 189, 6, "#C9B68E")                              # a ball of string
        s.rect(46, 181, 16, 12, "#2E5A9A", g.AMBER, 1)               # the batteries
        s.text(54, 189.5, "+", 7, g.AMBER, anchor="middle")
        s.poly([(20, 150), (6, 146), (6, 204), (20, 200)], "#7A5A40")
    else:
        s.line(45, 152, 45, 198, "#3B2A1E", sw=1)
        s.circle(42, 176, 1.5, g.AMBER)
        s.circle(48, 176, 1.5, g.AMBER)
    s.text(100, 205, "", 8, g.ICE)


# ---------------------------------------------------------------- the beach and the cave

def BEACH(s, state=None):
    night(s, 110, moon_at=(220, 30))
    s.path("M0,150 Q100,130 200,140 Q260,144 302,132 L302,217 L0,217 Z", "#B8A47A")
    s.path("M0,150 Q100,130 200,140 Q260,144 302,132", None, g.WHITE, 3, opacity=0.5)
    s.path("M0,142 Q100,124 200,134 Q260,138 302,126", None, g.FOAM, 1.5, opacity=0.5)
    # black rocks to the west and the harbour lights to the east
    kit.rocks(s, 160, n=0)
    s.path("M0,160 Q10,120 40,125 Q55,110 70,140 L80,170 L0,180 Z", "#1E232E")
    for x in (260, 270, 284):
        g.lit_window(s, x, 104, 3, 3)
    # the old dinghy upside down
    s.path("M120,176 Q170,146 230,172 Z", "#5A7AB0")
    s.path("M120,176 Q170,160 230,172", None, "#3A5A8B", 2)
    s.ellipse(175, 180, 60, 5, "#8A7A58", opacity=0.6)
    # shells
    for _ in range(10):
        x = s.rng.uniform(20, 290)
        y = s.rng.uniform(186, 212)
        s.path(f"M{x - 4},{y} Q{x},{y - 6} {x + 4},{y} Z", s.rng.choice(["#F0E0D0", "#E8B8A0", "#F4EBC8"]))


def POOLS(s, state=None):
    night(s, 90, moon_at=(250, 26))
    s.rect(0, 110, W, 107, "#1E232E")
    kit.rocks(s, 130, color="#2A303C", n=8, size=30)
    kit.rocks(s, 180, color="#2E3542", n=7, size=34)
    # rock pools full of clear water, seaweed and tiny fish
    for cx, cy, rx, ry in ((80, 170, 50, 14), (210, 150, 42, 11), (200, 200, 60, 13)):
        s.ellipse(cx, cy, rx, ry, "#2E7A8A")
        s.ellipse(cx, cy - 2, rx - 6, ry - 4, "#4A9AAA", opacity=0.6)
        for k in range(4):
            sx = cx + s.rng.uniform(-rx * 0.7, rx * 0.7)
            s.path(f"M{sx},{cy + ry * 0.5} q-3,-8 1,-14 q3,-5 -1,-10", None, "#3A8A4A", 2)
        fx = cx + s.rng.uniform(-rx * 0.5, rx * 0.5)
        s.ellipse(fx, cy, 3, 1.5, g.AMBER)
        s.poly([(fx - 3, cy), (fx - 6, cy - 2), (fx - 6, cy + 2)], g.AMBER)
    # the dark opening in the cliff to the west
    s.path("M0,40 Q40,30 70,60 L80,120 L0,130 Z", "#2A303C")
    kit.cave_mouth(s, 30, 118, 40, 50)


def CMOUTH(s, state=None):
    s.rect(0, 0, W, H, s.linear([(0, "#2A303C"), (1, "#1A1E26")]))
    # the huge mouth of the cave
    s.path("M20,217 Q10,40 150,30 Q290,40 282,217 Z", "#05070A")
    s.path("M60,217 Q60,80 150,70 Q240,80 242,217 Z", "#000000", opacity=0.7)
    for x in range(50, 260, 16):
        s.poly([(x, 38 + abs(150 - x) * 0.3), (x + 4, 60 + abs(150 - x) * 0.25), (x + 8, 38 + abs(150 - x) * 0.3)], "#2A303C")
    # the wet rocky floor and the sea
    s.rect(0, 190, W, 27, "#1E3A4A")
    s.line(0, 192, W, 192, g.FOAM, sw=1, opacity=0.4)
    # the old sign on the rock
    s.rect(232, 90, 62, 44, "#6A4C34", "#3B2A1E", 1.5)
    s.text(263, 101, "DANGER", 8, "#E8D8B0", anchor="middle")
    s.text(263, 110, "DEEP WATER", 6.5, "#E8D8B0", anchor="middle")
    s.text(263, 118, "NO ENTRY", 6.5, "#E8D8B0", anchor="middle")
    s.text(263, 129, "KEEP OUT!", 7.5, g.RED, anchor="middle", italic=True)
    s.line(248, 96, 256, 86, "#3B2A1E", sw=1)
    s.line(278, 96, 270, 86, "#3B2A1E", sw=1)
    # drops
    for x, y in ((130, 90), (170, 110), (150, 140)):
        s.ellipse(x, y, 1.5, 3, g.FOAM, opacity=0.6)


def CAVE(s, state=None):
    s.rect(0, 0, W, H, "#05070A")
    # the beam of my torch lights up the wet walls
    s.poly([(150, 217), (40, 20), (280, 20)], s.radial([(0, "#FFF0C0", 0.35), (1, "#FFF0C0", 0)], 0.5, 0.2, 0.8))
    s.path("M0,0 L302,0 L302,40 Q150,70 0,40 Z", "#1E232E")
    for x in range(20, 290, 14):
        ln = s.rng.uniform(14, 40)
        s.poly([(x, 40 + (abs(150 - x) * -0.1) + 12), (x + 3, 40 + ln + 12), (x + 6, 40 + 12)], "#D8D8D0", opacity=0.85)
    s.path("M0,40 Q40,120 20,217 L0,217 Z", "#2A303C")
    s.path("M302,40 Q262,120 282,217 L302,217 Z", "#2A303C")
    # the black channel of water beside the path
    s.path("M0,150 Q120,140 190,217 L0,217 Z", "#0A1A24")
    s.path("M10,160 Q110,150 170,210", None, g.FOAM, 1, opacity=0.35)
    s.path("M190,217 Q160,150 302,140 L302,217 Z", "#3A3A40")
    kit.vignette(s, 0.6)


def SMUG(s, state=None):
    s.rect(0, 0, W, H, "#14110E")
    s.path("M0,0 Q150,40 302,0 L302,217 L0,217 Z", "#2A241E")
    s.rect(0, 160, W, 57, "#3A3028")
    kit.lamp_glow(s, 150, 120, 140, "#FFF0C0", 0.18)
    # old barrels and broken bottles
    kit.barrel(s, 20, 110, 36, 56)
    kit.barrel(s, 60, 120, 32, 48, color="#6A3424")
    kit.barrel(s, 240, 116, 36, 52)
    for x, y in ((110, 186), (200, 192), (130, 196)):
        s.rect(x, y, 14, 5, "#2A6A3A", rx=2, opacity=0.9)
        s.rect(x + 14, y + 1, 5, 3, "#2A6A3A")
    # the big wooden chest
    s.rect(110, 122, 90, 52, "#6A4C34", "#3B2A1E", 2)
    if state == "chest open":
        s.path("M110,122 L118,72 L208,72 L200,122 Z", "#7A5A40", "#3B2A1E", 2)   # the lid, up
        s.rect(112, 118, 86, 10, "#1A120C")
        for k in range(3):
            s.rect(122 + k * 12, 100, 8, 22, "#5A2A1A", opacity=0.95)            # rum bottles
            s.rect(124 + k * 12, 94, 4, 8, "#5A2A1A")
        s.rect(160, 112, 14, 6, g.WHITE)                                          # cigarettes
        s.line(176, 118, 190, 106, "#8A96A8", sw=2)                               # the pliers
        s.line(180, 118, 192, 108, "#8A96A8", sw=2)
        s.line(172, 122, 178, 117, g.RED, sw=3.5)
        s.line(176, 124, 182, 118, g.RED, sw=3.5)
    else:
        s.path("M110,122 Q155,96 200,122 Z", "#7A5A40", "#3B2A1E", 2)
    s.rect(110, 120, 90, 5, "#B8893E")
    s.rect(149, 126, 12, 14, "#B8893E")
    s.circle(155, 133, 2, "#1A1A1A")
    for x in (124, 186):
        s.rect(x, 124, 6, 50, "#B8893E", opacity=0.8)
    kit.vignette(s, 0.6)


# ---------------------------------------------------------------- the moor

def CROSS(s, state=None):
    night(s, 130, sea=False, moon_at=(240, 36), ground=("#3A4A34", "#232E20"))
    g.hills(s, 130, 14, "#2A3A28")
    # the road from the bottom to the north and the track to the west
    s.poly([(110, 217), (146, 130), (158, 130), (200, 217)], "#4A4640")
    s.poly([(0, 160), (130, 160), (120, 176), (0, 186)], "#5A4A34")
    # the fort far away on the cliffs
    s.rect(140, 112, 30, 12, "#1A1E26")
    s.rect(134, 108, 8, 16, "#1A1E26")
    s.rect(168, 108, 8, 16, "#1A1E26")
    # the wooden signpost
    s.rect(216, 100, 5, 90, "#5A4030")
    for (y, txt, left) in ((104, "THE FORT", False), (122, "MEADOW", True), (140, "VILLAGE", True)):
        if left:
            s.poly([(218, y), (170, y), (164, y + 6), (170, y + 12), (218, y + 12)], "#7A5A40")
            s.text(192, y + 9, txt, 7, g.ICE, anchor="middle")
        else:
            s.poly([(220, y), (266, y), (272, y + 6), (266, y + 12), (220, y + 12)], "#7A5A40")
            s.text(244, y + 9, txt, 7, g.ICE, anchor="middle")
    # wind in the grass
    for _ in range(16):
        x, y = s.rng.uniform(0, W), s.rng.uniform(140, 215)
        s.line(x, y, x + 6, y - 5, "#4A6A44", sw=1)


def MEADOW(s, state=None):
    night(s, 110, sea=False, moon_at=(60, 30), ground=("#3A5A3A", "#24382A"))
    kit.trees(s, 112, n=14, x0=150, x1=302, hmin=24, hmax=40)
    # the low stone wall
    for x in range(0, W, 12):
        s.rect(x, 132 + (x % 24 == 0) * 1, 11, 7, "#7A7A78", rx=2)
        s.rect(x + 6, 126, 11, 7, "#8A8A86", rx=2)
    # sheep
    for x, y, sc in ((60, 170, 1.0), (130, 160, 0.8), (190, 190, 1.2), (250, 165, 0.9), (100, 198, 1.1)):
        for dx, dy in ((-6, 0), (0, -3), (6, 0), (0, 3), (-3, -4), (4, -4)):
            s.circle(x + dx * sc, y + dy * sc, 6 * sc, "#E6E6DA")
        s.ellipse(x + 12 * sc, y - 2 * sc, 4 * sc, 5 * sc, "#2A2A2A")
        s.circle(x + 13 * sc, y - 3.5 * sc, 0.8 * sc, g.WHITE)
        for dx in (-5, 5):
            s.rect(x + dx * sc, y + 5 * sc, 2 * sc, 6 * sc, "#2A2A2A")


def FOREST(s, state=None):
    s.rect(0, 0, W, H, s.linear([(0, "#0A1410"), (1, "#14221A")]))
    for depth, col in ((0, "#10201A"), (1, "#16291F"), (2, "#1C3326")):
        for _ in range(9):
            x = s.rng.uniform(-10, W + 10)
            w = 6 + depth * 5
            s.rect(x, 0, w, 170 + depth * 14, "#2A1E16" if depth == 2 else "#1E1812")
            s.poly([(x + w / 2, 0), (x - 30 - depth * 6, 90 + depth * 20), (x + w + 30 + depth * 6, 90 + depth * 20)], col, opacity=0.9)
    s.rect(0, 178, W, 39, "#3A2E20")
    for _ in range(40):
        x, y = s.rng.uniform(0, W), s.rng.uniform(180, 215)
        s.line(x, y, x + 4, y + 1, "#6A5030", sw=1)
    # orange mushrooms with white spots
    for x, y in ((60, 190), (74, 196), (210, 186), (226, 194)):
        s.rect(x - 1.5, y - 6, 3, 8, "#E6E0D0")
        s.path(f"M{x - 7},{y - 5} Q{x},{y - 16} {x + 7},{y - 5} Z", g.ORANGE)
        s.circle(x - 2, y - 9, 1.2, g.WHITE)
        s.circle(x + 3, y - 8, 1, g.WHITE)
    # the squirrel on a branch
    s.line(240, 80, 302, 74, "#2A1E16", sw=4)
    s.ellipse(262, 70, 6, 5, "#A0502A")
    s.circle(268, 64, 3.5, "#A0502A")
    s.path("M256,72 Q244,60 254,54", None, "#A0502A", 5)
    s.circle(269, 63, 0.9, "#000000")


def HILL(s, state=None):
    night(s, 140, moon_at=(60, 34), stars=60)
    # the fort on the cliffs to the east, far away, with lights and a missile tower
    s.path("M170,140 L200,112 L302,108 L302,140 Z", "#16233A")
    s.rect(220, 96, 60, 14, "#1A1E26")
    for x in (226, 240, 262):
        g.lit_window(s, x, 100, 3, 3)
    kit.radar(s, 286, 108, 20)
    kit.searchlight(s, 230, 96, 200, 20, 14)
    # the hilltop in front, with a cairn of stones
    s.path("M0,170 Q100,140 200,160 Q260,170 302,190 L302,217 L0,217 Z", "#2F4A3A")
    for i, (x, y, r) in enumerate(((80, 160, 14), (96, 160, 12), (88, 148, 11), (72, 150, 9), (104, 150, 9), (88, 136, 8), (88, 126, 6))):
        s.ellipse(x, y, r, r * 0.75, "#7A7A78" if i % 2 else "#8A8A86", "#4A4A4A", 0.8)
    for _ in range(14):
        x, y = s.rng.uniform(0, W), s.rng.uniform(172, 215)
        s.line(x, y, x + 5, y - 6, "#4A6A44", sw=1)


# ---------------------------------------------------------------- the base

def BROAD(s, state=None):
    night(s, 120, sea=False, moon_at=(50, 30), ground=("#3A4A34", "#232E20"))
    s.poly([(90, 217), (146, 120), (160, 120), (240, 217)], "#1E2026")
    for i in range(6):
        t = i / 6
        y = 124 + 93 * t ** 1.5
        s.rect(152 - 1 - t * 2, y, 2 + t * 4, 6 + 6 * t, g.WHITE, opacity=0.7)
    kit.fence(s, 100, h=70, x0=196, x1=302)
    s.poly([(196, 100), (170, 120), (170, 130), (196, 170)], "#6E7A8C", opacity=0.3)
    # the camera on a pole
    s.rect(60, 60, 4, 120, "#3A3A3A")
    s.rect(46, 56, 26, 12, "#C9CED8", rx=2)
    s.rect(40, 59, 8, 6, "#3A3A3A")
    s.circle(42, 62, 2, g.RED)
    s.poly([(40, 62), (0, 110), (0, 140)], g.RED, opacity=0.12)
    # the big sign
    s.rect(212, 150, 84, 40, g.WHITE, g.RED, 2)
    s.text(254, 162, "SEAWOLF LTD.", 8, "#1A1A1A", anchor="middle")
    s.text(254, 173, "PRIVATE ROAD", 8, g.RED, anchor="middle")
    s.text(254, 184, "NO VISITORS!", 8, g.RED, anchor="middle")
    s.rect(230, 190, 3, 24, "#3A3A3A")
    s.rect(276, 190, 3, 24, "#3A3A3A")


def GATE(s, state=None):
    night(s, 110, sea=False, moon_at=(270, 24), ground=("#2E2F34", "#1E1F24"))
    # the grey fort and modern buildings behind the fence
    s.rect(20, 50, 160, 60, "#4A4F5C")
    for x in range(20, 180, 16):
        s.rect(x, 42, 10, 10, "#4A4F5C")
    kit.building(s, 190, 110, 60, 44, color="#5E6878", lit=0.5)
    kit.fence(s, 80, h=40, x0=0, x1=302)
    # the road and the barrier
    s.poly([(70, 217), (120, 120), (180, 120), (230, 217)], "#1E2026")
    if state == "barrier up":
        s.group("translate(100,130) rotate(-70)", lambda: _barrier(s))
    else:
        _barrier(s, at=(100, 130))
    s.rect(94, 126, 12, 30, "#3A3F4A")
    # the guard's hut
    s.rect(210, 112, 60, 60, "#8390A3")
    s.rect(206, 106, 68, 8, "#5E6878")
    g.lit_window(s, 220, 126, 36, 18)
    kit.lamp_glow(s, 238, 135, 40)
    g.person(s, 238, 146, 26, coat="#2A3520", skin="#D2A57E", hat="#2A3520")
    kit.searchlight(s, 274, 104, 120, 217, 40)


def _barrier(s, at=(0, 0)):
    x, y = at
    for i in range(8):
        s.rect(x + i * 16, y, 16, 7, g.RED if i % 2 == 0 else g.WHITE)


def COURT(s, state=None):
    night(s, 100, sea=False, moon_at=None, ground=("#3A3F4A", "#2A2E37"), stars=30)
    # headquarters at the back, barracks left, canteen right
    kit.building(s, 90, 110, 120, 70, color="#5E6878", lit=0.6)
    s.rect(136, 80, 30, 30, "#2A2F38")
    kit.building(s, 0, 150, 70, 90, color="#4A4F5C", lit=0.4)
    kit.building(s, 232, 150, 70, 90, color="#4A4F5C", lit=0.7)
    # the flagpole with the black wolf
    s.rect(220, 10, 3, 100, "#C9CED8")
    s.path("M223,14 Q240,10 258,16 Q274,22 290,16 L290,44 Q274,50 258,44 Q240,38 223,42 Z", "#E6E6EE")
    s.path("M244,38 L248,24 L252,30 L262,26 L266,34 L260,38 Z", "#1A1A1A")
    s.poly([(247, 24), (249, 18), (251, 26)], "#1A1A1A")
    # trucks along the wall
    for x in (20, 200):
        s.rect(x, 160, 60, 26, "#3B4A2E")
        s.rect(x + 60, 168, 22, 18, "#3B4A2E")
        s.rect(x + 64, 171, 12, 7, "#8FB3D9")
        for wx in (x + 12, x + 48, x + 72):
            s.circle(wx, 188, 6, "#15181D")
    if state != "empty":
        for x, b in ((110, 200), (150, 186), (180, 206)):
            g.person(s, x, b, 40, coat="#2E5A9A", skin="#D2A57E")


def BARR(s, state=None):
    kit.interior(s, wall="#6E7A6A", floor="#3A3F3A", ceiling="#2A2E2A", back=(80, 30, 222, 140))
    kit.ceiling_lamp(s, 150, 22, color="#E6F0FF")
    # metal lockers and the poster
    for i in range(5):
        x = 90 + i * 16
        s.rect(x, 70, 15, 66, "#7C889A", "#4A5463", 1)
        for k in range(3):
            s.line(x + 4, 76 + k * 3, x + 11, 76 + k * 3, "#4A5463", sw=0.8)
    s.rect(100, 38, 56, 28, "#E8D8B0")
    s.circle(112, 50, 6, "#D2A57E")
    s.text(138, 50, "WORK HARD", 5.5, g.RED, anchor="middle")
    s.text(138, 58, "EAT WELL", 5.5, g.RED, anchor="middle")
    # bunk beds along the walls
    for x, y, w in ((0, 150, 70), (0, 100, 60), (230, 150, 72), (236, 100, 66)):
        kit.bed(s, x + 4, y, w - 8, 16)
    s.rect(180, 100, 5, 70, "#5A5A5A")
    kit.bed(s, 170, 170, 100, 20, blanket="#4A6A4A")
    # Sam snoring in the front bed
    s.circle(196, 160, 8, "#D2A57E")
    s.text(210, 144, "Z z z", 12, g.ICE, italic=True)


def CANT(s, state=None):
    kit.interior(s, wall="#C9C0A8", floor="#5A5A5E", ceiling="#4A4A4E")
    kit.ceiling_lamp(s, 100, 20, color="#F0F4FF")
    kit.ceiling_lamp(s, 200, 20, color="#F0F4FF")
    # the stove with the huge pot of soup and the kitchen door
    s.rect(70, 100, 70, 50, "#8A9098")
    s.rect(80, 70, 50, 32, "#5E6878")
    s.ellipse(105, 70, 25, 6, "#C88A3A")
    s.path("M96,62 q4,-10 0,-18 M110,60 q-4,-10 2,-20", None, g.WHITE, 2, opacity=0.5)
    kit.door(s, 190, 70, 32, 80, color="#8A9098", label="KITCHEN")
    # the brass bell
    s.path("M166,62 Q158,64 156,84 L180,84 Q178,64 170,62 Z", "#D8A848")
    s.rect(166, 54, 4, 10, "#5A4030")
    s.circle(168, 87, 3, "#B8893E")
    # long tables with plastic chairs
    for y in (165, 195):
        s.rect(30, y, 242, 8, "#D8D8D0")
        s.rect(40, y + 8, 4, 14, "#8A8A86")
        s.rect(258, y + 8, 4, 14, "#8A8A86")
    if state == "full":
        for y in (165, 195):
            for x in range(50, 260, 28):
                g.person(s, x, y + 4, 34, coat=s.rng.choice(["#2E5A9A", "#3B4A2E", "#2E5A9A"]), skin="#D2A57E")
                s.ellipse(x + 8, y - 1, 6, 2, g.WHITE)
    else:
        for x in range(50, 260, 28):
            s.rect(x, 180, 12, 12, "#C8483A", rx=2, opacity=0.8)


def HQ(s, state=None):
    kit.interior(s, wall="#8A8070", floor="#6A6458", ceiling="#3A3630")
    # the polished floor
    s.poly([(60, 150), (242, 150), (270, 217), (32, 217)], "#FFFFFF", opacity=0.06)
    kit.ceiling_lamp(s, 150, 20, color="#F0F4FF")
    # the large portrait of a man in uniform
    s.rect(120, 34, 62, 74, "#B8893E")
    s.rect(125, 39, 52, 64, "#3A4A5A")
    g.person(s, 151, 140, 90, coat="#3B4A2E", skin="#D2A57E", hat="#2A3520")
    s.rect(125, 103, 52, 40, "#8A8070")
    # the empty reception desk and the plastic plant
    s.rect(100, 118, 102, 34, "#5A4030")
    s.rect(98, 114, 106, 6, "#7A5A40")
    s.rect(212, 128, 14, 18, "#C8483A")
    for a in range(-60, 61, 24):
        r = math.radians(a - 90)
        s.line(219, 128, 219 + math.cos(r) * 20, 128 + math.sin(r) * 24, "#3A8A4A", sw=3)
    # doors: office west, radio room east, corridor north
    kit.door(s, 18, 70, 26, 110, label="OFFICE")
    kit.door(s, 258, 70, 26, 110, label="RADIO")
    s.rect(70, 60, 24, 90, "#2A2620")


def OFFICE(s, state=None):
    kit.interior(s, wall="#6A5A4A", floor="#7A2A2A", ceiling="#3A2E24")
    kit.window_night(s, 118, 40, 66, 60)
    if state is None:
        # the painting of a stormy sea, hanging a little crooked
        s.group("rotate(6 220 61)", lambda: _painting(s, 200, 46))
    else:
        # the painting stands on the floor; a small grey safe is in the wall
        s.group("rotate(-8 254 150)", lambda: _painting(s, 236, 122))
        kit.safe(s, 206, 50, 30, 26, open_=state == "safe open")
        if state == "safe open":
            s.rect(210, 62, 12, 8, g.WHITE, "#8A96A8", 0.6, rx=1)      # the key card
            s.rect(216, 56, 14, 16, "#C8483A", opacity=0.95)            # the red file
            s.text(223, 66, "TOP", 4, g.WHITE, anchor="middle")
        else:
            for r in range(3):
                for c in range(3):
                    s.circle(212 + c * 3, 56 + r * 3, 0.9, g.PALE)
    # the heavy desk
    s.poly([(84, 130), (218, 130), (236, 150), (66, 150)], "#4A2E20")
    s.rect(66, 150, 170, 40, "#3A2418")
    s.rect(80, 156, 50, 30, "#4A2E20")
    s.rect(170, 156, 50, 30, "#4A2E20")
    s.rect(150, 124, 40, 8, g.ICE)  # papers
    s.rect(100, 122, 8, 10, g.AMBER)  # a desk lamp
    kit.lamp_glow(s, 104, 124, 30)
    s.rect(196, 100, 20, 30, "#2A2A2A") if False else None
    # chair behind the desk
    s.rect(130, 98, 42, 32, "#1A1A1A", rx=4)


def _painting(s, x, y):
    s.rect(x, y, 40, 30, "#B8893E")
    s.rect(x + 3, y + 3, 34, 24, "#4A5A6A")
    s.path(f"M{x + 3},{y + 20} q8,-10 17,0 q8,-10 17,0 L{x + 37},{y + 27} L{x + 3},{y + 27} Z", "#2A3A4A")
    kit.ship(s, x + 12, y + 17, 12)


def RADIO(s, state=None):
    kit.interior(s, wall="#5E6878", floor="#3A3F4A", ceiling="#2A2E37")
    # the big radio with dials and little lights fills the wall
    s.rect(62, 36, 178, 100, "#2C333F", "#1A1E26", 2)
    for i in range(4):
        cx = 84 + i * 44
        s.circle(cx, 64, 13, "#1A1E26", g.METAL, 1.5)
        s.line(cx, 64, cx + 8 * math.cos(i), 64 - 8 * abs(math.sin(i + 1)), g.AMBER, sw=1.5)
    s.rect(74, 86, 154, 16, "#0A1A22")
    s.path("M76,94 " + " ".join(f"L{76 + k * 5},{94 + (4 if k % 2 else -4) * s.rng.random()}" for k in range(30)), None, g.GREEN_LIGHT, 1)
    for i in range(18):
        s.circle(76 + i * 8.5, 114, 2, s.rng.choice([g.RED, g.GREEN_LIGHT, g.AMBER]))
    for i in range(10):
        s.rect(76 + i * 15, 122, 9, 7, "#5E6878")
    # the table with the microphone and headphones
    kit.table(s, 80, 150, 142, h=30, color="#6A6A6E")
    s.rect(140, 134, 6, 18, "#1A1A1A")
    s.circle(143, 132, 5, "#3A3A3A")
    s.path("M170,148 Q182,130 194,148", None, "#1A1A1A", 3)
    s.text(236, 30, "", 6, g.ICE)


def HANGAR(s, state=None):
    # a rock hall with a metal floor
    s.rect(0, 0, W, H, s.linear([(0, "#2A2E37"), (1, "#4A4F5C")]))
    s.path("M0,0 Q151,-20 302,0 L302,40 Q151,10 0,40 Z", "#1E222A")
    s.poly([(0, 217), (60, 130), (242, 130), (302, 217)], "#5E6470")
    for x in range(0, W, 30):
        s.line(151 + (x - 151) * 0.6, 130, x, 217, "#4A4F5C", sw=1)
    for x in (60, 150, 240):
        s.line(x, 0, x, 40, "#8390A3", sw=1)
        kit.ceiling_lamp(s, x, 34, color="#F0F4FF")
    # the lift doors with the card reader at the north end
    s.rect(122, 64, 58, 66, "#3A3F4A")
    if state == "lift open":
        s.rect(128, 70, 46, 60, "#D8E0EA")
        kit.lamp_glow(s, 151, 100, 40, "#F0F4FF", 0.4)
        s.rect(128, 70, 6, 60, "#8A96A8")
        s.rect(168, 70, 6, 60, "#8A96A8")
    else:
        s.rect(128, 70, 22, 60, "#8A96A8")
        s.rect(152, 70, 22, 60, "#8A96A8")
    s.rect(186, 90, 10, 16, "#1A1E26", g.METAL, 0.8)
    s.rect(188, 93, 6, 3, g.GREEN_LIGHT if state == "lift open" else g.RED)
    # wooden crates along the walls
    for x, y, sz in ((6, 150, 30), (36, 160, 26), (14, 124, 26), (256, 150, 34), (236, 168, 24)):
        kit.crate(s, x, y, sz)
    # the black helicopter
    kit.helicopter(s, 150, 172, 130, color="#1A1E26")


def WORK(s, state=None):
    kit.interior(s, wall="#6E7482", floor="#4A4640", ceiling="#2A2E37")
    kit.ceiling_lamp(s, 150, 24, color="#F0F4FF")
    # tool rack with painted shapes
    s.rect(70, 36, 162, 70, "#8A7A5A")
    tools_ = [("M84,46 l0,44 l6,0 l0,-44 Z", True), ("M104,44 l10,0 l0,10 l-3,0 l0,36 l-4,0 l0,-36 l-3,0 Z", True),
              ("M128,46 l4,40 l4,-40 Z", False), ("M150,44 l16,0 l0,8 l-6,0 l0,38 l-4,0 l0,-38 l-6,0 Z", True),
              ("M184,46 l6,0 l0,44 l-6,0 Z", False), ("M204,46 q10,10 0,20 l2,24 l-4,0 l0,-24 q-10,-10 2,-20 Z", True)]
    for d, present in tools_:
        s.path(d, "#1A1A1A" if present else "#2A2A2A", opacity=1 if present else 0.35)
        if present:
            s.path(d, "#B0B8C4")
    # the long workbench with oil, screws and wire
    s.poly([(50, 130), (252, 130), (272, 150), (30, 150)], "#6A4C34")
    s.rect(30, 150, 242, 10, "#4A3426")
    for x in (40, 256):
        s.rect(x, 160, 6, 40, "#4A3426")
    s.ellipse(90, 140, 16, 4, "#1A1A1A", opacity=0.7)
    s.path("M150,140 q10,-8 20,0 q10,8 20,0", None, g.ORANGE, 1.5)
    for k in range(8):
        s.circle(110 + s.rng.uniform(0, 30), 138 + s.rng.uniform(0, 8), 1.2, "#C9CED8")
    s.rect(210, 126, 18, 14, g.RED, rx=2)  # an oil can


def LIFT(s, state=None):
    s.rect(0, 0, W, H, s.linear([(0, "#8A96A8"), (1, "#5E6878")], 0, 0, 1, 0))
    # steel walls with panels
    for x in range(0, W, 50):
        s.line(x, 0, x, H, "#4A5463", sw=1.5)
    s.rect(0, 180, W, 37, "#3A3F4A")
    for x in range(0, W, 12):
        s.line(x, 180, x + 10, 217, "#2A2E37", sw=1)
    # the open doors showing the hangar or the corridor below
    s.rect(70, 30, 120, 150, "#2A2E37")
    if state == "down below":
        s.rect(76, 36, 108, 144, "#6A6A64")
        s.poly([(76, 180), (118, 90), (142, 90), (184, 180)], "#8A8A84")
        s.rect(118, 70, 24, 20, "#3A3A36")
        kit.ceiling_lamp(s, 130, 50, color="#F0F4FF")
        s.text(130, 46, "", 6, g.ICE)
    else:
        s.rect(76, 36, 108, 144, "#3A3F4A")
        kit.helicopter(s, 130, 140, 90, color="#1A1E26")
        for x in (90, 160):
            kit.crate(s, x, 150, 20)
    # the big green button
    s.rect(216, 90, 40, 50, "#3A3F4A", "#2A2E37", 1.5, rx=3)
    s.circle(236, 115, 12, "#2A7A3A")
    s.circle(236, 113, 10, g.GREEN_LIGHT)
    kit.lamp_glow(s, 236, 113, 24, g.GREEN_LIGHT, 0.3)


def LOWC(s, state=None):
    lit = state != "torchlight"
    if lit:
        kit.interior(s, wall="#5E5E5A", floor="#4A4A46", ceiling="#7A7A76", back=(126, 80, 176, 120))
        kit.pipes(s, 10, n=2)
        for x in (90, 151, 212):
            s.rect(x - 10, 20, 20, 4, "#F0F4FF")
            kit.lamp_glow(s, x, 26, 30, "#F0F4FF", 0.3)
        # thin red laser beams from the floor to the ceiling
        for x in (110, 135, 160, 185):
            s.line(x, 30, x + 8, 205, "#FF8080", sw=6, opacity=0.2)
            s.line(x, 30, x + 8, 205, g.RED, sw=1.8)
    else:
        # dark: only my torch shows the fuse box on the wall
        kit.interior(s, wall="#2A2A28", floor="#1A1A18", ceiling="#222220", back=(126, 80, 176, 120))
        s.poly([(180, 217), (0, 30), (0, 196)], s.linear([(0, "#FFF0C0", 0.05), (1, "#FFF0C0", 0.3)], 1, 1, 0, 0.4))
        s.ellipse(38, 106, 40, 50, s.radial([(0, "#FFF0C0", 0.35), (1, "#FFF0C0", 0)]))
        kit.vignette(s, 0.7)
    # the grey fuse box with its sign, its door open in the two later pictures
    s.poly([(20, 70), (56, 76), (56, 136), (20, 142)], "#8A9098" if lit else "#7C8288")
    if state is None:
        s.poly([(28, 84), (48, 88), (48, 100), (28, 98)], g.AMBER)
        s.text(38, 96, "!", 9, "#1A1A1A", anchor="middle")
    else:
        s.poly([(24, 76), (52, 81), (52, 131), (24, 136)], "#1A1A1E")
        s.poly([(20, 70), (6, 66), (6, 146), (20, 142)], "#6E7482")
        s.path("M30,84 Q40,100 32,126", None, "#2E6AD8", 2.5)        # the blue wire
        if state == "torchlight":
            s.path("M42,86 Q46,96 42,104", None, g.RED, 2.5)         # the cut red wire
            s.path("M43,112 Q47,120 44,128", None, g.RED, 2.5)
        else:
            s.path("M42,86 Q50,106 44,128", None, g.RED, 2.5)


def STEEL(s, state=None):
    s.rect(0, 0, W, H, "#2A2A2C")
    kit.interior(s, wall="#5E6064", floor="#3A3A3C", ceiling="#2A2A2C", back=(50, 24, 252, 160))
    # the huge steel door
    if state == "door open":
        s.rect(90, 50, 122, 110, "#0A1830")
        s.rect(90, 50, 122, 110, s.radial([(0, "#5AA0FF", 0.7), (1, "#5AA0FF", 0.1)]))
        kit.lamp_glow(s, 151, 120, 90, "#5AA0FF", 0.3)
        s.rect(84, 50, 14, 110, "#8A96A8")
    else:
        s.rect(90, 50, 122, 110, s.linear([(0, "#9AA4B2"), (1, "#6E7886")], 0, 0, 1, 0))
        for x in range(100, 212, 14):
            s.circle(x, 56, 1.5, "#4A5463")
            s.circle(x, 154, 1.5, "#4A5463")
        s.line(151, 50, 151, 160, "#4A5463", sw=2)
        for y in (80, 130):
            s.rect(96, y, 110, 4, "#5E6878")
    # the red emergency lamp
    s.rect(142, 34, 18, 10, g.RED, rx=4)
    kit.lamp_glow(s, 151, 40, 60, g.RED, 0.5)
    # the microphone and its sign
    s.rect(226, 90, 20, 26, "#2A2E37", "#8A96A8", 1, rx=2)
    for y in range(95, 113, 3):
        s.line(230, y, 242, y, "#8A96A8", sw=1)
    s.rect(216, 66, 40, 18, "#E8C547")
    s.text(236, 74, "VOICE", 6, "#1A1A1A", anchor="middle")
    s.text(236, 81, "CONTROL", 6, "#1A1A1A", anchor="middle")


def CONTROL(s, state=None):
    s.rect(0, 0, W, H, "#0E1624")
    # screens cover the walls
    for row in range(2):
        for col in range(6):
            x, y = 6 + col * 50, 8 + row * 36
            s.rect(x, y, 44, 30, "#0A1A22", "#2A3A4A", 1)
            s.rect(x + 2, y + 2, 40, 26, "#3FA7C9", opacity=0.2)
            s.path(f"M{x + 4},{y + 22} " + " ".join(f"L{x + 4 + k * 6},{y + 8 + s.rng.uniform(0, 14)}" for k in range(7)), None, "#3FA7C9", 1)
    # the big countdown screen
    s.rect(70, 84, 162, 44, "#0A0A0A", "#4A5A6A", 2)
    if state == "launch stopped":
        s.rect(72, 86, 158, 40, "#F0F4FF", opacity=0.9)
        s.text(151, 103, "LAUNCH CANCELLED", 12, "#1A5A2A", anchor="middle")
        s.text(151, 120, "00 00 59", 12, "#1A5A2A", anchor="middle")
        kit.lamp_glow(s, 151, 106, 120, "#5AA0FF", 0.25)
    else:
        s.text(151, 103, "LAUNCH IN", 11, g.RED, anchor="middle")
        s.text(151, 122, "14:00", 16, g.RED, anchor="middle")
    # the big console with the keyboard and the red button
    kit.console(s, 40, 136, 222, 80, screens=3)
    s.rect(100, 176, 70, 12, "#1A1E26")
    for k in range(14):
        s.rect(102 + k * 4.8, 178, 3.8, 3.5, "#8A96A8")
        s.rect(102 + k * 4.8, 183, 3.8, 3.5, "#8A96A8")
    s.circle(210, 180, 12, "#5A1A1A")
    s.circle(210, 178, 10, g.RED)
    kit.lamp_glow(s, 210, 178, 24, g.RED, 0.3)


def GALLERY(s, state=None):
    s.rect(0, 0, W, H, s.linear([(0, "#1A1E26"), (1, "#0A0C10")]))
    # the round shaft in the rock, lit by white lamps
    s.ellipse(151, 108, 120, 130, "#3A3F4A")
    s.ellipse(151, 108, 100, 120, "#24282F")
    for x in (70, 232):
        kit.lamp_glow(s, x, 40, 40, "#F0F4FF", 0.5)
        s.circle(x, 40, 4, g.WHITE)
    # steam rising around the missile
    for _ in range(10):
        x, y = s.rng.uniform(100, 200), s.rng.uniform(150, 210)
        s.circle(x, y, s.rng.uniform(10, 22), "#C9CED8", opacity=0.18)
    g.missile(s, 151, 214, 190, body="#A8B0BC")
    # the metal gallery railing in front
    s.rect(0, 190, W, 6, "#6E7482")
    s.rect(0, 170, W, 3, "#8A96A8")
    for x in range(0, W, 20):
        s.rect(x, 170, 2.5, 24, "#8A96A8")
    s.rect(0, 196, W, 21, "#2A2E37")
    for x in range(0, W, 8):
        s.line(x, 196, x, 217, "#1A1E26", sw=1)


# ---------------------------------------------------------------- the dark picture

def dark(s):
    s.rect(0, 0, W, H, s.radial([(0, "#101826"), (1, "#010204")], 0.5, 0.5, 0.7))
    for x in (132, 170):
        s.ellipse(x, 100, 7, 3, "#2A3A55", opacity=0.8)
    s.text(W / 2, 150, "It is pitch dark.", 18, "#3A4A66", anchor="middle", family=g.SERIF, italic=True)
    s.text(W / 2, 172, "You need a light.", 13, "#2E3C55", anchor="middle", weight="normal")


def draw_all(helpers):
    global g
    g = helpers
    kit.use(helpers)
    here = globals()
    for number, sym in enumerate(ROOM_ORDER, start=1):
        s = g.Svg(W, H, f"room-{sym}")
        s.note(f"Room {number}: {sym}.")
        here[sym](s)
        g.save(s, f"rooms/room{number:02d}.svg")
    for number, (name, sym, state) in sorted(ALTERNATIVES.items()):
        s = g.Svg(W, H, f"room-{sym}")
        s.note(f"Alternative picture {number} ({name}): {sym}, {state}.")
        here[sym](s, state)
        g.save(s, f"alt/alt{number:02d}.svg")
    s = g.Svg(W, H, "dark")
    s.note("Darkness: what the player sees in a dark room.")
    dark(s)
    g.save(s, "dark.svg")


def check_world(data_dir):
    """Problems where the world no longer fits the pictures: a room whose name is not the place
    drawn for its number, or a rule that shows an alternative picture of another place."""
    import os
    import re
    problems = []

    def lines(name):
        path = os.path.join(data_dir, name)
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()

    names = []
    for line in lines("rooms.dat")[1:]:
        if line.strip().lower() == "rm:00":
            break
        if line.lower().startswith("rm:"):
            m = re.search(r"nme:([^/]*)", line, re.I)
            names.append(m.group(1) if m else "")
    if not names:
        problems.append("rooms.dat: no room lines found")
    for number, name in enumerate(names, start=1):
        if number > len(ROOM_ORDER):
            if number <= 69:
                problems.append(f"room {number} ({name}) has no picture")
            continue
        drawn = ROOM_NAMES[ROOM_ORDER[number - 1]]
        if name != drawn:
            problems.append(f"room {number} is \"{name}\" in rooms.dat, but its picture shows \"{drawn}\"")
    room_of = {sym: n for n, sym in enumerate(ROOM_ORDER, start=1)}
    for file in ("commands.dat", "beforecom.dat"):
        for index, line in enumerate(lines(file), start=1):
            for m in re.finditer(r"(?<![a-z])ap:(\d+)", line, re.I):
                number = int(m.group(1))
                if number == 0:
                    continue
                if number not in ALTERNATIVES:
                    problems.append(f"{file}, line {index}: alternative picture {number} is not drawn")
                    continue
                name, sym, state = ALTERNATIVES[number]
                room = re.search(r"(?:con:|:)0=(\d+)", line)
                if room and int(room.group(1)) != room_of[sym]:
                    problems.append(f"{file}, line {index}: alternative picture {number} shows {ROOM_NAMES[sym]} "
                                    f"({state}), but the rule is for room {room.group(1)}")
    return problems
