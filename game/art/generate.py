#!/usr/bin/env python3
"""Writes the SVG sources of the game's pictures (screens, icons, cursors, rooms).

Run it from anywhere after changing a drawing:  python3 game/art/generate.py
The SVG files it writes are committed; the build renders them with orlimond-art.
  python3 game/art/generate.py --check-world game/Orlimond/data
checks that the room numbers and alternative pictures still fit the world.
One palette and one set of shapes keep every picture in the same style: flat vector
shapes, soft gradients, a night-and-sea mood.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- palette
NIGHT = "#07111F"
NAVY = "#0B1F36"
DEEP = "#0B3253"
SLATE = "#4A5A75"
STEEL = "#7F93B5"
PALE = "#C9DDFE"
ICE = "#D7E6F7"
MOON = "#F4EBC8"
AMBER = "#F2B35E"
ORANGE = "#E8774A"
RED = "#C8483A"
TEAL = "#1F5C74"
SEA = "#123F5A"
FOAM = "#9CC3D8"
GRASS = "#2F5A4A"
MOSS = "#3E6E52"
ROCK = "#3A4458"
ROCK_LIGHT = "#56627A"
SAND = "#C9B68E"
BEIGE = "#DBCCAA"
BROWN = "#7B5E40"
WOOD = "#5A4030"
WOOD_LIGHT = "#7A5A40"
CONCRETE = "#5E6878"
CONCRETE_LIGHT = "#8390A3"
METAL = "#9AA8BC"
WHITE = "#F5F8FF"
BLACK = "#000000"
CYAN = "#7BE1F7"
GREEN_LIGHT = "#6FD08C"

SANS = "Liberation Sans"
SERIF = "Liberation Serif"


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)



def _stops(stops):
    """The <stop> elements of a gradient; a stop is (offset, colour) or (offset, colour, opacity)."""
    return "".join(
        f'<stop offset="{fmt(o)}" stop-color="{c}"'
        + (f' stop-opacity="{fmt(a)}"' if a != 1 else "")
        + "/>"
        for o, c, a in (s if len(s) == 3 else (s[0], s[1], 1) for s in stops)
    )

class Svg:
    """A picture under construction: defs (gradients) and shapes in drawing order."""

    def __init__(self, width, height, seed):
        self.w = width
        self.h = height
        self.defs = []
        self.body = []
        self.comments = []
        self.rng = random.Random(seed)
        self.ids = 0

    # -- plumbing
    def add(self, s):
        self.body.append(s)

    def _id(self, prefix):
        self.ids += 1
        return f"{prefix}{self.ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id("g")
        st = _stops(stops)
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{st}</linearGradient>'
        )
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id("r")
        st = _stops(stops)
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}">{st}</radialGradient>'
        )
        return f"url(#{gid})"

    @staticmethod
    def _style(fill, stroke, sw, opacity):
        s = f' fill="{fill}"' if fill else ' fill="none"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"'
        if opacity != 1:
            s += f' opacity="{fmt(opacity)}"'
        return s

    # -- shapes
    def rect(self, x, y, w, h, fill, stroke=None, sw=1, rx=0, opacity=1):
        r = f' rx="{fmt(rx)}"' if rx else ""
        self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r}{self._style(fill, stroke, sw, opacity)}/>')

    def circle(self, cx, cy, r, fill, stroke=None, sw=1, opacity=1):
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{self._style(fill, stroke, sw, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=1, opacity=1):
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"{self._style(fill, stroke, sw, opacity)}/>')

    def poly(self, pts, fill, stroke=None, sw=1, opacity=1):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.add(f'<polygon points="{p}"{self._style(fill, stroke, sw, opacity)}/>')

    def line(self, x1, y1, x2, y2, stroke, sw=1, opacity=1):
        self.add(
            f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linecap="round"'
            + (f' opacity="{fmt(opacity)}"' if opacity != 1 else "")
            + "/>"
        )

    def polyline(self, pts, stroke, sw=1, opacity=1):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.add(f'<polyline points="{p}"{self._style(None, stroke, sw, opacity)}/>')

    def path(self, d, fill, stroke=None, sw=1, opacity=1):
        self.add(f'<path d="{d}"{self._style(fill, stroke, sw, opacity)}/>')

    def text(self, x, y, s, size, fill, weight="bold", anchor="start", family=SANS, opacity=1, italic=False):
        s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        extra = ' font-style="italic"' if italic else ""
        if opacity != 1:
            extra += f' opacity="{fmt(opacity)}"'
        self.add(
            f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{family}" font-size="{fmt(size)}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}"{extra}>{s}</text>'
        )

    def shadow_text(self, x, y, s, size, fill, shade=BLACK, dx=2, dy=2, **kw):
        self.text(x + dx, y + dy, s, size, shade, opacity=0.6, **{k: v for k, v in kw.items() if k != "opacity"})
        self.text(x, y, s, size, fill, **kw)

    def group(self, transform, draw):
        self.add(f'<g transform="{transform}">')
        draw()
        self.add("</g>")

    def note(self, s):
        self.comments.append(s)

    def render(self):
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
        out = ['<?xml version="1.0" encoding="UTF-8"?>']
        out.append("<!-- Generated by game/art/generate.py; edit the script, not this file. -->")
        for c in self.comments:
            out.append(f"<!-- {c} -->")
        out.append(head)
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


WRITTEN = []


def save(svg, relative):
    path = os.path.join(OUT_DIR, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg.render())
    WRITTEN.append(relative)


# ---------------------------------------------------------------- shared scenery

def night_sky(s, top=NIGHT, bottom=DEEP, h=None, stars=60, star_bottom=None):
    h = h if h is not None else s.h
    s.rect(0, 0, s.w, h, s.linear([(0, top), (1, bottom)]))
    limit = star_bottom if star_bottom is not None else h * 0.75
    for _ in range(stars):
        x = s.rng.uniform(0, s.w)
        y = s.rng.uniform(0, limit)
        r = s.rng.choice([0.6, 0.8, 0.8, 1.0, 1.3])
        s.circle(x, y, r, WHITE, opacity=s.rng.uniform(0.35, 0.95))


def dawn_sky(s, h=None):
    h = h if h is not None else s.h
    s.rect(0, 0, s.w, h, s.linear([(0, "#1B2B4F"), (0.45, "#5B4A78"), (0.75, "#D9826A"), (1, "#F4C27A")]))


def day_sky(s, h=None, overcast=False):
    h = h if h is not None else s.h
    if overcast:
        s.rect(0, 0, s.w, h, s.linear([(0, "#5F6E86"), (1, "#A9B6C8")]))
    else:
        s.rect(0, 0, s.w, h, s.linear([(0, "#3F6FA8"), (1, "#A8CBEA")]))


def moon(s, x, y, r, glow=True):
    if glow:
        s.circle(x, y, r * 3.2, s.radial([(0, MOON, 0.35), (1, MOON, 0)]))
    s.circle(x, y, r, MOON)
    s.circle(x - r * 0.3, y - r * 0.2, r * 0.22, "#E4D9B0")
    s.circle(x + r * 0.35, y + r * 0.3, r * 0.14, "#E4D9B0")


def sea(s, y0, h=None, top=TEAL, bottom=NAVY, waves=14, wave_color=FOAM):
    h = h if h is not None else s.h
    s.rect(0, y0, s.w, h - y0, s.linear([(0, top), (1, bottom)]))
    for _ in range(waves):
        wy = s.rng.uniform(y0 + 3, h - 2)
        wx = s.rng.uniform(-10, s.w)
        ln = s.rng.uniform(10, 40) * (0.5 + (wy - y0) / max(1, h - y0))
        s.line(wx, wy, wx + ln, wy, wave_color, sw=1, opacity=s.rng.uniform(0.2, 0.5))


def moon_path(s, x, y0, h=None):
    """The moon's reflection on the water: short bright strokes under the moon."""
    h = h if h is not None else s.h
    yy = y0 + 3
    i = 0
    while yy < h:
        half = 6 + i * 2.2 + s.rng.uniform(-2, 2)
        s.line(x - half, yy, x + half, yy, MOON, sw=1.4, opacity=max(0.15, 0.7 - i * 0.05))
        yy += 4 + i * 0.8
        i += 1


