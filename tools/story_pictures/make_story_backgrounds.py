#!/usr/bin/env python3
"""Writes the stories' backgrounds and stills into content/pictures/Image (bg_NNNN and
st_NNNN, 1080 x 1920, drawn on a half-size grid), in the app's flat, warm style: soft
gradients, rounded shapes, gentle outlines, the middle kept calm for the companions and
the lower part for the message window. Run by hand after a change; its output is
committed.
   python3 tools/story_pictures/make_story_backgrounds.py"""

import math
import os
import random

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "pictures", "Image")
W, H = 540, 960


class Pic:
    def __init__(self, name, comment, seed):
        self.name, self.comment = name, comment
        self.defs, self.body = [], []
        self.rng = random.Random(seed)

    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                    for o, c, a in [(t + (1,))[:3] for t in stops])
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5):
        s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                    for o, c, a in [(t + (1,))[:3] for t in stops])
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, markup):
        self.body.append(markup)

    def rect(self, x, y, w, h, fill, rx=0, extra=""):
        self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" fill="{fill}" {extra}/>')

    def circle(self, x, y, r, fill, extra=""):
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}" {extra}/>')

    def ellipse(self, x, y, rx, ry, fill, extra=""):
        self.add(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" {extra}/>')

    def path(self, d, fill="none", extra=""):
        self.add(f'<path d="{d}" fill="{fill}" {extra}/>')

    def write(self):
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * 2}" height="{H * 2}" viewBox="0 0 {W} {H}">\n'
                f'  <!-- {self.comment} Written by tools/story_pictures/make_story_backgrounds.py. -->\n'
                f'  <defs>{"".join(self.defs)}</defs>\n  ' + "\n  ".join(self.body) + "\n</svg>\n")
        with open(os.path.join(OUT, self.name + ".svg"), "w") as f:
            f.write(text)


# ---------------------------------------------------------------- shared pieces

def stars(p, count, top=0, bottom=420, big=0.15):
    for _ in range(count):
        x, y = p.rng.uniform(0, W), p.rng.uniform(top, bottom)
        r = p.rng.uniform(0.6, 1.6) * (2 if p.rng.random() < big else 1)
        p.circle(x, y, r, "#ffffff", f'fill-opacity="{p.rng.uniform(0.5, 0.95):.2f}"')


def moon(p, x, y, r, sky):
    p.circle(x, y, r * 2.4, p.rad("moonglow", [(0, "#fff6d8", 0.45), (1, "#fff6d8", 0)]))
    p.circle(x, y, r, "#fff6d8")
    p.circle(x + r * 0.45, y - r * 0.3, r * 0.85, sky)


def cloud(p, x, y, s, fill="#ffffff", opacity=0.9):
    d = (f"M{x - 40 * s:.1f} {y:.1f} q{-6 * s:.1f} {-22 * s:.1f} {18 * s:.1f} {-22 * s:.1f} "
         f"q{8 * s:.1f} {-20 * s:.1f} {32 * s:.1f} {-12 * s:.1f} q{20 * s:.1f} {-12 * s:.1f} {34 * s:.1f} {8 * s:.1f} "
         f"q{22 * s:.1f} {0:.1f} {20 * s:.1f} {26 * s:.1f} z")
    p.path(d, fill, f'fill-opacity="{opacity}"')


def steam(p, x, y, h, opacity=0.35, width=18):
    d = f"M{x} {y} c{-width} {-h * 0.25} {width} {-h * 0.5} 0 {-h * 0.75} c{-width * 0.6} {-h * 0.12} {width * 0.4} {-h * 0.2} 0 {-h * 0.25}"
    p.path(d, "none", f'stroke="#ffffff" stroke-opacity="{opacity}" stroke-width="10" stroke-linecap="round"')


def tiles(p, x0, y0, x1, y1, size, fill, line, grout=1.5):
    p.rect(x0, y0, x1 - x0, y1 - y0, fill)
    lines = []
    y = y0
    while y <= y1:
        lines.append(f"M{x0} {y:.1f} H{x1}")
        y += size
    x = x0
    while x <= x1:
        lines.append(f"M{x:.1f} {y0} V{y1}")
        x += size
    p.path(" ".join(lines), "none", f'stroke="{line}" stroke-width="{grout}"')


def lantern(p, x, y, s=1.0, body="#e8553f", glow=True):
    if glow:
        p.circle(x, y, 34 * s, p.rad(f"lg{p.rng.randrange(1 << 30)}", [(0, "#ffd27a", 0.55), (1, "#ffd27a", 0)]))
    p.path(f"M{x} {y - 24 * s} V{y - 16 * s}", "none", 'stroke="#3b2a20" stroke-width="1.5"')
    p.rect(x - 9 * s, y - 17 * s, 18 * s, 4 * s, "#3b2a20", 1)
    p.ellipse(x, y, 14 * s, 16 * s, body)
    p.path(f"M{x - 13 * s} {y - 5 * s} H{x + 13 * s} M{x - 14 * s} {y + 2 * s} H{x + 14 * s} M{x - 12 * s} {y + 9 * s} H{x + 12 * s}",
           "none", f'stroke="#000000" stroke-opacity="0.15" stroke-width="{1.2 * s:.1f}"')
    p.ellipse(x - 4 * s, y - 5 * s, 4 * s, 7 * s, "#ffffff", 'fill-opacity="0.35"')
    p.rect(x - 9 * s, y + 14 * s, 18 * s, 4 * s, "#3b2a20", 1)


