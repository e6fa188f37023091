#!/usr/bin/env python3
"""Draws the portraits of the companions' list in the download scene: each companion put
together at rest in its everyday costume (compose.py), cut from the hair to the waist and set
in a rounded frame of its colour, written as SVG with the picture inside
(content/pictures/Sprite/CharacterSelect/portrait_01.svg ... portrait_05.svg), so the build
rasterises them like the app's other pictures. Run by hand after the companions change:
   python3 tools/companions/make_select_portraits.py"""

import base64
import io
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from compose import compose  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "pictures", "Sprite", "CharacterSelect")
WIDTH, HEIGHT = 300, 360
# Hair to waist on the 2048 canvas, where every companion stands; the same aspect as the frame.
CUT = (590, 190, 1458, 1232)
# Each companion's colour (hair or ribbon), and a paler one behind it.
COLOURS = {1: ("#e8735a", "#ffe6dc"), 2: ("#d8a63a", "#fff4d6"), 3: ("#4e6a9a", "#e2ebf7"),
           4: ("#5aa85a", "#e6f5df"), 5: ("#9a86c8", "#efe9fa")}

SVG = """<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- The list portrait of companion {c}: made by tools/companions/make_select_portraits.py
       from the companion's own drawing. -->
  <defs>
    <clipPath id="frame"><rect x="14" y="14" width="{iw}" height="{ih}" rx="36"/></clipPath>
    <radialGradient id="back" cx="0.5" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ffffff"/>
      <stop offset="1" stop-color="{pale}"/>
    </radialGradient>
  </defs>
  <rect x="6" y="12" width="{ow}" height="{oh}" rx="44" fill="#6b3f22" fill-opacity="0.16"/>
  <rect x="6" y="6" width="{ow}" height="{oh}" rx="44" fill="{frame}"/>
  <rect x="14" y="14" width="{iw}" height="{ih}" rx="36" fill="url(#back)"/>
  <g fill="#ffffff" fill-opacity="0.7">
    <circle cx="52" cy="60" r="14"/><circle cx="78" cy="34" r="7"/><circle cx="{bx}" cy="80" r="10"/>
  </g>
  <image x="14" y="14" width="{iw}" height="{ih}" clip-path="url(#frame)"
         xlink:href="data:image/png;base64,{png}"/>
  <rect x="14" y="14" width="{iw}" height="{ih}" rx="36" fill="none" stroke="#fffaf4" stroke-width="4"/>
</svg>
"""


def portrait(character):
    picture = compose(f"0{character}010201")
    iw, ih = WIDTH - 28, HEIGHT - 28
    crop = picture.crop(CUT).resize((iw, ih))
    buffer = io.BytesIO()
    crop.save(buffer, format="PNG", optimize=True)
    frame, pale = COLOURS[character]
    return SVG.format(w=WIDTH, h=HEIGHT, ow=WIDTH - 12, oh=HEIGHT - 12, iw=iw, ih=ih, bx=WIDTH - 50, c=character,
                      frame=frame, pale=pale, png=base64.b64encode(buffer.getvalue()).decode("ascii"))


def main():
    os.makedirs(OUT, exist_ok=True)
    for character in range(1, 6):
        path = os.path.join(OUT, f"portrait_0{character}.svg")
        with open(path, "w") as out:
            out.write(portrait(character))
        print(path)


if __name__ == "__main__":
    main()
