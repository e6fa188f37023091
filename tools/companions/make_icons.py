#!/usr/bin/env python3
"""Draws the companions' round icons, the favourite's picture on the profile card: each
companion put together at rest in its everyday costume (compose.py), its face cut out and
set in a ring of its colour, written as SVG with the picture inside
(content/catalog/UIIconChar0.svg ... UIIconChar4.svg, for characters 1 to 5), which the
packer publishes in the content catalog under those names. Run by hand after the
companions change:
   python3 tools/companions/make_icons.py"""

import base64
import io
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from compose import compose  # noqa: E402
from make_select_portraits import COLOURS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "catalog")
SIDE = 256
# The face on the 2048 canvas, where every companion stands: a square around the head.
CUT = (705, 300, 1345, 940)

SVG = """<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{s}" height="{s}" viewBox="0 0 {s} {s}">
  <!-- The round icon of companion {c}: made by tools/companions/make_icons.py from the
       companion's own drawing. -->
  <defs>
    <clipPath id="face"><circle cx="{h}" cy="{h}" r="{ri}"/></clipPath>
    <radialGradient id="back" cx="0.5" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#ffffff"/>
      <stop offset="1" stop-color="{pale}"/>
    </radialGradient>
  </defs>
  <circle cx="{h}" cy="{h6}" r="{ro}" fill="#6b3f22" fill-opacity="0.16"/>
  <circle cx="{h}" cy="{h}" r="{ro}" fill="{ring}"/>
  <circle cx="{h}" cy="{h}" r="{ri}" fill="url(#back)"/>
  <image x="{x}" y="{x}" width="{iw}" height="{iw}" clip-path="url(#face)"
         xlink:href="data:image/png;base64,{png}"/>
  <circle cx="{h}" cy="{h}" r="{ri}" fill="none" stroke="#fffaf4" stroke-width="4"/>
</svg>
"""


def icon(character):
    picture = compose(f"0{character}010201")
    inner = SIDE - 28
    face = picture.crop(CUT).resize((inner, inner))
    buffer = io.BytesIO()
    face.save(buffer, format="PNG", optimize=True)
    ring, pale = COLOURS[character]
    half = SIDE // 2
    return SVG.format(s=SIDE, h=half, h6=half + 4, ro=half - 6, ri=half - 14, x=14, iw=inner, c=character,
                      ring=ring, pale=pale, png=base64.b64encode(buffer.getvalue()).decode("ascii"))


def main():
    os.makedirs(OUT, exist_ok=True)
    for character in range(1, 6):
        path = os.path.join(OUT, f"UIIconChar{character - 1}.svg")
        with open(path, "w") as out:
            out.write(icon(character))
        print(path)


if __name__ == "__main__":
    main()