def tree(p, x, y, s, crown, trunk="#8a5a3a", shade=None, blossoms=None, bare=False, snow=False):
    p.path(f"M{x - 6 * s} {y} q{2 * s} {-40 * s} {-2 * s} {-80 * s} h{14 * s} q{-4 * s} {40 * s} {2 * s} {80 * s} z", trunk)
    if bare:
        for dx, dy, ex, ey in ((0, -70, -34, -118), (2, -60, 36, -112), (0, -80, -8, -140), (-2, -50, -40, -80), (4, -52, 40, -86)):
            p.path(f"M{x + dx * s} {y + dy * s} Q{x + (dx + ex) * s * 0.5} {y + (dy + ey) * s * 0.5 - 6 * s} {x + ex * s} {y + ey * s}",
                   "none", f'stroke="{trunk}" stroke-width="{4 * s:.1f}" stroke-linecap="round"')
            if snow:
                p.path(f"M{x + dx * s} {y + dy * s - 2 * s} Q{x + (dx + ex) * s * 0.5} {y + (dy + ey) * s * 0.5 - 9 * s} {x + ex * s} {y + ey * s - 2 * s}",
                       "none", f'stroke="#ffffff" stroke-width="{2 * s:.1f}" stroke-linecap="round"')
        return
    blobs = [(-30, -100, 40), (28, -104, 42), (0, -132, 46), (-44, -70, 30), (44, -72, 30), (0, -86, 44)]
    for bx, by, br in blobs:
        p.circle(x + bx * s, y + by * s, br * s, crown)
    if shade:
        for bx, by, br in ((-20, -80, 30), (26, -78, 28), (4, -62, 26)):
            p.circle(x + bx * s, y + by * s, br * s, shade, 'fill-opacity="0.55"')
    if snow:
        for bx, by, br in ((-30, -128, 26), (28, -132, 26), (0, -166, 28)):
            p.ellipse(x + bx * s, y + by * s, br * s, br * s * 0.45, "#ffffff", 'fill-opacity="0.95"')
    if blossoms:
        for _ in range(int(26 * s)):
            bx, by = p.rng.uniform(-70, 70), p.rng.uniform(-170, -50)
            if (bx / 70) ** 2 + ((by + 105) / 70) ** 2 < 1.1:
                p.circle(x + bx * s, y + by * s, p.rng.uniform(2.5, 5) * s, p.rng.choice(blossoms))


def bench(p, x, y, s=1.0, wood="#b07a4c", snow=False):
    p.rect(x - 52 * s, y - 34 * s, 104 * s, 8 * s, wood, 3)
    p.rect(x - 52 * s, y - 22 * s, 104 * s, 8 * s, wood, 3)
    p.rect(x - 56 * s, y - 6 * s, 112 * s, 10 * s, wood, 3)
    p.rect(x - 48 * s, y + 4 * s, 6 * s, 22 * s, "#5b4a42")
    p.rect(x + 42 * s, y + 4 * s, 6 * s, 22 * s, "#5b4a42")
    if snow:
        p.rect(x - 58 * s, y - 12 * s, 116 * s, 7 * s, "#ffffff", 3)
        p.rect(x - 54 * s, y - 39 * s, 108 * s, 6 * s, "#ffffff", 3)


def lamp_post(p, x, y, h, lit=False):
    if lit:
        p.circle(x, y - h, 40, p.rad("lamp", [(0, "#fff1b8", 0.7), (1, "#fff1b8", 0)]))
    p.rect(x - 3, y - h, 6, h, "#4b4f5c")
    p.rect(x - 12, y - h - 22, 24, 24, "#fff4c9" if lit else "#e9eef2", 6, 'stroke="#4b4f5c" stroke-width="3"')
    p.path(f"M{x - 15} {y - h - 22} L{x} {y - h - 34} L{x + 15} {y - h - 22} z", "#4b4f5c")


# ---------------------------------------------------------------- the places

