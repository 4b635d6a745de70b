"""Scene kit for the room pictures (302 x 217): backgrounds and props in the shared style.

Every function draws onto an Svg of generate.py (passed in as `g` once by `use`)."""

import math

W, H = 302, 217
g = None


def use(helpers):
    global g
    g = helpers


# ---------------------------------------------------------------- backgrounds

def outdoor_night(s, horizon=130, sea=True, moon_at=(240, 40), stars=40, ground=None):
    g.night_sky(s, h=horizon + 2, stars=stars, star_bottom=horizon - 20)
    if moon_at:
        g.moon(s, moon_at[0], moon_at[1], 11)
    if sea:
        g.sea(s, horizon, waves=16)
        if moon_at:
            g.moon_path(s, moon_at[0], horizon)
    if ground:
        s.rect(0, horizon, W, H - horizon, s.linear([(0, ground[0]), (1, ground[1])]))


def outdoor_day(s, horizon=130, overcast=False, sea=True):
    g.day_sky(s, h=horizon + 2, overcast=overcast)
    if sea:
        g.sea(s, horizon, top="#3B7A96", bottom="#1C4E6C", waves=16, wave_color=g.WHITE)


def clouds(s, n=4, color="#FFFFFF", opacity=0.5, top=10, bottom=70):
    for _ in range(n):
        x = s.rng.uniform(0, W)
        y = s.rng.uniform(top, bottom)
        w = s.rng.uniform(30, 70)
        s.ellipse(x, y, w / 2, w / 7, color, opacity=opacity)
        s.ellipse(x + w * 0.15, y - w / 10, w / 4, w / 7, color, opacity=opacity)