def hills(s, y, amp, color, seed_shift=0, step=20, opacity=1):
    pts = [(0, s.h)]
    x = 0
    phase = s.rng.uniform(0, 6.28) + seed_shift
    while x <= s.w + step:
        yy = y - amp * (0.5 + 0.5 * math.sin(x / 47.0 + phase)) - amp * 0.4 * math.sin(x / 19.0 + phase * 2)
        pts.append((x, yy))
        x += step
    pts.append((s.w, s.h))
    s.poly(pts, color, opacity=opacity)


def island(s, cx, base, width, height, color=ROCK, top=MOSS):
    """An island silhouette rising from the sea line `base`: cliffs, a hilly top, a grassy rim."""
    left, right = cx - width / 2, cx + width / 2
    n = 24
    top_pts = []
    for i in range(n + 1):
        t = i / n
        x = left + t * width
        # steep cliffs at both ends, a plateau with two hills in between
        u = min(1.0, min(t, 1 - t) / 0.2)
        edge = u * u * (3 - 2 * u)
        hills_ = 0.6 + 0.3 * math.exp(-((t - 0.5) / 0.22) ** 2) + 0.05 * math.sin(t * 17.0) + 0.04 * math.sin(t * 41.0)
        top_pts.append((x, base - height * edge * hills_))
    s.poly([(left, base)] + top_pts + [(right, base)], color)
    # the grassy top as a band following the outline
    band = [(x, y + 1) for x, y in top_pts[2:-2]]
    s.poly(band + [(x, y + height * 0.16) for x, y in reversed(band)], top, opacity=0.85)
    s.polyline(band, "#FFFFFF", 1, opacity=0.12)
    # rock strata of the cliffs
    for k in range(3):
        y = base - height * (0.2 + 0.2 * k)
        s.line(left + width * 0.05, y, left + width * 0.11, y + 2, "#000000", sw=1, opacity=0.25)
        s.line(right - width * 0.05, y, right - width * 0.11, y + 2, "#000000", sw=1, opacity=0.25)
    s.rect(left, base - 2, width, 3, FOAM, opacity=0.35)


def lit_window(s, x, y, w, h, lit=True):
    s.rect(x, y, w, h, AMBER if lit else "#26334A")
    if lit:
        s.rect(x - 2, y - 2, w + 4, h + 4, AMBER, opacity=0.18)


def tree_pine(s, x, base, h, color="#1E3B33"):
    s.rect(x - 1.5, base - h * 0.2, 3, h * 0.2, WOOD)
    s.poly([(x, base - h), (x - h * 0.28, base - h * 0.2), (x + h * 0.28, base - h * 0.2)], color)


def palm(s, x, base, h):
    s.path(f"M{fmt(x)},{fmt(base)} Q{fmt(x + 6)},{fmt(base - h / 2)} {fmt(x + 3)},{fmt(base - h)}", None, "#3B2E25", 3)
    tx, ty = x + 3, base - h
    for ang in (-160, -120, -60, -20, 20):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * h * 0.45, ty + math.sin(a) * h * 0.25 + h * 0.12
        mx, my = tx + math.cos(a) * h * 0.25, ty - h * 0.08
        s.path(f"M{fmt(tx)},{fmt(ty)} Q{fmt(mx)},{fmt(my)} {fmt(ex)},{fmt(ey)}", None, "#24493A", 3.5)


