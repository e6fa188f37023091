#!/usr/bin/env python3
"""Draws the companions' round face icons: each companion put together at rest in its
default costume (compose.py), the face cut out and set in a round frame, written as SVG
with the picture inside: the talk box's (content/pictures/Sprite/Talk/face_01.svg ...
face_05.svg), which the build rasterises like the app's other pictures, and the profile
card's favourite (content/catalog/UIIconChar0.svg ... UIIconChar4.svg, for companions 1 to
5), which the packer publishes in the content catalog under those names. Run by hand after
the companions change:
   python3 tools/companions/make_talk_faces.py"""

import base64
import io
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from compose import compose  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "pictures", "Sprite", "Talk")
CATALOG = os.path.join(ROOT, "content", "catalog")
SIZE = 200
# The profile card shows the favourite's icon larger.
ICON_SIZE = 256
# The face on the 2048 canvas of every companion: the head stands at the same place.
FACE = (750, 270, 1330, 850)
# The frame's colour follows each companion's look (hair or ribbon).
FRAMES = {1: "#e8735a", 2: "#5b6fb0", 3: "#4e6a9a", 4: "#f29a3a", 5: "#9a86c8"}

SVG = """<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{s}" height="{s}" viewBox="0 0 {s} {s}">
  <!-- The face icon of companion {c}: made by tools/companions/make_talk_faces.py
       from the companion's own drawing. -->
  <defs>
    <clipPath id="round"><circle cx="{h}" cy="{h}" r="{inner}"/></clipPath>
    <radialGradient id="back" cx="0.5" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#fffaf3"/>
      <stop offset="1" stop-color="#ffe9d9"/>
    </radialGradient>
  </defs>
  <circle cx="{h}" cy="{shadow}" r="{outer}" fill="#6b3f22" fill-opacity="0.18"/>
  <circle cx="{h}" cy="{h}" r="{outer}" fill="{frame}"/>
  <circle cx="{h}" cy="{h}" r="{inner}" fill="url(#back)"/>
  <image x="{pad}" y="{pad}" width="{img}" height="{img}" clip-path="url(#round)"
         xlink:href="data:image/png;base64,{png}"/>
  <circle cx="{h}" cy="{h}" r="{inner}" fill="none" stroke="#fff6ee" stroke-width="4"/>
</svg>
"""


def face(character, size=SIZE):
    picture = compose(f"0{character}010201")
    inner = size // 2 - 12
    img = inner * 2
    crop = picture.crop(FACE).resize((img, img))
    buffer = io.BytesIO()
    crop.save(buffer, format="PNG", optimize=True)
    return SVG.format(s=size, h=size // 2, shadow=size // 2 + 4, outer=size // 2 - 4, inner=inner,
                      pad=size // 2 - inner, img=img, frame=FRAMES[character], c=character,
                      png=base64.b64encode(buffer.getvalue()).decode("ascii"))


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(CATALOG, exist_ok=True)
    for character in range(1, 6):
        for path, size in ((os.path.join(OUT, f"face_0{character}.svg"), SIZE),
                           (os.path.join(CATALOG, f"UIIconChar{character - 1}.svg"), ICON_SIZE)):
            with open(path, "w") as out:
                out.write(face(character, size))
            print(path)


if __name__ == "__main__":
    main()