def interior(s, wall="#3C4A63", floor="#2A2F3A", ceiling="#1E2533", side=None, back=(56, 28, 246, 150), floor_lines=True):
    """A box room in one-point perspective. Returns the back wall rectangle (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = back
    side = side or wall
    s.rect(0, 0, W, H, ceiling)
    s.poly([(0, H), (x0, y1), (x1, y1), (W, H)], floor)
    s.poly([(0, 0), (x0, y0), (x0, y1), (0, H)], side, opacity=1)
    s.poly([(0, 0), (x0, y0), (x0, y1), (0, H)], "#000000", opacity=0.18)
    s.poly([(W, 0), (x1, y0), (x1, y1), (W, H)], side)
    s.poly([(W, 0), (x1, y0), (x1, y1), (W, H)], "#000000", opacity=0.28)
    s.rect(x0, y0, x1 - x0, y1 - y0, wall)
    s.rect(x0, y0, x1 - x0, y1 - y0, s.linear([(0, "#FFFFFF", 0.06), (1, "#000000", 0.12)]))
    if floor_lines:
        for i in range(1, 7):
            t = i / 7
            xa = x0 + (x1 - x0) * t
            xb = W * t
            s.line(xa, y1, xb, H, "#000000", sw=1, opacity=0.15)
    return back


def lamp_glow(s, x, y, r=60, color=None, opacity=0.35):
    color = color or g.AMBER
    s.circle(x, y, r, s.radial([(0, color, opacity), (1, color, 0)]))


def ceiling_lamp(s, x, y, color=None):
    color = color or g.AMBER
    s.line(x, 0, x, y - 6, "#111111", sw=1.5)
    s.path(f"M{x - 12},{y} L{x - 5},{y - 7} L{x + 5},{y - 7} L{x + 12},{y} Z", "#22252C")
    s.ellipse(x, y + 1, 7, 2.5, color)
    lamp_glow(s, x, y + 10, 70, color, 0.25)


def vignette(s, strength=0.45):
    s.rect(0, 0, W, H, s.radial([(0.55, "#000000", 0), (1, "#000000", strength)], 0.5, 0.5, 0.75))


# ---------------------------------------------------------------- props

def door(s, x, y, w, h, color=None, frame="#1A1D24", open_=False, knob=True, label=None, window=False):
    color = color or g.WOOD_LIGHT
    s.rect(x - 3, y - 3, w + 6, h + 3, frame)
    if open_:
        s.rect(x, y, w, h, "#07090D")
        s.poly([(x, y), (x + w * 0.35, y + 6), (x + w * 0.35, y + h - 2), (x, y + h)], color)
        return
    s.rect(x, y, w, h, color)
    s.rect(x + w * 0.15, y + h * 0.08, w * 0.7, h * 0.36, "#000000", opacity=0.12)
    s.rect(x + w * 0.15, y + h * 0.52, w * 0.7, h * 0.4, "#000000", opacity=0.12)
    if window:
        s.rect(x + w * 0.2, y + h * 0.1, w * 0.6, h * 0.28, "#8FB3D9", opacity=0.8)
    if knob:
        s.circle(x + w * 0.82, y + h * 0.55, max(1.5, w * 0.05), g.AMBER)
    if label:
        s.rect(x + w * 0.15, y + h * 0.12, w * 0.7, 9, g.ICE)
        s.text(x + w / 2, y + h * 0.12 + 7.5, label, 7, "#1A1D24", anchor="middle")


def metal_door(s, x, y, w, h, label=None, keypad=False, open_=False):
    s.rect(x - 3, y - 3, w + 6, h + 3, "#2A2F38")
    if open_:
        s.rect(x, y, w, h, "#06080B")
        s.poly([(x + w, y), (x + w * 0.7, y + 5), (x + w * 0.7, y + h - 2), (x + w, y + h)], "#6E7A8C")
    else:
        s.rect(x, y, w, h, s.linear([(0, "#7C889A"), (1, "#5A6576")], 0, 0, 1, 0))
        for i in range(1, 4):
            s.line(x + 3, y + h * i / 4, x + w - 3, y + h * i / 4, "#4A5463", sw=1)
        s.rect(x + w * 0.75, y + h * 0.48, w * 0.12, h * 0.05, "#2A2F38")
    if label:
        s.rect(x + 3, y + 6, w - 6, 9, "#E8C547")
        s.text(x + w / 2, y + 13.5, label, 6.5, "#1A1D24", anchor="middle")
    if keypad:
        kx, ky = x + w + 6, y + h * 0.4
        s.rect(kx, ky, 12, 16, "#1E2229", "#8A96A8", 0.8, rx=1)
        for r in range(3):
            for c in range(3):
                s.rect(kx + 2 + c * 3.2, ky + 3 + r * 4, 2.2, 2.6, g.PALE)
        s.circle(kx + 6, ky - 3, 1.5, g.RED)


def window_night(s, x, y, w, h, frame="#1A1D24", moon_=True, sea_=True):
    s.rect(x - 3, y - 3, w + 6, h + 6, frame)
    s.rect(x, y, w, h, s.linear([(0, g.NIGHT), (1, g.DEEP)]))
    for _ in range(int(w * h / 200)):
        s.circle(s.rng.uniform(x + 2, x + w - 2), s.rng.uniform(y + 2, y + h * 0.6), 0.7, g.WHITE, opacity=0.7)
    if moon_:
        s.circle(x + w * 0.7, y + h * 0.25, min(w, h) * 0.1, g.MOON)
    if sea_:
        s.rect(x, y + h * 0.65, w, h * 0.35, g.TEAL)
    s.line(x + w / 2, y, x + w / 2, y + h, frame, sw=2.5)
    s.line(x, y + h / 2, x + w, y + h / 2, frame, sw=2.5)


def table(s, x, y, w, h=22, color=None, legs=True):
    color = color or g.WOOD_LIGHT
    s.poly([(x, y), (x + w, y), (x + w + 8, y + 8), (x - 8, y + 8)], color)
    s.rect(x - 8, y + 8, w + 16, 4, g.WOOD)
    if legs:
        for lx in (x - 5, x + w + 2):
            s.rect(lx, y + 12, 3, h, g.WOOD)


def chair(s, x, y, color=None):
    color = color or g.WOOD
    s.rect(x, y - 22, 3, 34, color)
    s.rect(x, y, 16, 3, color)
    s.rect(x + 13, y, 3, 12, color)
    s.rect(x, y - 20, 3, 18, color)


def shelf(s, x, y, w, h, rows=3, goods=False):
    """A shelf of books, or of a shop's goods: tins, jars, boxes and bottles."""
    s.rect(x, y, w, h, "#3B2A1E")
    rh = h / rows
    colors = ["#8B3A3A", "#3A5A8B", "#5A8B3A", "#8B7A3A", "#6A3A8B", "#3A7A7A", "#B0A080"]
    for r in range(rows):
        by = y + r * rh
        s.rect(x, by + rh - 3, w, 3, "#2A1D14")
        bx = x + 3
        while goods and bx < x + w - 10:
            kind = s.rng.choice(["tin", "jar", "box", "bottle"])
            c = s.rng.choice(colors)
            base = by + rh - 3
            if kind == "tin":
                s.rect(bx, base - 9, 7, 9, c)
                s.rect(bx, base - 6, 7, 3, "#E6E0D0")
                bx += 8
            elif kind == "jar":
                s.rect(bx, base - 11, 8, 11, "#C9CED8", opacity=0.8, rx=2)
                s.rect(bx + 1, base - 8, 6, 7, c)
                s.rect(bx, base - 13, 8, 3, "#8A6A44")
                bx += 9
            elif kind == "box":
                s.rect(bx, base - rh * 0.7, 11, rh * 0.7, c)
                s.rect(bx + 2, base - rh * 0.5, 7, 4, "#E6E0D0", opacity=0.8)
                bx += 12
            else:
                s.rect(bx + 1, base - 12, 5, 12, c, rx=1.5)
                s.rect(bx + 2.5, base - 16, 2, 4, c)
                bx += 7
        while not goods and bx < x + w - 6:
            bw = s.rng.uniform(3, 6)
            bh = rh * s.rng.uniform(0.55, 0.85)
            s.rect(bx, by + rh - 3 - bh, bw, bh, s.rng.choice(colors))
            bx += bw + 0.8


