#!/usr/bin/env python3
"""Draws the album's stills and icons of the companions' episodes: the companion, put together
from its own drawing (compose.py) in its everyday costume, over the episode's scene (the night
sky of the open-air bath, the tiles of the bathhouse, the morning bathroom, ...), with steam
drifting up; written as SVG with the picture inside, the still at 900 x 1200
(content/catalog/Album/Still/<id>.svg) and its icon at 300 x 300 (Album/Icon/<id>.svg), so
the build rasterises them like the app's other pictures. The episodes that show their moment
on the stage get it at the stage's size as well (content/pictures/Image/st_<id>.svg,
1080 x 1920). Run by hand after an episode or a companion changes:
   python3 tools/companions/make_album_stills.py"""

import base64
import io
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from compose import compose  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "catalog", "Album")
# Hair to knees on the 2048 canvas, 3:4 like the still; the face for the icon.
BODY = (424, 150, 1624, 1750)
FACE = (764, 400, 1284, 920)

# Each episode: the companion, the sky's two colours, the scene's ground colour and what the
# scene holds ("stars", "rain", "window", "lanterns", "tiles", "citrus", "petals", "maple", "snow",
# "irises").
SCENES = {
    "11001": (1, "#2b3a6b", "#6b5aa8", "#5a4a7a", "stars"),
    "11002": (1, "#141c3f", "#3b3f7a", "#2f3357", "stars"),
    "11003": (1, "#f7c6d4", "#fff0f4", "#e7a9bb", "petals"),
    "21001": (2, "#5f8f9a", "#b9d4d2", "#7aa7a6", "rain"),
    "21002": (2, "#ffe8c8", "#fff7ea", "#e9c9a0", "window"),
    "21003": (2, "#3b2440", "#b5543a", "#5e3a3a", "maple"),
    "31001": (3, "#7fb3c8", "#dcefee", "#93c1cf", "tiles"),
    "31002": (3, "#9fd4e8", "#eaf7f2", "#7fb89a", "irises"),
    "31003": (3, "#1e2a44", "#6f7f9e", "#cfd8e6", "snow"),
    "41001": (4, "#ffd27a", "#fff3d2", "#f0b85c", "window"),
    "41002": (4, "#f5a35a", "#ffe1b8", "#d98a48", "citrus"),
    "41003": (4, "#6fa8c0", "#d8eef0", "#e9c25a", "citrus"),
    "51001": (5, "#28324f", "#5d6a94", "#3d4768", "rain"),
    "51002": (5, "#3a1f4f", "#a8507a", "#5a2f5f", "lanterns"),
    "51003": (5, "#f6c9a0", "#dfe8f2", "#c9d6e4", "snow"),
}


def png(picture):
    buffer = io.BytesIO()
    picture.save(buffer, format="PNG", optimize=True)
    return base64.b64encode(buffer.getvalue()).decode("ascii")