def bg_home_bath():
    p = Pic("bg_0001", "bg_0001: the home bathroom at dusk: pale tiles, a window onto the sunset, a deep tub "
            "with clear water, a wooden stool and pail, bottles on a shelf, steam rising.", 1)
    tiles(p, 0, 0, W, 640, 36, p.lin("wall", [(0, "#e6f2f1"), (1, "#cfe6e6")]), "#ffffff", 2)
    p.rect(300, 90, 200, 190, "#c7a27c", 14)
    p.rect(312, 102, 176, 166, p.lin("dusk", [(0, "#6b5fa8"), (0.45, "#f08a7c"), (0.8, "#ffc48a"), (1, "#ffe2a8")]), 6)
    p.circle(400, 240, 26, "#fff0c2", 'fill-opacity="0.9"')
    p.path("M312 246 q40 -18 80 -4 t96 -6 V268 H312 z", "#7a5a8c", 'fill-opacity="0.55"')
    p.path("M400 102 V268 M312 185 H488", "none", 'stroke="#c7a27c" stroke-width="6"')
    p.rect(296, 270, 208, 12, "#b8916c", 4)
    p.rect(0, 0, W, 960, p.lin("warm", [(0, "#ffb98a", 0.18), (0.5, "#ffb98a", 0.0)], 1, 0, 0, 0.6))
    p.rect(40, 250, 150, 10, "#ffffff", 4, 'stroke="#b8c9c9" stroke-width="2"')
    for i, (c, h) in enumerate((("#f6b6b0", 46), ("#bfe3ef", 54), ("#fff1a8", 40), ("#c9e7c0", 50))):
        x = 54 + i * 34
        p.rect(x, 250 - h, 24, h, c, 7, 'stroke="#ffffff" stroke-width="2"')
        p.rect(x + 7, 250 - h - 10, 10, 12, "#ffffff", 3)
    tiles(p, 0, 640, W, 960, 44, p.lin("floor", [(0, "#b9d3d3"), (1, "#9fbcbd")]), "#e6f2f1", 2)
    p.rect(60, 470, 420, 230, "#f4efe6", 40, 'stroke="#d8cdbd" stroke-width="4"')
    p.rect(80, 488, 380, 60, p.lin("water", [(0, "#8fd3e0"), (1, "#5fb3c9")]), 26)
    p.path("M100 512 q40 -10 80 0 t80 0 t80 0 t80 0", "none", 'stroke="#ffffff" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"')
    p.rect(60, 560, 420, 14, "#e5dccd", 6)
    for x, h in ((150, 200), (250, 240), (360, 210), (430, 170)):
        steam(p, x, 470, h, 0.4)
    p.rect(410, 700, 90, 20, "#c9905e", 6)
    p.rect(420, 720, 12, 50, "#a86f42", 3)
    p.rect(478, 720, 12, 50, "#a86f42", 3)
    p.path("M330 690 h70 l-8 56 h-54 z", "#d9a867", 'stroke="#a86f42" stroke-width="4"')
    p.path("M331 704 h68 M333 730 h64", "none", 'stroke="#a86f42" stroke-width="3"')
    p.rect(0, 0, W, H, p.rad("vig", [(0.6, "#000000", 0), (1, "#3a2a4a", 0.25)], 0.5, 0.45, 0.75))
    return p


def bg_inn_corridor():
    p = Pic("bg_0002", "bg_0002: an inn's corridor by night: dark polished boards running to a far door, "
            "paper screens glowing on both sides, lanterns hanging from the beams.", 2)
    p.rect(0, 0, W, H, "#2b2233")
    p.path(f"M0 0 H{W} L360 300 H180 z", p.lin("ceil", [(0, "#3a2d35"), (1, "#5a4338")]))
    for i in range(6):
        t = i / 6
        y = 300 * t ** 0.8
        x0, x1 = 180 * t ** 0.8, W - 180 * t ** 0.8
        p.rect(x0, y, x1 - x0, 8 - 5 * t, "#241a1c")
    p.path(f"M0 0 L180 300 V560 L0 {H} z", p.lin("left", [(0, "#f3d9a4"), (1, "#e0b774")], 0, 0, 1, 0))
    p.path(f"M{W} 0 L360 300 V560 L{W} {H} z", p.lin("right", [(0, "#f3d9a4"), (1, "#e0b774")], 1, 0, 0, 0))
    for side in (0, 1):
        for i in range(7):
            t = i / 7
            x = 180 * (1 - (1 - t) ** 1.4) if side == 0 else W - 180 * (1 - (1 - t) ** 1.4)
            ytop, ybot = 300 * (x if side == 0 else W - x) / 180, H - (H - 560) * (x if side == 0 else W - x) / 180
            p.path(f"M{x:.1f} {ytop:.1f} V{ybot:.1f}", "none", 'stroke="#6b4a30" stroke-width="3"')
        for k in range(1, 6):
            y0, y1 = k * 300 / 6, H - k * (H - 560) / 6
            if side == 0:
                p.path(f"M0 {k * H / 6:.1f} L180 {300 + k * 260 / 6:.1f}", "none", 'stroke="#6b4a30" stroke-width="2" stroke-opacity="0.6"')
            else:
                p.path(f"M{W} {k * H / 6:.1f} L360 {300 + k * 260 / 6:.1f}", "none", 'stroke="#6b4a30" stroke-width="2" stroke-opacity="0.6"')
    p.rect(180, 300, 180, 260, p.lin("far", [(0, "#4a3430"), (1, "#2e2024")]))
    p.rect(236, 360, 68, 200, "#f6dfb0", 0, 'fill-opacity="0.85"')
    p.path("M270 360 V560 M236 430 H304 M236 495 H304", "none", 'stroke="#6b4a30" stroke-width="3"')
    p.path(f"M180 560 H360 L{W} {H} H0 z", p.lin("boards", [(0, "#6a4228"), (1, "#3a2416")]))
    for i in range(1, 9):
        x = 180 + i * 20
        p.path(f"M{x} 560 L{(x - 270) * 3 + 270:.1f} {H}", "none", 'stroke="#2a1a10" stroke-width="2" stroke-opacity="0.6"')
    p.path(f"M236 560 L150 {H} H390 L304 560 z", "#ffe0a0", 'fill-opacity="0.18"')
    for x, y, s in ((110, 140, 1.5), (430, 140, 1.5), (200, 250, 0.9), (340, 250, 0.9), (236, 292, 0.55), (304, 292, 0.55)):
        p.path(f"M{x} {y - 60 * s} V{y - 24 * s}", "none", 'stroke="#241a1c" stroke-width="2"')
        lantern(p, x, y, s, "#f4e3c0")
    p.rect(0, 0, W, H, p.rad("vig2", [(0.5, "#000000", 0), (1, "#120c18", 0.5)], 0.5, 0.45, 0.75))
    return p