def crate(s, x, y, size, color="#8A6A44"):
    s.rect(x, y, size, size, color, "#4A3522", 1)
    s.line(x, y, x + size, y + size, "#4A3522", sw=1.5)
    s.line(x + size, y, x, y + size, "#4A3522", sw=1.5)
    s.rect(x + 2, y + 2, size - 4, size - 4, None, "#4A3522", 1)


def barrel(s, x, y, w, h, color="#7A3A2A"):
    s.rect(x, y, w, h, color, rx=w * 0.15)
    s.ellipse(x + w / 2, y + 2, w / 2, 3, "#5A2A1A")
    for t in (0.25, 0.75):
        s.line(x, y + h * t, x + w, y + h * t, "#2A2A2A", sw=1.5)


def console(s, x, y, w, h, screens=2, screen_color="#3FA7C9"):
    """A control desk with screens and buttons."""
    s.rect(x, y, w, h * 0.45, "#2C333F")
    sw_ = (w - 6 * (screens + 1)) / screens
    for i in range(screens):
        sx = x + 6 + i * (sw_ + 6)
        s.rect(sx, y + 4, sw_, h * 0.45 - 8, "#0A1A22")
        s.rect(sx + 2, y + 6, sw_ - 4, h * 0.45 - 12, screen_color, opacity=0.35)
        for k in range(3):
            s.line(sx + 4, y + 10 + k * 5, sx + sw_ * (0.4 + 0.5 * s.rng.random()), y + 10 + k * 5, screen_color, sw=1.2)
    s.poly([(x - 6, y + h * 0.45), (x + w + 6, y + h * 0.45), (x + w + 10, y + h * 0.62), (x - 10, y + h * 0.62)], "#3A4352")
    for i in range(int(w / 9)):
        s.circle(x + 4 + i * 9, y + h * 0.53, 1.8, s.rng.choice([g.RED, g.GREEN_LIGHT, g.AMBER, g.PALE]))
    s.rect(x - 10, y + h * 0.62, w + 20, h * 0.38, "#232933")


def computer(s, x, y, w=40, h=30, screen="#3FA7C9", text=None):
    s.rect(x, y, w, h, "#1E2229", rx=2)
    s.rect(x + 3, y + 3, w - 6, h - 8, "#0A1A22")
    s.rect(x + 3, y + 3, w - 6, h - 8, screen, opacity=0.3)
    if text:
        s.text(x + w / 2, y + h / 2 + 1, text, 6, screen, anchor="middle")
    s.rect(x + w / 2 - 3, y + h, 6, 4, "#1E2229")
    s.rect(x + w / 2 - 10, y + h + 4, 20, 2, "#1E2229")


def safe(s, x, y, w, h, open_=False):
    s.rect(x, y, w, h, "#4B5260", "#23272F", 1.5, rx=2)
    if open_:
        s.rect(x + 4, y + 4, w - 8, h - 8, "#0B0D11")
        s.poly([(x + w, y + 2), (x + w + w * 0.4, y + 6), (x + w + w * 0.4, y + h - 6), (x + w, y + h - 2)], "#5D6574")
    else:
        s.rect(x + 4, y + 4, w - 8, h - 8, "#5D6574")
        s.circle(x + w / 2, y + h / 2, min(w, h) * 0.18, "#2A2F38", g.METAL, 1.2)
        s.line(x + w / 2, y + h / 2, x + w / 2, y + h / 2 - min(w, h) * 0.13, g.METAL, 1.2)


