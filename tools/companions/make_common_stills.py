#!/usr/bin/env python3
"""Draws the album's stills and icons of the common stories: three of the companions side by
side, each from its own drawing (compose.py) in its everyday costume, over the story's scene,
in the frame and sizes of the episodes' stills (make_album_stills.py). Run by hand after a
common story or a companion changes:
   python3 tools/companions/make_common_stills.py"""

import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(__file__))
import make_album_stills as album  # noqa: E402
from compose import compose  # noqa: E402

# Each story: the three companions from left to right (the middle one in front), the sky's
# two colours, the ground colour and the scenery.
STORIES = {
    "90001": ((4, 1, 5), "#1d1740", "#7a3a6a", "#4a2a4f", "lanterns"),
    "90002": ((3, 2, 1), "#101a3c", "#3a4f86", "#d8e2ef", "stars"),
}
# Hair to knees of a companion on its 2048 canvas, drawn 3:4 at this size, at these places.
FIGURE = (520, 693)
PLACES = ((-40, 470), (420, 470), (190, 430))


def group(charas, pictures):
    canvas = Image.new("RGBA", (900, 1200), (0, 0, 0, 0))
    left, middle, right = charas
    for chara, place in zip((left, right, middle), PLACES):
        figure = pictures[chara].crop(album.BODY).resize(FIGURE)
        canvas.alpha_composite(figure, place)
    return canvas


def main():
    os.makedirs(os.path.join(album.OUT, "Still"), exist_ok=True)
    os.makedirs(os.path.join(album.OUT, "Icon"), exist_ok=True)
    pictures = {}
    for story, (charas, top, bottom, ground, kind) in STORIES.items():
        for chara in charas:
            if chara not in pictures:
                pictures[chara] = compose(f"0{chara}010201")
        still = group(charas, pictures)
        icon = still.crop((150, 420, 750, 1020)).resize((280, 280))
        with open(os.path.join(album.OUT, "Still", f"{story}.svg"), "w") as f:
            f.write(album.STILL.format(id=story, top=top, bottom=bottom, ground=ground,
                                       scenery=album.scenery(kind, 900, 1200, ground), png=album.png(still))
                    .replace("make_album_stills.py from the\n       companion's own drawing over the episode's scene",
                             "make_common_stills.py from the\n       companions' own drawings over the story's scene"))
        with open(os.path.join(album.OUT, "Icon", f"{story}.svg"), "w") as f:
            f.write(album.ICON.format(id=story, top=top, bottom=bottom, png=album.png(icon))
                    .replace("make_album_stills.py", "make_common_stills.py"))
        print(story)


if __name__ == "__main__":
    main()