def person(s, x, base, h, coat=SLATE, skin="#E0B48C", hat=None, facing=1):
    """A simple standing figure; base is the feet."""
    head = h * 0.13
    s.rect(x - h * 0.09, base - h * 0.45, h * 0.07, h * 0.45, "#1B2230", rx=1)
    s.rect(x + h * 0.02, base - h * 0.45, h * 0.07, h * 0.45, "#1B2230", rx=1)
    s.path(
        f"M{fmt(x - h * 0.15)},{fmt(base - h * 0.42)} L{fmt(x - h * 0.13)},{fmt(base - h * 0.8)} "
        f"Q{fmt(x)},{fmt(base - h * 0.86)} {fmt(x + h * 0.13)},{fmt(base - h * 0.8)} L{fmt(x + h * 0.15)},{fmt(base - h * 0.42)} Z",
        coat,
    )
    s.circle(x, base - h * 0.8 - head, head, skin)
    if hat:
        s.rect(x - head * 1.5, base - h * 0.8 - head * 1.25, head * 3, head * 0.35, hat)
        s.rect(x - head * 0.95, base - h * 0.8 - head * 2.2, head * 1.9, head * 1.1, hat, rx=1)


def close_mark(s, x, y, w, h, color=PALE):
    """The small x of a window's close spot."""
    cx, cy = x + w / 2, y + h / 2
    r = min(w, h) * 0.28
    s.line(cx - r, cy - r, cx + r, cy + r, color, sw=2)
    s.line(cx - r, cy + r, cx + r, cy - r, color, sw=2)


def panel(s, x, y, w, h, fill=NAVY, border=SLATE, rx=6, opacity=1, sw=1.5):
    s.rect(x, y, w, h, fill, border, sw, rx=rx, opacity=opacity)


def missile(s, x, base, h, body=WHITE, angle=0):
    """A missile standing on `base` at x (tilted by angle degrees)."""
    w = h * 0.12

    def draw():
        s.rect(-w / 2, -h * 0.85, w, h * 0.85, body)
        s.rect(-w / 2, -h * 0.55, w, h * 0.08, RED)
        s.path(f"M{fmt(-w / 2)},{fmt(-h * 0.85)} Q0,{fmt(-h * 1.05)} {fmt(w / 2)},{fmt(-h * 0.85)} Z", RED)
        s.poly([(-w / 2, -h * 0.25), (-w * 1.3, 0), (-w / 2, 0)], RED)
        s.poly([(w / 2, -h * 0.25), (w * 1.3, 0), (w / 2, 0)], RED)
        s.rect(-w * 0.15, -h * 0.8, w * 0.3, h * 0.2, "#B8C3D6", opacity=0.6)

    s.group(f"translate({fmt(x)},{fmt(base)}) rotate({fmt(angle)})", draw)


# ---------------------------------------------------------------- screens

def title_art(s, *, w, h, title_y, island_scale=1.0):
    night_sky(s, h=h, stars=130, star_bottom=h * 0.6)
    moon(s, w * 0.92, h * 0.10, 20)
    horizon = h * 0.68
    sea(s, horizon, h=h, waves=40)
    moon_path(s, w * 0.92, horizon, h=h)
    # the island with its missile base
    cx = w * 0.62
    island(s, cx, horizon + 2, 360 * island_scale, 120 * island_scale, color="#152238", top="#1D3A3A")
    # radar tower and silo
    tx = cx - 70 * island_scale
    ty = horizon - 95 * island_scale
    s.rect(tx - 3, ty, 6, 60 * island_scale, "#0E1828")
    s.path(f"M{fmt(tx - 22)},{fmt(ty - 2)} Q{fmt(tx)},{fmt(ty + 14)} {fmt(tx + 22)},{fmt(ty - 2)} Z", "#0E1828")
    s.circle(tx, ty - 4, 2.5, RED)
    s.circle(tx, ty - 4, 7, RED, opacity=0.25)
    missile(s, cx + 40 * island_scale, horizon - 78 * island_scale, 90 * island_scale, body="#D8DEE9")
    # lit windows of the base
    for i in range(5):
        lit_window(s, cx + 80 * island_scale + i * 11, horizon - 40 * island_scale, 5, 4, lit=i != 2)
    # a small boat with the agent on the way
    bx, by = w * 0.22, horizon + 38
    s.path(f"M{fmt(bx - 26)},{fmt(by)} L{fmt(bx + 26)},{fmt(by)} L{fmt(bx + 18)},{fmt(by + 9)} L{fmt(bx - 20)},{fmt(by + 9)} Z", "#0A1322")
    s.rect(bx - 6, by - 9, 14, 9, "#0A1322")
    s.line(bx - 40, by + 8, bx - 70, by + 6, FOAM, sw=1.2, opacity=0.5)
    s.line(bx - 36, by + 11, bx - 80, by + 12, FOAM, sw=1.2, opacity=0.35)


def screen_title():
    s = Svg(801, 601, "title")
    s.note("Title screen: the menu panel (title-menu.png) appears at 27,282; the version text sits at 648,583 in dark blue.")
    title_art(s, w=801, h=601, title_y=0)
    # title lettering
    s.shadow_text(545, 150, "ORLIMOND", 74, PALE, anchor="middle", family=SERIF, dx=3, dy=3)
    s.text(545, 186, "SECRET AGENT ED AND THE MISSILE IN THE ATLANTIC", 15, CYAN, anchor="middle")
    s.line(345, 198, 745, 198, CYAN, sw=1, opacity=0.5)
    s.text(545, 222, "A text adventure for learning English", 16, ICE, weight="normal", anchor="middle", italic=True)
    # a calm, darker zone where the menu panel unrolls
    s.rect(17, 272, 274, 250, NIGHT, rx=10, opacity=0.45)
    # pale foam strip at the bottom for the version label
    s.rect(0, 576, 801, 25, s.linear([(0, ICE, 0.0), (0.35, ICE, 0.75), (1, PALE, 0.95)]))
    close_mark(s, 776, 0, 25, 20)
    save(s, "screens/title.svg")