def bed(s, x, y, w, h=20, blanket="#5A6E9A"):
    s.rect(x, y, w, h, "#3B2A1E")
    s.rect(x + 2, y - 5, w - 4, 8, "#E6E6EE")
    s.rect(x + w * 0.3, y - 6, w * 0.7 - 2, 12, blanket)
    s.rect(x - 3, y - 18, 5, h + 18, "#3B2A1E")


def stairs(s, x, y, w, h, steps=7, color=g.CONCRETE_LIGHT if False else "#8390A3", up=True):
    sh = h / steps
    for i in range(steps):
        yy = y + h - (i + 1) * sh if up else y + i * sh
        inset = i * w * 0.04
        s.rect(x + inset, yy, w - 2 * inset, sh, color)
        s.line(x + inset, yy, x + w - inset, yy, "#000000", sw=1, opacity=0.35)


def ladder(s, x, y, h, w=14, color="#9AA8BC"):
    s.line(x, y, x, y + h, color, sw=2)
    s.line(x + w, y, x + w, y + h, color, sw=2)
    for yy in range(int(y + 6), int(y + h), 8):
        s.line(x, yy, x + w, yy, color, sw=1.5)


def pipes(s, y, n=3, color="#6E7A8C"):
    for i in range(n):
        s.rect(0, y + i * 7, W, 4, color, opacity=0.9)
        s.line(0, y + i * 7 + 1, W, y + i * 7 + 1, "#FFFFFF", sw=0.8, opacity=0.2)


def sign(s, x, y, w, h, text, bg="#E8C547", fg="#1A1D24", size=8, post=0):
    if post:
        s.rect(x + w / 2 - 1.5, y + h, 3, post, "#3A3A3A")
    s.rect(x, y, w, h, bg, "#1A1D24", 0.8, rx=1.5)
    s.text(x + w / 2, y + h / 2 + size * 0.36, text, size, fg, anchor="middle")


def guard(s, x, base, h=70, facing=1):
    g.person(s, x, base, h, coat="#3B4A2E", skin="#D2A57E", hat="#2A3520")
    # rifle
    s.line(x + h * 0.12, base - h * 0.75, x + h * 0.2, base - h * 0.3, "#1A1A1A", sw=2.5)


def searchlight(s, x, y, tx, ty, width=30):
    s.poly([(x, y), (tx - width, ty), (tx + width, ty)], g.MOON, opacity=0.18)
    s.circle(x, y, 4, g.MOON)


def radar(s, x, base, h):
    s.rect(x - 2, base - h, 4, h, "#2A2F38")
    s.path(f"M{x - h * 0.35},{base - h - 4} Q{x},{base - h + h * 0.25} {x + h * 0.35},{base - h - 4} Z", "#9AA8BC")
    s.line(x, base - h + 2, x + 4, base - h - 8, "#2A2F38", sw=1.5)
    s.circle(x, base - h - 10, 1.8, g.RED)


def fence(s, y, h=30, color="#6E7A8C", x0=0, x1=W, wire=True):
    for x in range(int(x0), int(x1) + 1, 14):
        s.rect(x, y, 2, h, color)
    s.line(x0, y + 3, x1, y + 3, color, sw=1)
    for k in range(1, 5):
        s.line(x0, y + h * k / 5, x1, y + h * k / 5, color, sw=0.6, opacity=0.7)
    if wire:
        for x in range(int(x0), int(x1), 6):
            s.circle(x + 3, y - 2, 2.5, None, color, 0.8)


def boat(s, x, y, w, color="#D9DEE6", cabin=True, hull="#8B2E2E"):
    s.path(f"M{x},{y} L{x + w},{y} L{x + w * 0.88},{y + w * 0.16} L{x + w * 0.08},{y + w * 0.16} Z", hull)
    s.rect(x, y - 2, w, 3, color)
    if cabin:
        s.rect(x + w * 0.35, y - w * 0.16, w * 0.32, w * 0.15, color)
        s.rect(x + w * 0.4, y - w * 0.13, w * 0.08, w * 0.06, "#3A5A7A")
        s.rect(x + w * 0.53, y - w * 0.13, w * 0.08, w * 0.06, "#3A5A7A")