def bg_bathhouse():
    p = Pic("bg_0003", "bg_0003: the town bathhouse: a tiled hall under a big mural of a snowy mountain over "
            "a blue lake, a wide bath, a row of taps with yellow pails, steam in the air.", 3)
    p.rect(0, 0, W, 470, p.lin("msky", [(0, "#6fb6e8"), (1, "#cdeaf7")]))
    for x, y, s in ((90, 110, 1.2), (300, 80, 0.9), (460, 140, 1.0)):
        cloud(p, x, y, s)
    p.path("M-20 420 L150 170 Q170 150 190 170 L380 420 z", "#5b7fb5")
    p.path("M112 226 L150 170 Q170 150 190 170 L230 228 Q210 214 196 232 Q182 214 168 236 Q150 214 130 236 z", "#ffffff")
    p.path("M200 420 L370 240 Q385 226 400 240 L560 420 z", "#7b9cc9")
    p.path("M348 264 L370 240 Q385 226 400 240 L424 266 Q410 256 398 270 Q386 256 372 274 Q360 258 348 264 z", "#ffffff")
    p.path("M0 400 Q140 380 270 400 T540 396 V470 H0 z", "#4f8f6b")
    p.rect(0, 430, W, 40, "#7ec3dd", 0, 'fill-opacity="0.8"')
    p.rect(0, 466, W, 14, "#c98f5d")
    tiles(p, 0, 480, W, 700, 30, "#e8f1f0", "#c9d9d9", 1.5)
    p.rect(0, 600, W, 120, "#f4ede2", 0, 'stroke="#d8cdbd" stroke-width="3"')
    p.rect(0, 620, W, 90, p.lin("bath", [(0, "#8fd3e0"), (1, "#58a9c0")]))
    p.path("M0 640 q45 -8 90 0 t90 0 t90 0 t90 0 t90 0 t90 0", "none", 'stroke="#ffffff" stroke-opacity="0.7" stroke-width="3"')
    tiles(p, 0, 720, W, 960, 40, p.lin("fl3", [(0, "#b4cfd6"), (1, "#93b3bd")]), "#e3eef0", 2)
    for i in range(5):
        x = 50 + i * 110
        p.rect(x - 4, 730, 8, 26, "#c0c8cc", 3)
        p.rect(x - 14, 724, 28, 10, "#dfe6e8", 4)
        p.path(f"M{x - 22} 800 h44 l-5 28 h-34 z", "#f6cf3e", 'stroke="#d9a400" stroke-width="3"')
        p.ellipse(x, 800, 22, 5, "#f9df78")
    for x, h in ((80, 260), (200, 300), (330, 280), (470, 240)):
        steam(p, x, 620, h, 0.3, 22)
    p.rect(0, 0, W, H, "#ffffff", 0, 'fill-opacity="0.06"')
    return p


def bg_open_air(snow=False):
    if snow:
        p = Pic("bg_0012", "bg_0012: the open-air bath on a snowy night: snow falling from a grey-blue sky onto "
                "white-capped pines, the bamboo fence, the stone lantern and the rocks round the steaming pool.", 12)
        p.rect(0, 0, W, 640, p.lin("nsky", [(0, "#2a3552"), (0.6, "#4a5878"), (1, "#7d89a6")]))
    else:
        p = Pic("bg_0004", "bg_0004: the open-air bath under the night sky: a moon and stars over dark pines, "
                "a bamboo fence, a stone lantern, and a pool ringed with rocks, its steam catching the light.", 4)
        p.rect(0, 0, W, 640, p.lin("nsky", [(0, "#141c44"), (0.6, "#2c3a78"), (1, "#55589a")]))
        stars(p, 120, 0, 460)
        moon(p, 420, 120, 34, "#18214e")
    for x, h in ((-10, 300), (60, 360), (140, 320), (470, 340), (540, 300)):
        p.path(f"M{x} 640 L{x + 40} {640 - h} L{x + 80} 640 z", "#142a2a")
        p.path(f"M{x + 10} 600 L{x + 40} {640 - h * 0.7} L{x + 70} 600 z", "#1c3836")
        if snow:
            p.path(f"M{x + 31} {640 - h * 0.78} L{x + 40} {640 - h} L{x + 49} {640 - h * 0.78} "
                   f"q -4.5 6 -9 0 q -4.5 6 -9 0 z", "#f4f7fb")
            p.path(f"M{x + 18} {640 - h * 0.42} L{x + 40} {640 - h * 0.7} L{x + 62} {640 - h * 0.42} "
                   f"q -5.5 -7 -11 0 q -5.5 -7 -11 0 q -5.5 -7 -11 0 q -5.5 -7 -11 0 z", "#e6edf5", 'fill-opacity="0.85"')
    p.rect(0, 480, W, 170, "#c9a66a")
    for i in range(28):
        x = i * 20
        p.rect(x + 1, 470 + (i % 3) * 4, 16, 180, p.lin(f"bam{i % 2}", [(0, "#d8b878"), (1, "#a7874f")], 0, 0, 1, 0), 6)
    p.path("M0 520 H540 M0 610 H540", "none", 'stroke="#5b4630" stroke-width="6"')
    p.path("M60 650 v-70 h-18 l28 -24 l28 24 h-18 v70 z", "#8d8f98")
    p.rect(52, 586, 36, 26, "#ffd98a", 4)
    p.circle(70, 598, 40, p.rad("sl", [(0, "#ffd98a", 0.5), (1, "#ffd98a", 0)]))
    p.path("M0 650 H540 V960 H0 z", "#3b3f4a")
    p.ellipse(270, 780, 300, 120, p.lin("pool", [(0, "#3c7fa4"), (1, "#1e4f74")]))
    p.path("M70 770 q60 -12 120 0 t120 0 t120 0", "none", 'stroke="#bfe6ff" stroke-opacity="0.5" stroke-width="3"')
    p.ellipse(400, 760, 40, 8, "#fff6d8", 'fill-opacity="0.5"')
    for x, y, rx, ry, c in ((40, 700, 70, 40, "#6b6f7c"), (150, 680, 60, 30, "#7c808c"), (470, 690, 80, 42, "#626672"),
                            (520, 800, 60, 70, "#565a66"), (20, 850, 70, 60, "#5d616c"), (300, 676, 50, 22, "#81858f"),
                            (140, 900, 110, 50, "#50545e"), (410, 905, 120, 55, "#4a4e58")):
        p.ellipse(x, y, rx, ry, c)
        p.ellipse(x - rx * 0.2, y - ry * 0.35, rx * 0.5, ry * 0.25, "#ffffff", 'fill-opacity="0.12"')
    for x, h in ((150, 230), (260, 280), (360, 240)):
        steam(p, x, 760, h, 0.28, 24)
    if snow:
        # Snow on the fence top and the rocks, and flakes over everything.
        p.path("M0 474 q30 -10 60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 V486 H0 z", "#f4f7fb")
        for x, y, rx in ((40, 668, 52), (150, 656, 44), (470, 656, 60), (300, 660, 36)):
            p.ellipse(x, y, rx, 10, "#f4f7fb", 'fill-opacity="0.9"')
        for _ in range(160):
            p.circle(p.rng.uniform(0, W), p.rng.uniform(0, 900), p.rng.choice([1.5, 2, 2.5, 3.5]), "#ffffff",
                     f'fill-opacity="{p.rng.choice([0.55, 0.75, 0.95])}"')
    return p