def screen_title_menu():
    s = Svg(254, 230, "title-menu")
    s.note("Menu panel of the title screen, shown from the top and cut at 57, 110, 167 and 230 pixels.")
    s.note("The four labels are drawn by the program at 13,11 / 13,67 / 13,123 / 13,179, 220 x 30 each.")
    s.rect(0, 0, 254, 230, s.linear([(0, "#0E2440"), (1, "#081626")]))
    s.rect(0.75, 0.75, 252.5, 228.5, None, CYAN, 1.5, rx=2, opacity=0.6)
    for top in (11, 67, 123, 179):
        s.rect(10, top - 2, 226, 34, "#0F2C4C", "#2E5C82", 1, rx=5)
        # small diamond markers either side
        for x in (18, 228):
            cy = top + 15
            s.poly([(x, cy - 4), (x + 4, cy), (x, cy + 4), (x - 4, cy)], CYAN, opacity=0.55)
    # separators that close each stage of the unrolling panel
    for y in (55, 108, 165):
        s.line(8, y, 246, y, CYAN, sw=1, opacity=0.35)
    s.line(8, 228, 246, 228, CYAN, sw=1, opacity=0.35)
    save(s, "screens/title-menu.svg")


def screen_splash():
    s = Svg(276, 153, "splash")
    s.note("Splash window: light grey around it; a black line runs along its top and left edges.")
    night_sky(s, stars=40, star_bottom=70)
    moon(s, 30, 26, 10)
    sea(s, 112, waves=12)
    island(s, 196, 114, 130, 34, color="#152238", top="#1D3A3A")
    missile(s, 238, 98, 22, body="#D8DEE9")
    s.shadow_text(138, 58, "ORLIMOND", 38, PALE, anchor="middle", family=SERIF)
    s.text(138, 78, "a text adventure in English", 11, CYAN, anchor="middle", weight="normal", italic=True)
    s.text(60, 140, "loading ...", 10, ICE, weight="normal", anchor="middle", italic=True)
    save(s, "screens/splash.svg")


def text_area_frame(s, x, y, w, h, fill):
    """The calm field under a text area that the program draws on top."""
    s.rect(x - 4, y - 4, w + 8, h + 8, fill, "#3B4D6B", 1.5, rx=4)


def screen_story():
    s = Svg(800, 600, "story")
    s.note("Story screen: the program draws the story text at 40,361 (713 x 177) and START THE GAME at 288,544.")
    # a threatened coast: city skyline at night, missile trail over the ocean
    night_sky(s, top="#0A0F1E", bottom="#3A2236", h=360, stars=70, star_bottom=200)
    horizon = 300
    # glow of danger on the horizon
    s.rect(0, 200, 800, 100, s.linear([(0, RED, 0), (1, ORANGE, 0.45)]))
    sea(s, horizon, h=360, top="#24324A", bottom="#0B1424", waves=20)
    # skyline on the right
    rng = s.rng
    x = 430
    while x < 800:
        bw = rng.uniform(22, 48)
        bh = rng.uniform(40, 140)
        s.rect(x, horizon - bh, bw, bh, "#121A2B")
        for wy in range(int(horizon - bh + 8), horizon - 6, 11):
            for wx in range(int(x + 5), int(x + bw - 6), 9):
                if rng.random() < 0.35:
                    s.rect(wx, wy, 4, 5, AMBER, opacity=0.8)
        x += bw + rng.uniform(2, 8)
    # clock tower
    s.rect(520, horizon - 175, 26, 175, "#121A2B")
    s.poly([(518, horizon - 175), (533, horizon - 205), (548, horizon - 175)], "#121A2B")
    s.circle(533, horizon - 155, 8, MOON)
    s.line(533, horizon - 155, 533, horizon - 161, "#121A2B", sw=1.5)
    s.line(533, horizon - 155, 537, horizon - 153, "#121A2B", sw=1.5)
    # the missile's trail from the west
    s.path("M-20,250 Q160,40 330,70", None, "#F5D7B0", 6, opacity=0.25)
    s.path("M-20,250 Q160,40 330,70", None, WHITE, 2, opacity=0.6)
    missile(s, 340, 75, 40, body="#E6EAF2", angle=100)
    # agent Ed watching from the left shore
    s.poly([(0, 300), (0, 360), (260, 360), (200, 318), (120, 300)], "#0B1220")
    person(s, 120, 303, 58, coat="#1B2538", skin="#C79A74", hat="#10161F")
    s.shadow_text(40, 60, "The mission", 34, PALE, family=SERIF)
    s.rect(0, 358, 800, 242, s.linear([(0, "#141B2A"), (1, "#070B12")]))
    s.line(0, 358, 800, 358, "#3B4D6B", sw=2)
    text_area_frame(s, 40, 361, 713, 177, "#222222")
    # plate under START THE GAME
    s.rect(278, 540, 237, 33, NIGHT, "#3B4D6B", 1.5, rx=6)
    s.rect(288, 544, 217, 25, "#222222")
    close_mark(s, 776, 0, 25, 25)
    save(s, "screens/story.svg")