def ship(s, x, y, w, color="#3A4458"):
    s.path(f"M{x},{y} L{x + w},{y} L{x + w * 0.92},{y + w * 0.12} L{x + w * 0.05},{y + w * 0.12} Z", color)
    s.rect(x + w * 0.55, y - w * 0.12, w * 0.25, w * 0.12, "#C9CED8")
    s.rect(x + w * 0.62, y - w * 0.2, w * 0.06, w * 0.08, "#C9CED8")
    for i in range(4):
        s.rect(x + w * 0.58 + i * w * 0.05, y - w * 0.09, w * 0.025, w * 0.03, g.AMBER)


def pier(s, x0, x1, y, color="#5A4030", post=30, thick=6):
    s.rect(x0, y, x1 - x0, thick, color)
    for x in range(int(x0) + 4, int(x1), 16):
        s.rect(x, y + thick, max(1.5, thick * 0.6), post, "#3B2A1E")
    for x in range(int(x0), int(x1), 8):
        s.line(x, y, x, y + thick, "#3B2A1E", sw=0.8)


def lighthouse(s, x, base, h):
    w = h * 0.18
    s.poly([(x - w / 2, base), (x - w * 0.35, base - h), (x + w * 0.35, base - h), (x + w / 2, base)], g.WHITE)
    for t in (0.25, 0.6):
        yy = base - h * t
        s.rect(x - w / 2 + 1, yy - h * 0.06, w - 2, h * 0.12, g.RED)
    s.rect(x - w * 0.4, base - h - h * 0.14, w * 0.8, h * 0.14, g.AMBER)
    s.poly([(x - w * 0.45, base - h - h * 0.14), (x, base - h - h * 0.26), (x + w * 0.45, base - h - h * 0.14)], g.RED)
    s.poly([(x, base - h - h * 0.07), (x + 140, base - h - 30), (x + 140, base - h + 10)], g.MOON, opacity=0.15)


def helicopter(s, x, y, w, color="#3B4A5E"):
    s.ellipse(x, y, w * 0.3, w * 0.15, color)
    s.rect(x + w * 0.2, y - w * 0.04, w * 0.45, w * 0.06, color)
    s.rect(x + w * 0.62, y - w * 0.12, w * 0.04, w * 0.12, color)
    s.line(x - w * 0.5, y - w * 0.2, x + w * 0.5, y - w * 0.2, "#22262E", sw=2)
    s.line(x, y - w * 0.15, x, y - w * 0.2, "#22262E", sw=2)
    s.ellipse(x - w * 0.12, y - w * 0.03, w * 0.1, w * 0.07, "#8FB3D9")
    s.line(x - w * 0.2, y + w * 0.2, x + w * 0.2, y + w * 0.2, "#22262E", sw=1.5)


def plane(s, x, y, w, color="#E6EAF2"):
    s.ellipse(x, y, w / 2, w * 0.07, color)
    s.poly([(x - w * 0.05, y), (x + w * 0.12, y + w * 0.3), (x + w * 0.2, y + w * 0.3), (x + w * 0.12, y)], "#C9CED8")
    s.poly([(x + w * 0.35, y), (x + w * 0.48, y - w * 0.2), (x + w * 0.52, y - w * 0.2), (x + w * 0.5, y)], "#C9CED8")
    for i in range(6):
        s.circle(x - w * 0.3 + i * w * 0.08, y - w * 0.01, 1.2, "#3A5A7A")


def car(s, x, y, w, color="#8B2E2E"):
    s.path(f"M{x},{y} L{x + w},{y} L{x + w},{y - w * 0.18} L{x + w * 0.78},{y - w * 0.2} L{x + w * 0.65},{y - w * 0.36} "
           f"L{x + w * 0.3},{y - w * 0.36} L{x + w * 0.18},{y - w * 0.2} L{x},{y - w * 0.17} Z", color)
    s.poly([(x + w * 0.33, y - w * 0.33), (x + w * 0.47, y - w * 0.33), (x + w * 0.47, y - w * 0.21), (x + w * 0.23, y - w * 0.21)], "#8FB3D9")
    s.poly([(x + w * 0.5, y - w * 0.33), (x + w * 0.63, y - w * 0.33), (x + w * 0.73, y - w * 0.21), (x + w * 0.5, y - w * 0.21)], "#8FB3D9")
    for cx in (x + w * 0.22, x + w * 0.78):
        s.circle(cx, y, w * 0.09, "#15181D")
        s.circle(cx, y, w * 0.04, "#8390A3")


