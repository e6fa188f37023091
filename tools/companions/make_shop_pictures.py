#!/usr/bin/env python3
"""Draws the shop's pictures from the shop table (content/master/ShopMaster.csv):
- each item's icon in the content catalog (content/catalog/itemicon_*.svg, the names the
  app asks for): an outfit as the companion wearing it in that colour (compose.py, cut from
  the chin to below the sash), an accessory as its own picture from the companion's
  accessory texture (the one the model wears), a room as a small copy of its picture;
- the rooms behind the character (content/pictures/Sprite/Shop/room_NN.svg, by the item's
  category number; category 4 is the home's own room).
Icons are SVG, so the build rasterises them like the app's other pictures. Run by hand after
the table or the companions change:
   /usr/bin/python3 tools/companions/make_shop_pictures.py"""

import base64
import csv
import io
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from compose import compose, picture  # noqa: E402
from PIL import Image  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TABLE = os.path.join(ROOT, "content", "master", "ShopMaster.csv")
CATALOG = os.path.join(ROOT, "content", "catalog")
TEXTURES = os.path.join(ROOT, "content", "models", "textures")
ROOMS = os.path.join(ROOT, "content", "pictures", "Sprite", "Shop")
HOME_ROOM = os.path.join(ROOT, "content", "pictures", "Sprite", "Home", "home_back.svg")

SIZE = 240
# Chin to below the sash on the 2048 canvas every companion stands on.
OUTFIT_CUT = (600, 700, 1448, 1548)
# Each companion's colour and a paler one, as in the selector's portraits.
COLOURS = {0: ("#e0a070", "#fff1e2"), 1: ("#e8735a", "#ffe6dc"), 2: ("#d8a63a", "#fff4d6"),
           3: ("#4e6a9a", "#e2ebf7"), 4: ("#5aa85a", "#e6f5df"), 5: ("#9a86c8", "#efe9fa")}


def icon_name(row):
    kind, category, colour = int(row["clothes_type"]), int(row["category_number"]), int(row["item_color"])
    if category == 3 and kind == 1:
        return "itemicon_00010301"
    character = 0 if kind == 0 else int(row["unlock_character_id"])
    return f"itemicon_{character:02d}{kind:02d}{category:02d}{colour:02d}"


def frame(body, character, note):
    edge, pale = COLOURS.get(character, COLOURS[0])
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <!-- {note} Made by tools/companions/make_shop_pictures.py. -->
  <defs>
    <radialGradient id="back" cx="0.5" cy="0.35" r="0.75">
      <stop offset="0" stop-color="#ffffff"/>
      <stop offset="1" stop-color="{pale}"/>
    </radialGradient>
    <clipPath id="inside"><rect x="14" y="14" width="212" height="212" rx="44"/></clipPath>
  </defs>
  <rect x="8" y="12" width="224" height="224" rx="50" fill="#6b3f22" fill-opacity="0.14"/>
  <rect x="8" y="8" width="224" height="224" rx="50" fill="{edge}" fill-opacity="0.55"/>
  <rect x="14" y="14" width="212" height="212" rx="44" fill="url(#back)"/>
  <g clip-path="url(#inside)">
{body}
  </g>