def scenery(kind, w, h, ground):
    parts = []
    if kind == "stars":
        import random
        rnd = random.Random(7)
        for _ in range(70):
            parts.append(f'<circle cx="{rnd.randint(0, w)}" cy="{rnd.randint(0, h // 2)}" r="{rnd.choice([1.5, 2, 3])}" '
                         f'fill="#ffffff" fill-opacity="{rnd.choice([0.5, 0.7, 0.9])}"/>')
        parts.append(f'<path d="M{w * 0.15} {h * 0.12} l {w * 0.22} {h * 0.07}" stroke="#ffffff" stroke-width="3" '
                     'stroke-linecap="round" stroke-opacity="0.8"/>')
    if kind == "rain":
        import random
        rnd = random.Random(3)
        for _ in range(60):
            x, y = rnd.randint(0, w), rnd.randint(0, int(h * 0.7))
            parts.append(f'<path d="M{x} {y} l -8 26" stroke="#ffffff" stroke-width="3" stroke-opacity="0.45" '
                         'stroke-linecap="round"/>')
    if kind == "window":
        parts.append(f'<rect x="{w * 0.58}" y="{h * 0.08}" width="{w * 0.34}" height="{h * 0.3}" rx="18" '
                     'fill="#ffffff" fill-opacity="0.75" stroke="#c79a6a" stroke-width="10"/>')
        parts.append(f'<path d="M{w * 0.75} {h * 0.08} V {h * 0.38} M {w * 0.58} {h * 0.23} H {w * 0.92}" '
                     'stroke="#c79a6a" stroke-width="8"/>')
    if kind == "tiles":
        for y in range(0, h, 60):
            parts.append(f'<path d="M0 {y} H {w}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>')
        for x in range(0, w, 60):
            parts.append(f'<path d="M{x} 0 V {h}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>')
    if kind == "citrus":
        for i, (x, y, r) in enumerate([(120, 980, 60), (260, 1040, 48), (700, 1010, 64), (820, 950, 44)]):
            parts.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffd23c" stroke="#e0a020" stroke-width="6"/>')
            parts.append(f'<path d="M{x - 10} {y - r + 4} q 10 -18 24 -12" stroke="#5a9a3a" stroke-width="8" '
                         'fill="none" stroke-linecap="round"/>')
    if kind == "lanterns":
        for i in range(6):
            x = 80 + i * 150
            y = 120 + (i % 2) * 40
            parts.append(f'<path d="M0 {y - 20} Q {w / 2} {y + 30} {w} {y - 20}" stroke="#2a1430" stroke-width="3" '
                         'fill="none"/>')
            parts.append(f'<ellipse cx="{x}" cy="{y + 40}" rx="34" ry="46" fill="#ff6a4a"/>')
            parts.append(f'<ellipse cx="{x}" cy="{y + 40}" rx="20" ry="30" fill="#ffd07a" fill-opacity="0.8"/>')
    if kind == "petals":
        import random
        rnd = random.Random(11)
        for _ in range(45):
            x, y, a = rnd.randint(0, w), rnd.randint(0, int(h * 0.75)), rnd.randint(0, 180)
            parts.append(f'<ellipse cx="{x}" cy="{y}" rx="14" ry="8" fill="#ffe4ec" fill-opacity="0.9" '
                         f'stroke="#f39ab4" stroke-width="2" transform="rotate({a} {x} {y})"/>')
    if kind == "maple":
        import random
        rnd = random.Random(5)
        for _ in range(26):
            x, y, r = rnd.randint(0, w), rnd.randint(0, int(h * 0.75)), rnd.choice([18, 24, 30])
            colour = rnd.choice(["#e2452f", "#f0822e", "#c8322a", "#f5b23a"])
            # Five lobes, each a point with two notches on its sides, and a stem.
            radii = [1.0, 0.55, 0.7, 0.42] * 5
            points = " ".join(f"{x + r * k * math.cos(math.radians(i * 18 - 90)):.1f},"
                              f"{y + r * k * math.sin(math.radians(i * 18 - 90)):.1f}"
                              for i, k in enumerate(radii))
            parts.append(f'<polygon points="{points}" fill="{colour}" fill-opacity="0.9"/>')
            parts.append(f'<path d="M{x} {y} l 0 {r * 0.9}" stroke="{colour}" stroke-width="3"/>')
    if kind == "snow":
        import random
        rnd = random.Random(13)
        for _ in range(90):
            parts.append(f'<circle cx="{rnd.randint(0, w)}" cy="{rnd.randint(0, int(h * 0.8))}" '
                         f'r="{rnd.choice([3, 4, 6])}" fill="#ffffff" fill-opacity="{rnd.choice([0.6, 0.8, 0.95])}"/>')
        for x in (140, 760):
            parts.append(f'<path d="M{x - 90} {h * 0.62} L {x} {h * 0.36} L {x + 90} {h * 0.62} Z" fill="#2f4a3a"/>')
            parts.append(f'<path d="M{x - 40} {h * 0.45} L {x} {h * 0.36} L {x + 40} {h * 0.45} Z" fill="#ffffff"/>')
    if kind == "irises":
        for i, x in enumerate(range(60, w, 110)):
            top = h * (0.42 + 0.05 * (i % 3))
            parts.append(f'<path d="M{x} {h * 0.8} Q {x - 20} {top + 120} {x + 10} {top}" stroke="#3f8a4a" '
                         'stroke-width="14" fill="none" stroke-linecap="round"/>')
            parts.append(f'<path d="M{x + 30} {h * 0.8} Q {x + 50} {top + 160} {x + 25} {top + 60}" stroke="#5aa85a" '
                         'stroke-width="10" fill="none" stroke-linecap="round"/>')
    parts.append(f'<path d="M0 {h * 0.78} Q {w / 2} {h * 0.72} {w} {h * 0.78} V {h} H 0 Z" fill="{ground}"/>')
    for i, x in enumerate([0.2, 0.5, 0.8]):
        parts.append(f'<path d="M{w * x} {h * 0.86} c -30 -50 30 -90 0 -150 c -30 -60 30 -100 0 -160" '
                     f'stroke="#ffffff" stroke-opacity="0.35" stroke-width="{22 - i * 4}" fill="none" '
                     'stroke-linecap="round"/>')
    return "\n  ".join(parts)