def street_lamp(s, x, base, h):
    s.rect(x - 1.5, base - h, 3, h, "#22262E")
    s.rect(x - 5, base - h - 6, 10, 7, "#22262E")
    s.rect(x - 3.5, base - h - 4, 7, 4, g.AMBER)
    lamp_glow(s, x, base - h, 40, opacity=0.3)


def building(s, x, base, w, h, color="#1C2436", windows=True, lit=0.4, roof=None):
    s.rect(x, base - h, w, h, color)
    if roof:
        s.poly([(x - 3, base - h), (x + w / 2, base - h - roof), (x + w + 3, base - h)], color)
    if windows:
        for wy in range(int(base - h + 7), int(base - 8), 11):
            for wx in range(int(x + 4), int(x + w - 6), 9):
                lit_window = s.rng.random() < lit
                s.rect(wx, wy, 4, 5, g.AMBER if lit_window else "#26334A", opacity=0.9)


def rocks(s, y, color=g.ROCK if False else "#3A4458", n=6, size=18):
    for _ in range(n):
        x = s.rng.uniform(-10, W)
        r = s.rng.uniform(size * 0.5, size)
        s.path(f"M{x - r},{y} Q{x - r * 0.7},{y - r * 0.9} {x},{y - r} Q{x + r * 0.8},{y - r * 0.8} {x + r},{y} Z", color)
        s.path(f"M{x - r * 0.5},{y - r * 0.6} Q{x},{y - r * 1.0} {x + r * 0.5},{y - r * 0.7}", None, "#FFFFFF", 1, opacity=0.12)


def cave_mouth(s, cx, base, w, h):
    s.path(f"M{cx - w / 2},{base} Q{cx - w / 2},{base - h} {cx},{base - h} Q{cx + w / 2},{base - h} {cx + w / 2},{base} Z", "#05070A")


def tank(s, x, base, w, h, color="#8390A3"):
    s.rect(x, base - h, w, h, color, rx=w * 0.1)
    s.ellipse(x + w / 2, base - h, w / 2, w * 0.12, "#9AA8BC")
    s.line(x + w * 0.2, base - h, x + w * 0.2, base, "#FFFFFF", sw=1.5, opacity=0.2)


def key(s, x, y, size=10, color=None):
    color = color or g.AMBER
    s.circle(x, y, size * 0.35, None, color, size * 0.15)
    s.line(x + size * 0.35, y, x + size * 1.3, y, color, sw=size * 0.15)
    s.line(x + size * 1.0, y, x + size * 1.0, y + size * 0.3, color, sw=size * 0.15)
    s.line(x + size * 1.2, y, x + size * 1.2, y + size * 0.25, color, sw=size * 0.15)


def flag_uk_colours(s, x, y, w, h):
    s.rect(x, y, w, h, "#24408E")
    s.line(x, y, x + w, y + h, g.WHITE, sw=h * 0.2)
    s.line(x + w, y, x, y + h, g.WHITE, sw=h * 0.2)
    s.rect(x, y + h * 0.38, w, h * 0.24, g.WHITE)
    s.rect(x + w * 0.42, y, w * 0.16, h, g.WHITE)
    s.rect(x, y + h * 0.43, w, h * 0.14, g.RED)
    s.rect(x + w * 0.45, y, w * 0.1, h, g.RED)


def trees(s, base, n=6, x0=0, x1=W, hmin=30, hmax=60, color="#1E3B33"):
    for _ in range(n):
        g.tree_pine(s, s.rng.uniform(x0, x1), base + s.rng.uniform(-4, 4), s.rng.uniform(hmin, hmax), color)


def missile_in_silo(s, cx, base, h):
    s.rect(cx - h * 0.18, base - h * 1.08, h * 0.36, h * 1.1, "#1A1E26", "#4A5463", 2)
    g.missile(s, cx, base, h, body="#E6EAF2")
    for yy in range(int(base - h), int(base), 14):
        s.line(cx - h * 0.18, yy, cx - h * 0.12, yy, "#E8C547", sw=2)
        s.line(cx + h * 0.12, yy, cx + h * 0.18, yy, "#E8C547", sw=2)