def bg_room():
    p = Pic("bg_0005", "bg_0005: the heroine's room in the evening: a window onto a violet sky, a bed with a "
            "patterned quilt, a desk with a lamp and books, a rug, a plant.", 5)
    p.rect(0, 0, W, 700, p.lin("rw", [(0, "#f4e1d2"), (1, "#ead0bd")]))
    p.path("M0 560 H540", "none", 'stroke="#d9b59a" stroke-width="6"')
    p.rect(150, 90, 240, 230, "#b98552", 10)
    p.rect(162, 102, 216, 206, p.lin("ev", [(0, "#49477f"), (0.6, "#b07aa8"), (1, "#f3a98a")]), 4)
    stars(p, 18, 104, 200)
    p.path("M162 300 q50 -30 100 -10 t116 -14 V308 H162 z", "#5d4a78")
    p.path("M270 102 V308 M162 205 H378", "none", 'stroke="#b98552" stroke-width="6"')
    p.path("M120 80 q30 120 0 260 h40 q-14 -130 0 -260 z", "#f2a7a0")
    p.path("M420 80 q-30 120 0 260 h-40 q14 -130 0 -260 z", "#f2a7a0")
    p.rect(110, 70, 320, 14, "#8e5a30", 6)
    p.rect(0, 700, W, 260, p.lin("rfl", [(0, "#c9905e"), (1, "#a86f42")]))
    p.path("M0 770 H540 M0 850 H540 M0 930 H540", "none", 'stroke="#94603a" stroke-width="3" stroke-opacity="0.5"')
    p.ellipse(270, 820, 200, 60, "#f7d6c9")
    p.ellipse(270, 820, 170, 46, "none", 'stroke="#ffffff" stroke-width="4" stroke-dasharray="6 8"')
    p.rect(-20, 560, 230, 170, "#ffffff", 18, 'stroke="#e3cbb8" stroke-width="4"')
    p.rect(-20, 600, 230, 130, "#9cc8e6", 18)
    for i in range(5):
        p.circle(10 + i * 45, 650, 10, "#ffffff", 'fill-opacity="0.7"')
    p.rect(0, 572, 90, 34, "#ffffff", 14)
    p.rect(360, 520, 170, 14, "#a86f42", 4)
    p.rect(372, 534, 12, 170, "#8e5a30")
    p.rect(506, 534, 12, 170, "#8e5a30")
    p.circle(420, 470, 50, p.rad("dl", [(0, "#fff3c4", 0.7), (1, "#fff3c4", 0)]))
    p.path("M408 520 V480 M396 480 h26 l-6 -22 h-14 z", "#f7d46b", 'stroke="#8e5a30" stroke-width="3"')
    for i, c in enumerate(("#f6b6b0", "#bfe3ef", "#c9e7c0")):
        p.rect(450 + i * 16, 470, 14, 50, c, 2, 'stroke="#8e5a30" stroke-width="1.5"')
    p.path("M40 700 q-6 -60 20 -90 q10 40 -4 90 z M60 700 q10 -70 44 -80 q-10 50 -30 80 z", "#7fb07a")
    p.rect(40, 690, 50, 40, "#d9805e", 8)
    return p