def screen_victory():
    s = Svg(800, 600, "victory")
    s.note("Victory screen: the frame (32,376 729x193), the text at 40,377 (713 x 161) and EXIT at 336,540 are drawn by the program.")
    dawn_sky(s, h=372)
    sun_y = 300
    s.circle(400, sun_y, 120, s.radial([(0, "#FFE6A8", 0.8), (1, "#FFE6A8", 0)]))
    s.circle(400, sun_y, 40, "#FFE3A0")
    horizon = 300
    sea(s, horizon, h=372, top="#7A6A8A", bottom="#2A3552", waves=30, wave_color="#FFE3A0")
    moon_path_color = "#FFE3A0"
    yy = horizon + 3
    i = 0
    while yy < 372:
        half = 30 + i * 3
        s.line(400 - half, yy, 400 + half, yy, moon_path_color, sw=2, opacity=max(0.15, 0.6 - i * 0.04))
        yy += 5 + i
        i += 1
    # the island, quiet now; the missile lies dismantled
    island(s, 640, horizon + 2, 260, 70, color="#2B2A45", top="#33485A")
    # a small flag in the colours of the United Kingdom flies on the island now
    s.line(640, 258, 640, 226, "#2B2A45", sw=2)
    fx, fy, fw, fh = 641, 226, 22, 13
    s.rect(fx, fy, fw, fh, "#24408E")
    s.line(fx, fy, fx + fw, fy + fh, WHITE, sw=2.6)
    s.line(fx + fw, fy, fx, fy + fh, WHITE, sw=2.6)
    s.rect(fx, fy + 4.5, fw, 4, WHITE)
    s.rect(fx + 9, fy, 4, fh, WHITE)
    s.rect(fx, fy + 5.5, fw, 2, RED)
    s.rect(fx + 10, fy, 2, fh, RED)
    # seagulls
    for gx, gy in ((180, 110), (220, 95), (260, 125), (520, 80)):
        s.path(f"M{gx - 9},{gy} Q{gx - 4},{gy - 6} {gx},{gy} Q{gx + 4},{gy - 6} {gx + 9},{gy}", None, "#2B2A45", 2)
    # cliff with agent Ed, arms raised
    s.poly([(0, 250), (0, 372), (230, 372), (190, 290), (120, 262), (60, 250)], "#1E2036")
    person(s, 110, 258, 64, coat="#22304A", skin="#C79A74")
    s.line(102, 208, 92, 186, "#22304A", sw=5)
    s.line(118, 208, 128, 186, "#22304A", sw=5)
    s.shadow_text(400, 70, "MISSION ACCOMPLISHED", 44, WHITE, anchor="middle", family=SERIF)
    s.text(400, 100, "The United Kingdom is safe", 18, "#FFF0C8", anchor="middle", weight="normal", italic=True)
    s.rect(0, 372, 800, 228, s.linear([(0, "#1A1A26"), (1, "#0A0A10")]))
    s.rect(40, 377, 713, 161, "#121212")
    s.rect(326, 539, 141, 27, "#121212", "#3B4D6B", 1.5, rx=6)
    close_mark(s, 776, 0, 25, 25)
    save(s, "screens/victory.svg")


def toolbar_icon_plate(s, x, y, w, h):
    s.rect(x, y, w, h, s.linear([(0, "#5D6F8E"), (1, "#33425C")]), "#9FB3D6", 1, rx=4)


def screen_game():
    s = Svg(801, 601, "game")
    s.note("Game screen background. The program draws on top: room text 32,32 433x217; picture 464,32 305x217;")
    s.note("command line 32,288 737x25; transcript 32,320 737x252. The six toolbar icons are drawn here,")
    s.note("exactly inside their click areas at y 256: menu 472 (39x27), inventory 512 (47x29), map 568 (32x27),")
    s.note("save 616 (27x27), load 664 (30x27), dictionary 704 (41x25).")
    s.rect(0, 0, 801, 601, s.linear([(0, "#14233B"), (0.5, "#0D1A2E"), (1, "#08111F")]))
    # faint sea waves along the lower border and stars in the upper border
    for _ in range(40):
        s.circle(s.rng.uniform(0, 801), s.rng.uniform(0, 28), s.rng.choice([0.6, 0.9, 1.2]), WHITE, opacity=s.rng.uniform(0.2, 0.6))
    for i in range(6):
        y = 578 + i * 4
        s.path(" ".join(
            (f"M{x},{y}" if x == 0 else f"Q{x - 15},{y - 3} {x},{y}") for x in range(0, 840, 30)), None, FOAM, 1, opacity=0.12 + 0.03 * i)
    # frames around the panels the program draws: the room text and picture (32..769, 32..249),
    # and the command line with the transcript (32..769, 288..572); the toolbar lies between them
    s.rect(28, 28, 745, 225, "#0A1322", "#3D557A", 1.5, rx=4)
    s.rect(28, 285, 745, 290, "#0A1322", "#3D557A", 1.5, rx=4)
    s.text(40, 277, "ORLIMOND", 20, PALE, family=SERIF)
    s.text(160, 276, "Secret agent Ed on the island", 12, STEEL, weight="normal", italic=True)

    # menu: three bars
    x, y, w, h = 472, 256, 39, 27
    toolbar_icon_plate(s, x, y, w, h)
    for i in range(3):
        s.rect(x + 9, y + 7 + i * 5.5, 21, 2.8, PALE, rx=1.4)
    # inventory: a briefcase
    x, y, w, h = 512, 256, 47, 29
    toolbar_icon_plate(s, x, y, w, h)
    s.rect(x + 18, y + 5, 11, 6, None, BEIGE, 2, rx=2)
    s.rect(x + 9, y + 9, 29, 15, BROWN, "#3B2A1A", 1, rx=2.5)
    s.line(x + 9, y + 15, x + 38, y + 15, "#3B2A1A", sw=1)
    s.rect(x + 21, y + 13, 5, 4, AMBER, rx=1)
    # map: a folded map with a route
    x, y, w, h = 568, 256, 32, 27
    toolbar_icon_plate(s, x, y, w, h)
    s.poly([(x + 5, y + 7), (x + 12, y + 5), (x + 19, y + 7), (x + 27, y + 5), (x + 27, y + 21), (x + 19, y + 23), (x + 12, y + 21), (x + 5, y + 23)], BEIGE)
    s.line(x + 12, y + 5, x + 12, y + 21, "#A8976F", sw=1)
    s.line(x + 19, y + 7, x + 19, y + 23, "#A8976F", sw=1)
    s.polyline([(x + 8, y + 18), (x + 13, y + 12), (x + 18, y + 16), (x + 23, y + 10)], RED, sw=1.5)
    # save: a floppy disk
    x, y, w, h = 616, 256, 27, 27
    toolbar_icon_plate(s, x, y, w, h)
    s.rect(x + 5, y + 5, 17, 17, "#22304A", PALE, 1, rx=1.5)
    s.rect(x + 9, y + 5, 9, 6, PALE)
    s.rect(x + 15, y + 6, 2, 4, "#22304A")
    s.rect(x + 8, y + 14, 11, 8, ICE)
    s.line(x + 10, y + 17, x + 17, y + 17, SLATE, sw=0.8)
    s.line(x + 10, y + 19.5, x + 17, y + 19.5, SLATE, sw=0.8)
    # load: an open folder with an arrow out of it
    x, y, w, h = 664, 256, 30, 27
    toolbar_icon_plate(s, x, y, w, h)
    s.poly([(x + 4, y + 10), (x + 11, y + 10), (x + 13, y + 12), (x + 25, y + 12), (x + 25, y + 22), (x + 4, y + 22)], "#B8893E")
    s.poly([(x + 4, y + 22), (x + 8, y + 15), (x + 28, y + 15), (x + 25, y + 22)], AMBER)
    s.line(x + 17, y + 14, x + 17, y + 4, GREEN_LIGHT, sw=2)
    s.polyline([(x + 13, y + 8), (x + 17, y + 4), (x + 21, y + 8)], GREEN_LIGHT, sw=2)
    # dictionary: an open book with "A-Z"
    x, y, w, h = 704, 256, 41, 25
    toolbar_icon_plate(s, x, y, w, h)
    s.path(f"M{x + 20.5},{y + 7} Q{x + 13},{y + 4} {x + 6},{y + 6} L{x + 6},{y + 20} Q{x + 13},{y + 18} {x + 20.5},{y + 21} Z", ICE)
    s.path(f"M{x + 20.5},{y + 7} Q{x + 28},{y + 4} {x + 35},{y + 6} L{x + 35},{y + 20} Q{x + 28},{y + 18} {x + 20.5},{y + 21} Z", PALE)
    s.line(x + 20.5, y + 7, x + 20.5, y + 21, SLATE, sw=1)
    s.text(x + 13.5, y + 16, "A", 8, DEEP, anchor="middle")
    s.text(x + 28, y + 16, "Z", 8, DEEP, anchor="middle")
    close_mark(s, 776, 0, 25, 20)
    save(s, "screens/game.svg")


