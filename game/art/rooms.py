"""The room pictures, the alternative pictures and the dark picture (302 x 217)."""

W, H = 302, 217


def dark(g):
    s = g.Svg(W, H, "dark")
    s.note("Darkness: what the player sees in a dark room.")
    s.rect(0, 0, W, H, s.radial([(0, "#101826"), (1, "#010204")], 0.5, 0.5, 0.7))
    # two eyes of the player's imagination and a faint question
    for x in (132, 170):
        s.ellipse(x, 100, 7, 3, "#2A3A55", opacity=0.8)
    s.text(W / 2, 150, "It is pitch dark.", 18, "#3A4A66", anchor="middle", family=g.SERIF, italic=True)
    s.text(W / 2, 172, "You need a light.", 13, "#2E3C55", anchor="middle", weight="normal")
    g.save(s, "dark.svg")


def draw_all(g):
    dark(g)