def bg_festival():
    p = Pic("bg_0006", "bg_0006: a summer festival street at night: strings of red lanterns over a lane of "
            "stalls with striped awnings, warm light spilling on the path, a deep blue sky.", 6)
    p.rect(0, 0, W, 600, p.lin("fsky", [(0, "#101a3e"), (0.7, "#2d2f6e"), (1, "#6a4a7a")]))
    stars(p, 50, 0, 300)
    p.path("M0 420 L60 380 L120 400 L180 350 L260 390 L330 360 L400 395 L470 355 L540 380 V600 H0 z", "#1a1f3a")
    for side in (0, 1):
        for i in range(3):
            t = i / 3
            w = 200 * (1 - t * 0.55)
            x = -10 + t * 150 if side == 0 else W + 10 - t * 150 - w
            top = 380 + t * 120
            h = 320 * (1 - t * 0.5)
            p.rect(x, top + 40, w, h, "#5b3a2a")
            p.rect(x + 10, top + 60, w - 20, h * 0.45, "#ffcf7a", 0, 'fill-opacity="0.9"')
            stripes = int(w // 20)
            for k in range(stripes):
                p.rect(x + k * w / stripes, top, w / stripes, 44, "#e8443a" if k % 2 == 0 else "#fff4ea")
            p.path(f"M{x} {top + 44} " + " ".join(f"q{w / stripes / 2:.1f} 12 {w / stripes:.1f} 0" for _ in range(stripes)),
                   "#e8443a" if side else "#fff4ea", 'stroke="#b02a24" stroke-width="1"')
            for k in range(3):
                p.circle(x + 30 + k * (w - 60) / 2, top + 100, 10, p.rng.choice(["#ff8a7a", "#9fd6ff", "#fff1a8"]))
    p.rect(0, 560, W, 400, "#2e2220")
    p.path(f"M0 960 L200 560 H340 L540 960 z", p.lin("lane", [(0, "#6a4a3a"), (1, "#3a2a22")]))
    p.path(f"M150 960 L240 560 H300 L390 960 z", "#ffcf7a", 'fill-opacity="0.15"')
    for row, (y, sag, n, s) in enumerate(((90, 40, 9, 1.3), (200, 30, 8, 1.0), (290, 20, 7, 0.75))):
        p.path(f"M-10 {y} Q270 {y + sag * 2} 550 {y}", "none", 'stroke="#2a1a1a" stroke-width="2"')
        for k in range(n):
            t = (k + 0.5) / n
            x = -10 + 560 * t
            yy = y + sag * 2 * 2 * t * (1 - t) + 18 * s
            lantern(p, x, yy, s * 0.9)
    return p


def bg_station():
    p = Pic("bg_0007", "bg_0007: a small station platform at evening: a long roof on pillars, a name board, "
            "benches, rails running into hills under an orange and lilac sky.", 7)
    p.rect(0, 0, W, 620, p.lin("ssky", [(0, "#7a6fb0"), (0.5, "#f2a08a"), (1, "#ffd9a0")]))
    p.circle(380, 470, 60, "#fff0c8", 'fill-opacity="0.9"')
    cloud(p, 120, 200, 1.3, "#ffd9c8", 0.8)
    cloud(p, 420, 150, 1.0, "#ffd9c8", 0.7)
    p.path("M0 520 Q120 440 260 500 T540 470 V620 H0 z", "#8a7aa8")
    p.path("M0 560 Q160 520 300 560 T540 540 V620 H0 z", "#6f6a94")
    p.path("M0 600 H540 V700 H0 z", "#8e8a8a")
    p.path("M0 640 H540 M0 676 H540", "none", 'stroke="#5a5252" stroke-width="5"')
    for i in range(14):
        p.rect(i * 40, 630, 10, 56, "#6e5a4a")
    p.path("M0 700 H540 V960 H0 z", p.lin("plat", [(0, "#cfc6bd"), (1, "#a89e95")]))
    p.rect(0, 700, W, 16, "#f2d44a")
    for i in range(18):
        p.circle(15 + i * 30, 708, 3, "#c9a92a")
    p.path("M-20 60 H560 L540 110 H0 z", "#5a6a80")
    p.rect(0, 110, W, 14, "#46546a")
    for x in (70, 270, 470):
        p.rect(x - 8, 124, 16, 600, "#6a7a90")
        p.rect(x - 14, 700, 28, 14, "#46546a")
    p.rect(140, 180, 260, 90, "#ffffff", 12, 'stroke="#46546a" stroke-width="5"')
    p.add('<text x="270" y="235" font-family="Noto Sans CJK JP" font-size="38" font-weight="bold" text-anchor="middle" fill="#3a4a60">ゆのはな</text>')
    p.add('<text x="270" y="260" font-family="Noto Sans CJK JP" font-size="14" text-anchor="middle" fill="#6a7a90">YUNOHANA</text>')
    p.path("M270 124 V180", "none", 'stroke="#46546a" stroke-width="4"')
    bench(p, 150, 860, 1.1, "#5f8fc0")
    bench(p, 420, 860, 1.1, "#5f8fc0")
    p.rect(0, 0, W, H, p.lin("sglow", [(0, "#ffb98a", 0), (1, "#ffb98a", 0.12)]))
    return p


# Fixed seeds, so that a run draws the same parks again (a string's hash changes from run to run).
PARK_SEEDS = {"bg_0008": 603, "bg_0009": 9, "bg_0010": 870, "bg_0011": 446}


def park(name, season):
    looks = {
        "spring": ("#8fcff0", "#e6f6ff", "#a8d88a", "#8cc070", "#f7b7c8", "#f19ab4", ["#ffffff", "#ffd6e0", "#f7a6c0"], False),
        "summer": ("#4fa8e8", "#c8ecff", "#6cbf5a", "#4f9f45", "#4fa64a", "#3e8a3c", None, False),
        "autumn": ("#f0b07a", "#ffe7c0", "#d7b46a", "#c09a50", "#e8773c", "#d05a2a", ["#f6c04a", "#e8553f", "#ffdf8a"], False),
        "winter": ("#a9c3dc", "#eef4fa", "#f4f8fc", "#dfe8f2", None, None, None, True),
    }
    sky_top, sky_bottom, grass, grass2, crown, shade, flecks, snow = looks[season]
    titles = {"spring": "in spring, cherry trees in full bloom and petals in the air",
              "summer": "in summer, deep green trees, sunflowers and a high blue sky",
              "autumn": "in autumn, maples in red and gold and leaves on the path",
              "winter": "in winter, snow on the ground, bare trees and a quiet white sky"}
    p = Pic(name, f"{name}: the park by the river {titles[season]}; a path, a bench and a lamp.", PARK_SEEDS[name])
    p.rect(0, 0, W, 600, p.lin(f"sky{season}", [(0, sky_top), (1, sky_bottom)]))
    if season == "summer":
        p.circle(440, 110, 46, "#fff6c0")
        p.circle(440, 110, 80, p.rad("sun", [(0, "#fff6c0", 0.6), (1, "#fff6c0", 0)]))
        cloud(p, 120, 170, 1.6)
        cloud(p, 330, 250, 1.1)
    elif season == "autumn":
        cloud(p, 120, 150, 1.2, "#fff1dc", 0.8)
        cloud(p, 420, 220, 1.0, "#fff1dc", 0.7)
    elif season == "spring":
        cloud(p, 100, 140, 1.3)
        cloud(p, 400, 200, 1.1)
    hill = "#c7d6e6" if snow else grass2
    p.path("M0 470 Q140 400 300 450 T540 420 V620 H0 z", hill)
    p.path("M0 560 Q200 500 360 540 T540 520 V960 H0 z", grass)
    p.path("M0 600 Q250 580 540 610 V700 Q300 660 0 690 z", "#9ccbe6" if not snow else "#c8dcec")
    p.path("M40 640 q40 -6 80 0 M300 650 q50 -6 100 0", "none", 'stroke="#ffffff" stroke-opacity="0.7" stroke-width="3"')
    p.path("M230 960 Q250 800 300 700 Q320 660 360 640 L400 640 Q350 690 340 730 Q320 840 360 960 z",
           "#e9dcc6" if not snow else "#ffffff", '' if not snow else 'stroke="#dfe8f2" stroke-width="3"')
    tree_args = dict(crown=crown or "#000000", shade=shade, blossoms=flecks if season == "spring" else None,
                     bare=snow, snow=snow, trunk="#7a5236" if not snow else "#6a5a52")
    for x, y, s in ((70, 600, 1.5), (470, 590, 1.3), (200, 540, 0.8), (380, 530, 0.7)):
        tree(p, x, y, s, **tree_args)
    if season == "autumn" and flecks:
        for _ in range(60):
            x, y = p.rng.uniform(0, W), p.rng.uniform(620, 960)
            p.ellipse(x, y, 4, 2.4, p.rng.choice(flecks), f'transform="rotate({p.rng.uniform(0, 180):.0f} {x:.1f} {y:.1f})"')
    if season == "summer":
        for x, y in ((430, 780), (465, 800), (500, 770), (520, 820)):
            p.path(f"M{x} {y} V{y + 80}", "none", 'stroke="#4f9f45" stroke-width="4"')
            for a in range(12):
                ang = a * math.pi / 6
                p.ellipse(x + 12 * math.cos(ang), y + 12 * math.sin(ang), 8, 4, "#f7c531",
                          f'transform="rotate({math.degrees(ang):.0f} {x + 12 * math.cos(ang):.1f} {y + 12 * math.sin(ang):.1f})"')
            p.circle(x, y, 8, "#8a5a2a")
    bench(p, 130, 800, 1.3, "#b07a4c", snow)
    lamp_post(p, 420, 760, 150, lit=season == "winter")
    if season == "spring":
        for _ in range(70):
            x, y = p.rng.uniform(0, W), p.rng.uniform(0, 960)
            p.ellipse(x, y, 3.5, 2.2, p.rng.choice(flecks), f'transform="rotate({p.rng.uniform(0, 180):.0f} {x:.1f} {y:.1f})"')
    if snow:
        for _ in range(110):
            p.circle(p.rng.uniform(0, W), p.rng.uniform(0, 960), p.rng.uniform(1.2, 3.2), "#ffffff", 'fill-opacity="0.9"')
    return p


def st_steam():
    p = Pic("st_0001", "st_0001: still of the first evening: a close look over the rim of the tub, the water "
            "golden in the lamp light, a yuzu floating, steam curling up so thick the far side is hidden.", 11)
    p.rect(0, 0, W, H, p.lin("sw", [(0, "#f6e2c4"), (1, "#e8c9a0")]))
    p.circle(400, 160, 200, p.rad("lampst", [(0, "#fff4d0", 0.9), (1, "#fff4d0", 0)]))
    p.path("M-20 520 Q270 470 560 520 V960 H-20 z", "#f4efe6")
    p.path("M0 560 Q270 520 540 560 V960 H0 z", p.lin("gold", [(0, "#f7d79a"), (0.4, "#e9b76a"), (1, "#c98a4a")]))
    for i in range(7):
        y = 600 + i * 48
        p.path(f"M0 {y} q70 -10 135 0 t135 0 t135 0 t135 0", "none",
               f'stroke="#fff4d0" stroke-opacity="{0.55 - i * 0.06:.2f}" stroke-width="3"')
    for x, y, r in ((180, 650, 38), (360, 720, 30)):
        p.circle(x, y + 6, r, "#b8741e", 'fill-opacity="0.35"')
        p.circle(x, y, r, "#f7c531")
        p.circle(x - r * 0.3, y - r * 0.3, r * 0.3, "#fff1a8", 'fill-opacity="0.8"')
        p.path(f"M{x + r * 0.2} {y - r} q8 -10 18 -6", "none", 'stroke="#6a8f3a" stroke-width="4" stroke-linecap="round"')
    for x, h, w in ((60, 520, 30), (150, 600, 34), (250, 640, 40), (350, 600, 36), (450, 560, 32), (520, 500, 28)):
        steam(p, x, 560, h, 0.45, w)
    p.rect(0, 0, W, H, p.rad("stv", [(0.3, "#ffffff", 0), (1, "#ffffff", 0.55)], 0.5, 0.6, 0.8))
    return p


def st_stars():
    p = Pic("st_0002", "st_0002: still of the open-air bath: the whole sky full of stars and the faint milky way "
            "over the fence and the dark rim of the rocks, a wisp of steam rising into it.", 12)
    p.rect(0, 0, W, H, p.lin("ss", [(0, "#0b1030"), (0.6, "#1e2a66"), (1, "#3c3f86")]))
    p.path("M-40 760 Q200 420 600 120", "none", 'stroke="#c9d6ff" stroke-opacity="0.12" stroke-width="160" stroke-linecap="round"')
    p.path("M-40 760 Q200 420 600 120", "none", 'stroke="#e6ecff" stroke-opacity="0.10" stroke-width="60" stroke-linecap="round"')
    stars(p, 380, 0, 860, 0.08)
    for x, y in ((120, 180), (400, 260), (300, 90)):
        p.path(f"M{x - 8} {y} H{x + 8} M{x} {y - 8} V{y + 8}", "none", 'stroke="#ffffff" stroke-width="1.5"')
        p.circle(x, y, 2.5, "#ffffff")
    p.path("M420 70 l70 40", "none", 'stroke="#ffffff" stroke-opacity="0.7" stroke-width="2" stroke-linecap="round"')
    p.path("M0 800 L30 760 L60 790 L100 740 L150 790 L200 770 L260 800 L330 760 L400 790 L470 750 L540 790 V960 H0 z", "#0c1420")
    for i in range(10):
        p.rect(i * 22, 700 + (i % 3) * 6, 18, 120, "#1c2430", 6)
    p.ellipse(420, 930, 200, 80, "#202632")
    p.ellipse(100, 940, 160, 60, "#1a202a")
    for x, h in ((260, 380), (330, 300)):
        steam(p, x, 900, h, 0.22, 30)
    return p


def st_fireworks():
    p = Pic("st_0003", "st_0003: still of the festival: fireworks opening over the lane, the lanterns below "
            "and the roofs of the stalls dark against the bright sky.", 13)
    p.rect(0, 0, W, H, p.lin("fw", [(0, "#0d1238"), (0.7, "#2a2660"), (1, "#5a3a6a")]))
    stars(p, 40, 0, 400)
    for cx, cy, r, c1, c2 in ((170, 240, 120, "#ffb3c8", "#ff5a7a"), (400, 180, 100, "#ffe08a", "#ffb02a"),
                              (330, 400, 80, "#a8e6ff", "#4ab8ff")):
        p.circle(cx, cy, r * 1.2, p.rad(f"fwg{cx}", [(0, c1, 0.35), (1, c1, 0)]))
        for k in range(28):
            a = k * 2 * math.pi / 28
            x1, y1 = cx + r * 0.25 * math.cos(a), cy + r * 0.25 * math.sin(a)
            x2, y2 = cx + r * math.cos(a), cy + r * math.sin(a) + r * 0.08
            p.path(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", "none", f'stroke="{c2}" stroke-width="3" stroke-linecap="round"')
            p.circle(x2, y2, 3.2, c1)
        p.circle(cx, cy, 6, "#ffffff")
    p.path("M0 620 L80 600 L150 620 L240 590 L330 620 L420 596 L540 616 V960 H0 z", "#171a30")
    for side in (0, 1):
        x = 0 if side == 0 else 320
        stripes = 11
        for k in range(stripes):
            p.rect(x + k * 20, 660, 20, 40, "#7a2a2a" if k % 2 == 0 else "#3a2a30")
        p.rect(x, 700, 220, 260, "#24202e")
        p.rect(x + 20, 720, 180, 90, "#ffb35a", 0, 'fill-opacity="0.75"')
    p.path("M-10 560 Q270 650 550 560", "none", 'stroke="#1a1010" stroke-width="2"')
    for k in range(9):
        t = (k + 0.5) / 9
        lantern(p, -10 + 560 * t, 560 + 90 * 2 * t * (1 - t) * 2 + 18, 1.1)
    return p


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = [bg_home_bath(), bg_inn_corridor(), bg_bathhouse(), bg_open_air(), bg_room(), bg_festival(),
                bg_station(), park("bg_0008", "spring"), park("bg_0009", "summer"), park("bg_0010", "autumn"),
                park("bg_0011", "winter"), bg_open_air(snow=True), st_steam(), st_stars(), st_fireworks()]
    for p in pictures:
        p.write()


if __name__ == "__main__":
    main()