</svg>
"""


def png_body(picture):
    buffer = io.BytesIO()
    picture.resize((212, 212)).save(buffer, format="PNG", optimize=True)
    data = base64.b64encode(buffer.getvalue()).decode("ascii")
    return f'    <image x="14" y="14" width="212" height="212" xlink:href="data:image/png;base64,{data}"/>'


def outfit_icon(row):
    character = int(row["unlock_character_id"]) or 1
    category, colour = int(row["category_number"]), int(row["item_color"])
    model = f"0{character}01{category:02d}01"
    swaps = {f"{model}_01": f"{model}_{colour:02d}"} if colour != 1 else None
    picture = compose(model, swaps=swaps).crop(OUTFIT_CUT)
    return frame(png_body(picture), int(row["unlock_character_id"]), f"{row['item_name']}: the companion wearing it.")


def clusters(picture):
    """The picture cut into its runs of non-empty columns (a pair of earrings is two)."""
    alpha = picture.getchannel("A")
    width, height = picture.size
    filled = [any(alpha.getpixel((x, y)) > 8 for y in range(0, height, 2)) for x in range(width)]
    runs, start = [], None
    for x, full in enumerate(filled + [False]):
        if full and start is None:
            start = x
        if not full and start is not None:
            runs.append(picture.crop((start, 0, x, height)))
            start = None
    return runs


def accessory_icon(row):
    character = int(row["unlock_character_id"]) or 1
    kind, category, colour = int(row["clothes_type"]), int(row["category_number"]), int(row["item_color"])
    name = f"{character:02d}_acc_tex_{kind}{category:02d}{colour:02d}"
    sheet = picture(TEXTURES, name)
    picture_of_item = sheet.crop(sheet.getbbox())
    parts = clusters(picture_of_item)
    if len(parts) > 1 and picture_of_item.width > 2.5 * picture_of_item.height:
        # Far apart on the face (one at each ear): shown side by side.
        gap = 24
        joined = Image.new("RGBA", (sum(p.width for p in parts) + gap * (len(parts) - 1), picture_of_item.height))
        x = 0
        for part in parts:
            joined.paste(part, (x, 0))
            x += part.width + gap
        picture_of_item = joined.crop(joined.getbbox())
    # As large as the disc allows, a little above the middle, over a soft shadow.
    scale = min(176 / picture_of_item.width, 150 / picture_of_item.height, 3.0)
    w, h = round(picture_of_item.width * scale), round(picture_of_item.height * scale)
    shown = picture_of_item.resize((w, h), Image.LANCZOS)
    buffer = io.BytesIO()
    shown.save(buffer, format="PNG", optimize=True)
    data = base64.b64encode(buffer.getvalue()).decode("ascii")
    x, y = 120 - w / 2, 112 - h / 2
    body = (f'    <ellipse cx="120" cy="{y + h + 16:.1f}" rx="{min(w / 2, 86):.1f}" ry="10" fill="#5a3a1e" fill-opacity="0.12"/>\n'
            f'    <image x="{x:.1f}" y="{y:.1f}" width="{w}" height="{h}" xlink:href="data:image/png;base64,{data}"/>')
    return frame(body, int(row["unlock_character_id"]), f"{row['item_name']}: the picture the model wears.")


def room_icon(row, room_svg):
    inner = room_svg.split(">", 1)[1].rsplit("</svg>", 1)[0]
    view = re.search(r'viewBox="([^"]+)"', room_svg).group(1)
    body = f'    <svg x="14" y="-60" width="212" height="377" viewBox="{view}" preserveAspectRatio="xMidYMid slice">{inner}</svg>'
    return frame(body, 0, f"{row['item_name']}: the room.")


# The rooms: a picture on the home's half-size grid (540 x 960); the middle stays calm for the
# character and the floor line sits where the home's does.
ROOM = """<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 540 960">
  <!-- {note} Made by tools/companions/make_shop_pictures.py. -->
  <defs>
{defs}
  </defs>
{body}
</svg>
"""


def hinoki():
    defs = """    <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f6e4c4"/><stop offset="1" stop-color="#ecd2a4"/></linearGradient>
    <linearGradient id="tub" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e8c690"/><stop offset="1" stop-color="#c99a5e"/></linearGradient>
    <linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#bfe6ef"/><stop offset="1" stop-color="#8ccbdc"/></linearGradient>
    <radialGradient id="steam" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>"""
    slats = "".join(f'<line x1="{x}" y1="0" x2="{x}" y2="700"/>' for x in range(30, 540, 60))
    body = f"""  <rect width="540" height="960" fill="url(#wall)"/>
  <g stroke="#dcb67e" stroke-width="4" stroke-opacity="0.7">{slats}</g>
  <rect x="300" y="90" width="190" height="230" rx="10" fill="#7a5a36"/>
  <rect x="310" y="100" width="170" height="210" rx="6" fill="#bfe0c4"/>
  <g fill="#7fbf86"><circle cx="350" cy="170" r="34"/><circle cx="420" cy="150" r="40"/><circle cx="450" cy="230" r="34"/><circle cx="360" cy="250" r="30"/></g>
  <path d="M395 100 V 310 M 310 205 H 480" stroke="#7a5a36" stroke-width="6"/>
  <rect y="700" width="540" height="260" fill="#b8c4c6"/>
  <g stroke="#9aa8aa" stroke-width="3">{''.join(f'<line x1="0" y1="{y}" x2="540" y2="{y}"/>' for y in (760, 830, 900))}</g>
  <rect x="-20" y="600" width="580" height="190" rx="26" fill="url(#tub)"/>
  <rect x="-20" y="600" width="580" height="26" rx="12" fill="#f2d8a8"/>
  <rect x="-10" y="612" width="560" height="40" rx="10" fill="url(#water)"/>
  <g stroke="#b48452" stroke-width="4" stroke-opacity="0.6"><line x1="0" y1="690" x2="540" y2="690"/><line x1="0" y1="740" x2="540" y2="740"/></g>
  <circle cx="120" cy="560" r="120" fill="url(#steam)"/><circle cx="420" cy="540" r="140" fill="url(#steam)"/>
  <rect x="40" y="520" width="66" height="60" rx="8" fill="#d9ad72"/><rect x="46" y="528" width="54" height="14" rx="4" fill="#f0d2a0"/>"""
    return ROOM.format(note="檜の湯: a cypress bath in a bright wooden room with a garden window.", defs=defs, body=body)


def starry():
    defs = """    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1c2456"/><stop offset="0.7" stop-color="#4a4f94"/><stop offset="1" stop-color="#8a7cc0"/></linearGradient>
    <linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5a6cb0"/><stop offset="1" stop-color="#2c3872"/></linearGradient>
    <radialGradient id="steam" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>"""
    stars = "".join(f'<circle cx="{(i * 97) % 540}" cy="{(i * 61) % 520 + 20}" r="{1.5 + (i % 3)}"/>' for i in range(1, 46))
    body = f"""  <rect width="540" height="960" fill="url(#sky)"/>
  <g fill="#ffffff" fill-opacity="0.85">{stars}</g>
  <circle cx="420" cy="130" r="40" fill="#fff4cc"/><circle cx="436" cy="120" r="36" fill="#1c2456"/>
  <path d="M0 560 C 90 500 170 520 250 560 C 330 600 430 520 540 540 V 700 H 0 Z" fill="#243060"/>
  <path d="M0 620 C 120 580 260 600 540 610 V 720 H 0 Z" fill="#1a2248"/>
  <ellipse cx="270" cy="760" rx="330" ry="120" fill="#6a6478"/>
  <ellipse cx="270" cy="752" rx="300" ry="96" fill="url(#water)"/>
  <g fill="#8a8494"><circle cx="40" cy="720" r="46"/><circle cx="500" cy="730" r="52"/><circle cx="110" cy="840" r="40"/><circle cx="450" cy="850" r="44"/></g>
  <rect y="860" width="540" height="100" fill="#5a5468"/>
  <g fill="#fff6d8" fill-opacity="0.5"><ellipse cx="300" cy="740" rx="60" ry="8"/><ellipse cx="210" cy="770" rx="40" ry="6"/></g>
  <circle cx="160" cy="640" r="130" fill="url(#steam)"/><circle cx="400" cy="620" r="120" fill="url(#steam)"/>"""
    return ROOM.format(note="星空の露天風呂: an outdoor bath among rocks under a starry night and a crescent moon.",
                       defs=defs, body=body)


def sakura():
    defs = """    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#cfe8f8"/><stop offset="1" stop-color="#fbe8ee"/></linearGradient>
    <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c8925c"/><stop offset="1" stop-color="#a06a3a"/></linearGradient>"""
    blossoms = "".join(f'<circle cx="{(i * 83) % 560 - 10}" cy="{(i * 47) % 300 + 40}" r="{26 + (i % 4) * 8}"/>' for i in range(1, 30))
    petals = "".join(f'<ellipse cx="{(i * 131) % 540}" cy="{(i * 71) % 600 + 260}" rx="6" ry="3.5" transform="rotate({i * 37 % 180} {(i * 131) % 540} {(i * 71) % 600 + 260})"/>' for i in range(1, 26))
    body = f"""  <rect width="540" height="960" fill="url(#sky)"/>
  <path d="M0 420 C 80 400 140 360 200 300 M 540 380 C 470 360 420 320 380 260" stroke="#7a4e3a" stroke-width="14" fill="none"/>
  <g fill="#f6b8c8" fill-opacity="0.9">{blossoms}</g>
  <g fill="#ffd8e2">{blossoms}</g>
  <rect x="0" y="0" width="540" height="40" fill="#6e4a30"/>
  <rect x="20" y="0" width="22" height="720" fill="#8a5a36"/><rect x="498" y="0" width="22" height="720" fill="#8a5a36"/>
  <rect y="700" width="540" height="260" fill="url(#floor)"/>
  <g stroke="#8e5a32" stroke-width="3" stroke-opacity="0.6">{''.join(f'<line x1="{x}" y1="700" x2="{x}" y2="960"/>' for x in range(45, 540, 90))}</g>
  <rect y="700" width="540" height="16" fill="#b87e4c"/>
  <g fill="#f8c4d2">{petals}</g>
  <rect x="380" y="640" width="90" height="60" rx="8" fill="#f2ede0"/><circle cx="425" cy="630" r="16" fill="#8aa86a"/>"""
    return ROOM.format(note="桜の縁側: a wooden veranda in spring, cherry blossoms overhead and petals drifting in.",
                       defs=defs, body=body)