def screen_map():
    s = Svg(801, 601, "map")
    s.note("Map window: the program draws the rooms (pale boxes, black lines) on this picture, and the room name,")
    s.note("picture, notes and Return to Game on the right between x 552 and 761, y 128 and 557.")
    # a pale sea chart: black lines, pale boxes and their dark shadows all read well on it
    s.rect(0, 0, 801, 601, s.linear([(0, "#A9BED6"), (1, "#8EA6C2")]))
    for gx in range(0, 801, 50):
        s.line(gx, 0, gx, 601, "#7F97B5", sw=1, opacity=0.45)
    for gy in range(0, 601, 50):
        s.line(0, gy, 801, gy, "#7F97B5", sw=1, opacity=0.45)
    # the coast of the island around the places of the world (the boat lies off the south coast,
    # the silo level lies under the fort in the north)
    coast = ("M150,66 Q230,40 310,52 Q420,60 462,120 Q480,180 452,240 Q430,300 444,370 Q470,450 440,500 "
             "Q404,528 356,522 Q318,514 300,490 Q280,482 262,490 Q200,500 150,492 Q80,494 48,462 Q30,420 58,372 "
             "Q96,320 92,250 Q86,180 112,120 Q126,84 150,66 Z")
    s.path(coast, None, "#C7D8E8", 16, opacity=0.45)
    s.path(coast, "#C9C6A2", "#6F8AA8", 2)
    s.path(coast, s.radial([(0, "#B5C79A", 0.9), (1, "#D8CFA8", 0.3)]))
    # cliffs of the east coast and rocks of the west
    for x, y in ((458, 200), (448, 330), (460, 420), (52, 440), (62, 380)):
        s.path(f"M{x - 8},{y} l4,-8 l4,6 l4,-9 l4,11", None, "#6E6A58", 1.5, opacity=0.7)
    # the underground silo level below the fort
    s.path("M266,76 H426 Q436,76 436,86 V118 H462 Q472,118 472,128 V156 Q472,166 462,166 H386 Q376,166 376,156 "
           "V124 H266 Q256,124 256,114 V86 Q256,76 266,76 Z", "#55657A", "#3F5573", 1.5, opacity=0.35)
    # the base fence around the fort
    s.rect(212, 126, 138, 150, None, "#7A6A5A", 1.5, rx=6, opacity=0.6)
    # sea waves
    for _ in range(30):
        x, y = s.rng.uniform(10, 530), s.rng.uniform(10, 590)
        if 40 < x < 480 and 40 < y < 505:
            continue
        s.path(f"M{x:.0f},{y:.0f} q5,-4 10,0 q5,4 10,0", None, "#6F8AA8", 1.2, opacity=0.6)
    # compass rose, low in the left corner
    cx, cy = 40, 560
    s.poly([(cx, cy - 26), (cx + 5, cy), (cx, cy + 26), (cx - 5, cy)], "#5C7291", opacity=0.7)
    s.poly([(cx - 26, cy), (cx, cy - 5), (cx + 26, cy), (cx, cy + 5)], "#5C7291", opacity=0.7)
    s.text(cx, cy - 29, "N", 11, "#3F5573", anchor="middle")
    # the side panel
    s.rect(540, 30, 233, 540, "#2A2F3A", "#101522", 2, rx=8)
    s.text(656, 72, "MAP", 28, PALE, anchor="middle", family=SERIF)
    s.text(656, 96, "Click a room you know", 12, BEIGE, anchor="middle", weight="normal", italic=True)
    s.rect(552, 128, 207, 23, "#404040")
    s.text(656, 306, "Your notes", 12, BEIGE, anchor="middle")
    s.rect(552, 312, 209, 217, "#404040")
    close_mark(s, 776, 0, 25, 20, color="#1E2A3C")
    save(s, "screens/map.svg")


def dialog_back(s, header=None, header_y=34, header_size=20):
    s.rect(0, 0, s.w, s.h, s.linear([(0, "#2C3852"), (1, "#161D2C")]))
    s.rect(1, 1, s.w - 2, s.h - 2, None, "#6E84A8", 2, rx=3)
    if header:
        s.text(s.w / 2, header_y, header, header_size, PALE, anchor="middle", family=SERIF)


