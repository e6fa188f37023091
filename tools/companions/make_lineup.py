#!/usr/bin/env python3
"""The five companions side by side to scale, for the README: each model in its everyday
clothes, sized from its profile's height (its figure's stature in head heights on the
canvas gives how many canvas pixels a centimetre is), against a height ruler in cm.
Run after make_companions.py:
   python3 tools/companions/make_lineup.py docs/companions-lineup.png"""

import importlib
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(__file__))
from body import Figure  # noqa: E402
from compose import compose  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PROFILES = os.path.join(ROOT, "content", "resources", "Characters", "CharacterProfileData.json")
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"

PX_PER_CM = 10          # picture pixels a centimetre
TOP_CM, BOTTOM_CM = 192, 96
RULER = 150             # the ruler's column on the left
SLOT = 380              # each companion's column
HEADER = 96
FOOTER = 150
INK = (90, 70, 64, 255)
LINE = (226, 206, 190, 255)
PAPER = (255, 250, 242, 255)
COLOURS = {1: (232, 115, 90), 2: (91, 111, 176), 3: (78, 106, 154), 4: (242, 154, 58), 5: (154, 134, 200)}


def y_of(cm):
    return HEADER + round((TOP_CM - cm) * PX_PER_CM)


def profile_heights():
    with open(PROFILES, encoding="utf-8") as f:
        profiles = json.load(f)["profiles"]
    return {int(p["id"]): (p["name"], int(p["height"].rstrip("cm"))) for p in profiles}


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs", "companions-lineup.png")
    heights = profile_heights()
    width = RULER + SLOT * 5 + 40
    height = y_of(BOTTOM_CM) + FOOTER
    sheet = Image.new("RGBA", (width, height), PAPER)
    draw = ImageDraw.Draw(sheet)
    small = ImageFont.truetype(FONT, 26)
    label = ImageFont.truetype(FONT, 40)
    title = ImageFont.truetype(FONT, 44)
    draw.text((RULER, 24), "ぬくりんの五人（身長は縮尺どおり）", font=title, fill=INK)

    # the ruler: a line every 10 cm, labelled
    for cm in range(BOTTOM_CM + (10 - BOTTOM_CM % 10) % 10, TOP_CM + 1, 10):
        y = y_of(cm)
        draw.line([(RULER - 20, y), (width - 30, y)], fill=LINE, width=2)
        draw.text((24, y - 17), f"{cm} cm", font=small, fill=INK)

    for chara in range(1, 6):
        c = importlib.import_module(f"chara{chara:02d}")
        fig = Figure(**c.FIGURE)
        name, cm = heights[chara]
        assert cm == fig.height, f"chara{chara:02d}.py says {fig.height} cm, the profile {cm} cm"
        model = compose(f"0{chara}010201")
        scale = cm * PX_PER_CM / fig.stature_px()
        shown = model.resize((round(model.width * scale), round(model.height * scale)), Image.LANCZOS)
        cx = RULER + SLOT * (chara - 1) + SLOT // 2
        x0 = cx - round(1024 * scale)
        y0 = y_of(cm) - round(fig.crown * scale)
        # the body fades out where the ruler ends, or before its canvas does
        bottom = min(y_of(BOTTOM_CM), y0 + shown.height)
        fade = 180
        alpha = shown.getchannel("A")
        for row in range(max(0, bottom - fade - y0), shown.height):
            k = max(0.0, min(1.0, (bottom - (y0 + row)) / fade))
            band = alpha.crop((0, row, shown.width, row + 1)).point(lambda a, k=k: int(a * k))
            alpha.paste(band, (0, row))
        shown.putalpha(alpha)
        sheet.alpha_composite(shown, (x0, y0))
        # the crown's height, marked on the ruler's line
        colour = COLOURS[chara] + (255,)
        y = y_of(cm)
        draw.line([(cx - 150, y), (cx + 150, y)], fill=colour, width=5)
        text = f"{name}  {cm} cm"
        w = draw.textlength(text, font=label)
        draw.text((cx - w / 2, y_of(BOTTOM_CM) + 40), text, font=label, fill=colour)
    sheet.convert("RGB").save(out_path, optimize=True)
    print(out_path)


if __name__ == "__main__":
    main()