def scene_svg(story, what, size, figure, band, top, bottom, ground, scenery_markup, picture, frame):
    """A still: the sky, the scene, the companion's picture in the box `figure` (x, y, w, h), a
    band of the ground colour `band` high at the bottom, and the album's frame when `frame`."""
    w, h = size
    x, y, fw, fh = figure
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" '
             f'height="{h}" viewBox="0 0 {w} {h}">',
             f"  <!-- The {what} of story {story}: made by tools/companions/make_album_stills.py from the",
             "       companion's own drawing over the episode's scene. -->",
             "  <defs>",
             '    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">',
             f'      <stop offset="0" stop-color="{top}"/>',
             f'      <stop offset="1" stop-color="{bottom}"/>',
             "    </linearGradient>",
             "  </defs>",
             f'  <rect width="{w}" height="{h}" fill="url(#sky)"/>',
             f"  {scenery_markup}",
             f'  <image x="{x}" y="{y}" width="{fw}" height="{fh}" xlink:href="data:image/png;base64,{picture}"/>',
             f'  <rect x="0" y="{h - band}" width="{w}" height="{band}" fill="{ground}" fill-opacity="0.55"/>']
    if frame:
        lines.append(f'  <rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="24" fill="none" stroke="#fffaf4" '
                     'stroke-width="12"/>')
    return "\n".join(lines + ["</svg>", ""])


# The episodes whose still the story itself shows.
ON_STAGE = ("11003", "21001", "21002", "21003", "31001", "31002", "31003", "41001", "41002", "41003", "51003")

ICON = """<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="300" height="300" viewBox="0 0 300 300">
  <!-- The album icon of story {id}: made by tools/companions/make_album_stills.py. -->
  <defs>
    <clipPath id="round"><rect x="10" y="10" width="280" height="280" rx="30"/></clipPath>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{top}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
  </defs>
  <rect x="4" y="4" width="292" height="292" rx="34" fill="#fffaf4"/>
  <rect x="10" y="10" width="280" height="280" rx="30" fill="url(#sky)"/>
  <image x="10" y="10" width="280" height="280" clip-path="url(#round)" xlink:href="data:image/png;base64,{png}"/>
</svg>
"""


def main():
    os.makedirs(os.path.join(OUT, "Still"), exist_ok=True)
    os.makedirs(os.path.join(OUT, "Icon"), exist_ok=True)
    pictures = {}
    for story, (chara, top, bottom, ground, kind) in SCENES.items():
        if chara not in pictures:
            pictures[chara] = compose(f"0{chara}010201")
        picture = pictures[chara]
        body = picture.crop(BODY).resize((900, 1200))
        face = picture.crop(FACE).resize((280, 280))
        with open(os.path.join(OUT, "Still", f"{story}.svg"), "w") as f:
            f.write(scene_svg(story, "album still", (900, 1200), (0, 0, 900, 1200), 160, top, bottom, ground,
                              scenery(kind, 900, 1200, ground), png(body), frame=True))
        with open(os.path.join(OUT, "Icon", f"{story}.svg"), "w") as f:
            f.write(ICON.format(id=story, top=top, bottom=bottom, png=png(face)))
        # The same moment over the whole stage: the scene to the edges, the companion above the
        # message window, no frame.
        if story in ON_STAGE:
            with open(os.path.join(ROOT, "content", "pictures", "Image", f"st_{story}.svg"), "w") as f:
                f.write(scene_svg(story, "stage still", (1080, 1920), (0, 200, 1080, 1440), 360, top, bottom, ground,
                                  scenery(kind, 1080, 1920, ground), png(picture.crop(BODY).resize((1080, 1440))),
                                  frame=False))
        print(story)


if __name__ == "__main__":
    main()