def screen_menu():
    s = Svg(183, 417, "menu")
    s.note("Game menu: nine entries with frames at x 34, tops 50, 90 ... 370, drawn by the program.")
    dialog_back(s, "MENU", 34, 22)
    s.line(40, 42, 143, 42, CYAN, sw=1, opacity=0.5)
    for top in range(50, 371, 40):
        s.rect(30, top - 3, 121, 31, "#0F1A2C", rx=4, opacity=0.75)
    close_mark(s, 168, 0, 15, 17)
    save(s, "screens/menu.svg")


def screen_review():
    s = Svg(460, 340, "review")
    s.note("Review window: the card at 24,48 (268 wide), the word's picture box at 300,56 (137 square),")
    s.note("four grade buttons at y 262 (x 24, 128, 232, 336; 100 x 36) and the closing text drawn by the program.")
    dialog_back(s, "REVIEW", 34, 20)
    s.line(150, 40, 310, 40, CYAN, sw=1, opacity=0.5)
    s.rect(18, 64, 280, 170, "#0F1A2C", rx=4, opacity=0.6)
    s.rect(298, 54, 141, 141, "#0F1A2C", "#2C3852", 1, rx=3)
    for left in range(24, 337, 104):
        s.rect(left - 4, 259, 108, 42, "#0F1A2C", rx=4, opacity=0.75)
    close_mark(s, 440, 0, 20, 17)
    save(s, "screens/review.svg")


def screen_quit():
    s = Svg(327, 99, "quit")
    s.note("Quit window: YES at 32,52 and NO at 178,52 (113 x 20, frames 113 x 25) are drawn by the program.")
    dialog_back(s)
    s.text(163.5, 32, "Do you really want to quit the game?", 16, PALE, anchor="middle")
    s.rect(28, 46, 122, 33, "#0F1A2C", rx=4, opacity=0.75)
    s.rect(174, 46, 122, 33, "#0F1A2C", rx=4, opacity=0.75)
    save(s, "screens/quit.svg")


def loadsave_header(s, words):
    s.rect(0, 0, 296, 52, s.linear([(0, "#34425E"), (1, "#24304A")]))
    # a floppy-disk badge
    s.rect(14, 11, 28, 28, "#22304A", PALE, 1.5, rx=2)
    s.rect(21, 11, 14, 9, PALE)
    s.rect(19, 25, 18, 14, ICE)
    s.text(160, 34, words, 22, PALE, anchor="middle", family=SERIF)


def screen_loadsave():
    s = Svg(326, 234, "loadsave")
    s.note("Save/load window: the header shows the load title; in save mode loadsave-title.png covers 0,0 296x52.")
    s.note("A pale band lies under the small label at 32,52; the slot rows (black) and buttons are drawn by the program.")
    dialog_back(s)
    loadsave_header(s, "Load a Saved Game")
    s.rect(24, 52, 278, 20, s.linear([(0, ICE), (1, PALE)], 0, 0, 1, 0), rx=3)
    s.rect(28, 72, 264, 100, "#080C14", "#2C3852", 1, rx=3)
    s.rect(26, 181, 125, 34, "#0F1A2C", rx=4, opacity=0.8)
    s.rect(172, 181, 125, 34, "#0F1A2C", rx=4, opacity=0.8)
    close_mark(s, 312, 0, 14, 17)
    save(s, "screens/loadsave.svg")
    t = Svg(296, 52, "loadsave-title")
    t.note("Title picture of the save/load window, shown at 0,0 in save mode.")
    loadsave_header(t, "Save the Game")
    save(t, "screens/loadsave-title.svg")


def arrow(s, x, y, w, h, direction, color=CYAN):
    cx, cy = x + w / 2, y + h / 2
    if direction < 0:
        pts = [(x + 4, cy), (x + w - 4, y + 3), (x + w - 4, y + h - 3)]
    else:
        pts = [(x + w - 4, cy), (x + 4, y + 3), (x + 4, y + h - 3)]
    s.circle(cx, cy, w / 2, "#1A2438", "#6E84A8", 1)
    s.poly(pts, color)


def screen_tips():
    s = Svg(327, 235, "tips")
    s.note("Tips window: counter at 32,48; tips at 32,64 and 32,112; arrows at 176,160 and 280,160 (17 x 17);")
    s.note("check box and its caption at 32,192 on a pale band; close label at 178,186; close mark at 312,0.")
    s.rect(0, 0, 327, 235, s.linear([(0, "#4A4A4A"), (1, "#363636")]))
    s.rect(1, 1, 325, 233, None, "#6E84A8", 2, rx=3)
    # a light bulb
    s.circle(36, 24, 9, AMBER)
    s.circle(36, 24, 14, AMBER, opacity=0.2)
    s.rect(32, 32, 8, 6, "#B0B0B0", rx=1)
    s.text(56, 31, "Tip of the Day", 18, PALE, family=SERIF)
    s.rect(28, 64, 273, 98, "#000000", "#5A5A5A", 1, rx=3)
    arrow(s, 176, 160, 17, 17, -1)
    arrow(s, 280, 160, 17, 17, 1)
    s.rect(28, 186, 146, 26, s.linear([(0, ICE), (1, PALE)], 0, 0, 1, 0), rx=3)
    close_mark(s, 312, 0, 15, 17)
    save(s, "screens/tips.svg")


def screen_about():
    s = Svg(801, 601, "about")
    s.note("About window: six tabs at y 96, the page 32..768 x 96..544 and Close at 664,552 are drawn by the program.")
    night_sky(s, stars=90, star_bottom=90)
    s.rect(0, 0, 801, 601, s.linear([(0, NIGHT, 0), (0.2, NAVY, 0.6), (1, NAVY, 1)]))
    moon(s, 720, 48, 16)
    s.shadow_text(40, 66, "About Orlimond", 40, PALE, family=SERIF)
    s.text(420, 64, "help, credits and how to play", 16, STEEL, weight="normal", italic=True)
    s.rect(26, 90, 749, 460, "#050A12", rx=6, opacity=0.6)
    s.rect(32, 121, 737, 424, ICE)
    s.rect(652, 548, 129, 32, "#050A12", rx=6, opacity=0.6)
    close_mark(s, 776, 0, 25, 25)
    save(s, "screens/about.svg")