def dusk(character):
    edge, pale = COLOURS[character]
    defs = f"""    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f4a86a"/><stop offset="0.6" stop-color="#f8cf92"/><stop offset="1" stop-color="{pale}"/></linearGradient>
    <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b07a4a"/><stop offset="1" stop-color="#8a5a32"/></linearGradient>"""
    body = f"""  <rect width="540" height="960" fill="url(#sky)"/>
  <circle cx="380" cy="420" r="70" fill="#fff0c8" fill-opacity="0.9"/>
  <path d="M0 480 C 100 440 200 460 300 470 C 400 480 470 440 540 450 V 700 H 0 Z" fill="#c77a5a" fill-opacity="0.6"/>
  <path d="M0 560 C 140 520 300 560 540 530 V 700 H 0 Z" fill="#8a5a52" fill-opacity="0.7"/>
  <g stroke="#6a3e2a" stroke-width="3" fill="none" stroke-opacity="0.6"><path d="M80 200 q 12 -10 24 0 q 12 -10 24 0"/><path d="M160 250 q 10 -8 20 0 q 10 -8 20 0"/></g>
  <rect x="0" y="0" width="540" height="46" fill="#5a3a26"/>
  <rect x="20" y="0" width="24" height="720" fill="#6e4630"/><rect x="496" y="0" width="24" height="720" fill="#6e4630"/>
  <g transform="translate(110 40)"><path d="M0 0 V 40" stroke="#5a3a26" stroke-width="3"/><path d="M-22 40 H 22 L 18 92 H -18 Z" fill="{edge}"/><rect x="-6" y="92" width="12" height="40" rx="4" fill="#fff4d8"/><path d="M0 132 V 170" stroke="#8a6a48" stroke-width="2"/><rect x="-10" y="170" width="20" height="30" rx="4" fill="#fff8ea"/></g>
  <rect y="700" width="540" height="260" fill="url(#floor)"/>
  <g stroke="#704626" stroke-width="3" stroke-opacity="0.6">{''.join(f'<line x1="{x}" y1="700" x2="{x}" y2="960"/>' for x in range(45, 540, 90))}</g>
  <rect y="700" width="540" height="16" fill="#a06e40"/>
  <g transform="translate(400 650)"><rect x="0" y="20" width="100" height="30" rx="6" fill="#f2ede0"/><circle cx="30" cy="12" r="16" fill="#6aa05a"/><circle cx="70" cy="16" r="12" fill="#e86a4a"/></g>"""
    return ROOM.format(note=f"縁側の夕暮れ: the veranda at dusk, a wind chime in companion {character}'s colour.",
                       defs=defs, body=body)


ROOM_DRAWINGS = {1: hinoki, 2: starry, 3: sakura, **{10 + c: (lambda c=c: dusk(c)) for c in range(1, 6)}}


def write(path, text):
    with open(path, "w") as out:
        out.write(text)
    print(path)


def main():
    os.makedirs(ROOMS, exist_ok=True)
    rooms = {4: open(HOME_ROOM).read()}
    for category, draw in ROOM_DRAWINGS.items():
        rooms[category] = draw()
        write(os.path.join(ROOMS, f"room_{category:02d}.svg"), rooms[category])
    # Drawn by hand before the table grew; kept.
    done = {"itemicon_00060201"}
    for row in csv.DictReader(open(TABLE)):
        name = icon_name(row)
        if name in done:
            continue
        done.add(name)
        kind = int(row["clothes_type"])
        if kind == 0:
            text = room_icon(row, rooms[int(row["category_number"])])
        elif kind == 1:
            text = outfit_icon(row)
        else:
            text = accessory_icon(row)
        write(os.path.join(CATALOG, name + ".svg"), text)


if __name__ == "__main__":
    main()