def screen_dictionary():
    s = Svg(357, 453, "dictionary")
    s.note("Dictionary window: the controls (beige labels and boxes) are drawn by the program between y 56 and 425;")
    s.note("the close mark sits under the close spot at 344,0; the direction of the look-ups (at 250,23) too.")
    s.rect(0, 0, 357, 453, s.linear([(0, "#3A2C20"), (1, "#1E1610")]))
    s.rect(1, 1, 355, 451, None, BEIGE, 2, rx=3)
    # book icon and title
    s.path("M28,14 Q38,10 48,13 L48,38 Q38,35 28,39 Z", BEIGE)
    s.path("M48,13 Q58,10 68,14 L68,39 Q58,35 48,38 Z", "#EDE2C8")
    s.line(48, 13, 48, 38, BROWN, sw=1)
    s.text(80, 36, "Dictionary", 26, BEIGE, family=SERIF)
    s.line(20, 48, 337, 48, BEIGE, sw=1, opacity=0.5)
    # the field of the entry
    s.rect(18, 112, 321, 246, "#120C08", rx=4, opacity=0.7)
    s.rect(90, 354, 165, 76, "#120C08", rx=4, opacity=0.5)
    close_mark(s, 342, 0, 15, 17, color=BEIGE)
    save(s, "screens/dictionary.svg")


def icon_program():
    s = Svg(256, 256, "icon")
    s.note("Program icon.")
    s.rect(8, 8, 240, 240, s.linear([(0, "#10233F"), (1, "#1B4A6B")]), "#7BA6D6", 6, rx=44)
    s.circle(178, 70, 22, MOON)
    s.circle(178, 70, 50, MOON, opacity=0.12)
    s.path("M20,166 Q70,100 128,112 Q180,96 236,166 Z", "#1D3A3A")
    missile(s, 128, 128, 90, body=WHITE)
    s.path("M8,164 H248 V204 A44,44 0 0 1 204,248 H52 A44,44 0 0 1 8,204 Z", s.linear([(0, TEAL), (1, NAVY)]))
    s.rect(8, 164, 240, 4, FOAM, opacity=0.4)
    s.rect(8, 8, 240, 240, None, "#7BA6D6", 6, rx=44)
    s.text(128, 222, "ORLIMOND", 34, PALE, anchor="middle", family=SERIF)
    save(s, "icons/orlimond.svg")


def cursors():
    s = Svg(32, 32, "point")
    s.note("hotspot: 6, 1")
    s.note("Pointing hand: the tip of the index finger is the hot spot.")
    hand = ("M6,1 C7.5,1 8.5,2 8.5,3.5 L8.5,12 C9,11 11.5,11 12,12.5 C12.5,11.5 15,11.5 15.5,13 "
            "C16,12 18.5,12 19,14 L19,21 C19,25 17,28 13,28 L10,28 C7,28 5.5,26 4.5,24 L1.5,18 "
            "C1,16.5 2.5,15.5 4,16.5 L3.5,16 L3.5,3.5 C3.5,2 4.5,1 6,1 Z")
    s.path(hand, WHITE, BLACK, 1.3)
    s.line(8.5, 13, 8.5, 18, BLACK, 1)
    s.line(12, 13, 12, 18, BLACK, 1)
    s.line(15.5, 14, 15.5, 18, BLACK, 1)
    save(s, "cursors/point.svg")
    # The same hand as a picture for the program's own hand cursor, its fingertip at 5, 0.
    hnd = Svg(32, 32, "hand")
    hnd.note("Hand cursor picture; the fingertip (the hot spot) is at 5, 0.")
    hnd.body = [f'<g transform="translate(-1,-1)">'] + s.body + ["</g>"]
    save(hnd, "icons/hand.svg")
    n = Svg(32, 32, "nodrop1")
    n.note("hotspot: 16, 16")
    n.note("No-drop sign: a red ring with a bar; the centre is the hot spot.")
    n.circle(16, 16, 12.5, None, BLACK, 6)
    n.circle(16, 16, 12.5, None, "#E03A2F", 4)
    n.line(7.5, 7.5, 24.5, 24.5, BLACK, 6)
    n.line(7.5, 7.5, 24.5, 24.5, "#E03A2F", 4)
    save(n, "cursors/nodrop1.svg")


# ---------------------------------------------------------------- rooms (see rooms.py)

def main():
    global OUT_DIR
    OUT_DIR = sys.argv[1] if len(sys.argv) > 1 else HERE
    screen_title()
    screen_title_menu()
    screen_splash()
    screen_story()
    screen_victory()
    screen_game()
    screen_map()
    screen_menu()
    screen_review()
    screen_quit()
    screen_loadsave()
    screen_tips()
    screen_about()
    screen_dictionary()
    icon_program()
    cursors()
    import rooms  # noqa: E402  (the room pictures share the helpers above)
    rooms.draw_all(sys.modules[__name__])
    import words  # noqa: E402  (the dictionary's pictures of the story's things)
    words.draw_all(sys.modules[__name__])
    print(f"{len(WRITTEN)} SVG files written to {OUT_DIR}")


OUT_DIR = HERE

if __name__ == "__main__":
    sys.dont_write_bytecode = True
    sys.path.insert(0, HERE)
    if len(sys.argv) == 3 and sys.argv[1] == "--check-world":
        # generate.py --check-world DATA_DIR: do the room and alternative pictures fit the world?
        import rooms
        if not os.path.exists(os.path.join(sys.argv[2], "rooms.dat")):
            print(f"{sys.argv[2]}: no world yet (rooms.dat is missing)")
            sys.exit(77)  # skipped
        found = rooms.check_world(sys.argv[2])
        for problem in found:
            print(problem)
        sys.exit(1 if found else 0)
    main()
