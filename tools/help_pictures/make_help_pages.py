#!/usr/bin/env python3
"""Writes the feature help's picture pages, content/pictures/Image/<key>_<page>.svg, which
the build rasterises into the built-in resources ("Image/bath_support_0", ...) and the web
help shows too (help/img/<key>_<page>.png). Every page is one sheet of 840 x 1180 in the
app's own look: a numbered title on warm paper, a small picture of the screen it explains
(the app's rooms, cards, buttons and icons, and the companions as the app draws them) and
a few lines of text. Run by hand after changing a page or the companions; its output is
committed:
   /usr/bin/python3 tools/help_pictures/make_help_pages.py"""

import base64
import csv
import io
import math
import os
import re
import sys
from xml.sax.saxutils import escape

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "companions"))
from compose import compose  # noqa: E402
from make_shop_pictures import icon_name  # noqa: E402

OUT = os.path.join(ROOT, "content", "pictures", "Image")
SPRITES = os.path.join(ROOT, "content", "pictures", "Sprite")
CATALOG = os.path.join(ROOT, "content", "catalog")
SHOP_TABLE = os.path.join(ROOT, "content", "master", "ShopMaster.csv")
W, H = 840, 1180
FONT = "Noto Sans CJK JP"

# The app's palette (ui/kit/Theme.h and the pictures of its frames).
INK = "#73401f"        # the home screens' brown
SOFT = "#6e5c52"       # second lines
TEXT = "#4a3326"       # the talk box's ink
PAPER = "#fffdf8"
PAPER_LOW = "#fbf3e6"
EDGE = "#f0a868"       # the dialogs' warm border
EDGE_SOFT = "#f6d2ae"  # the line inside it
ACCENT = "#ffc799"     # the button that takes the step
CORAL = "#ec7b5b"      # the name plate
ORANGE = "#f58a4c"     # the title bar
WHITE = "#ffffff"
NIGHT = "#2c2f63"

# Each help's companion (the one a page shows): 1 ひより, 2 澪, 3 蒼汰, 4 柚葉, 5 蓮.
NAMES = {1: "ひより", 2: "澪", 3: "蒼汰", 4: "柚葉", 5: "蓮"}
# On the 2048 canvas every companion stands on: hair to the knees.
KNEES = (480, 150, 1568, 2048)

_uses = [0]


def t(x, y, s, size=34, fill=TEXT, anchor="middle", weight="normal", extra=""):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}" {extra}>{escape(s)}</text>')


def r(x, y, w, h, fill, rx=20, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {extra}/>'


def c(x, y, rad, fill, extra=""):
    return f'<circle cx="{x}" cy="{y}" r="{rad}" fill="{fill}" {extra}/>'


def picture(path, x, y, w, h):
    """One of the app's own pictures placed in the box, its ids kept apart from the page's."""
    src = open(path, encoding="utf-8").read()
    src = re.sub(r"<!--.*?-->", "", src, flags=re.S)
    head = re.search(r"<svg\b[^>]*>", src)
    view = re.search(r'viewBox="([^"]+)"', head.group(0))
    if view:
        box = view.group(1)
    else:
        sw = re.search(r'width="([\d.]+)"', head.group(0)).group(1)
        sh = re.search(r'height="([\d.]+)"', head.group(0)).group(1)
        box = f"0 0 {sw} {sh}"
    body = src[head.end():src.rindex("</svg>")]
    _uses[0] += 1
    p = f"u{_uses[0]}_"
    body = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{p}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{p}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{p}{m.group(1)}"', body)
    return f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{box}">{body}</svg>'


def sprite(name, x, y, w, h):
    return picture(os.path.join(SPRITES, name + ".svg"), x, y, w, h)


def coin(x, y, size=44):
    """The app's coin (the header's and the shop's), its centre at (x, y)."""
    return sprite("Header/coin", x - size / 2, y - size / 2, size, size)


def heart(x, y, size=44):
    return sprite("Header/heart", x - size / 2, y - size / 2, size, size)


_companions = {}


def companion(chara, x, y, w, h, cut=KNEES, costume=2, values=None, clip=None):
    """The companion as the app draws it (its model put together by tools/companions),
    the cut of its canvas fitted into the box."""
    key = (chara, costume, tuple(sorted((values or {}).items())), cut, w, h)
    if key not in _companions:
        full = compose(f"0{chara}01{costume:02d}01", values)
        part = full.crop(cut).resize((round(w * 1.5), round(h * 1.5)))
        buffer = io.BytesIO()
        part.save(buffer, format="PNG", optimize=True)
        _companions[key] = base64.b64encode(buffer.getvalue()).decode("ascii")
    attrs = f' clip-path="url(#{clip})"' if clip else ""
    return (f'<image x="{x}" y="{y}" width="{w}" height="{h}"{attrs} '
            f'xlink:href="data:image/png;base64,{_companions[key]}"/>')


def standing(chara, x, costume=2, values=None):
    """The companion from the hair to the knees, as tall as the stage and cut by its frame
    as the screens cut it."""
    w = round(SH * (KNEES[2] - KNEES[0]) / (KNEES[3] - KNEES[1]))
    return companion(chara, x, SY, w, SH, cut=KNEES, costume=costume, values=values, clip="stage")


def card(x, y, w, h, rx=30):
    """A paper card framed as the app's dialogs are."""
    return (r(x, y + 7, w, h, "#5a3a1e", rx, 'fill-opacity="0.18"') + r(x, y, w, h, EDGE, rx) +
            r(x + 6, y + 6, w - 12, h - 12, "url(#paper)", rx - 6) +
            r(x + 12, y + 12, w - 24, h - 24, "none", rx - 12, f'stroke="{EDGE_SOFT}" stroke-width="2.5"'))


def button(x, y, w, h, label, size=30, accent=False, icon=None, sub=None):
    """A rounded button face as the app's (white, or the accent of the step to take),
    with an icon at its left when given."""
    face = "url(#accent)" if accent else "url(#face)"
    out = [r(x, y + 6, w, h, "#000000", h / 2, 'fill-opacity="0.16"'), r(x, y, w, h, face, h / 2),
           r(x + 2, y + 2, w - 4, h - 4, "none", h / 2 - 2, 'stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.9"')]
    text_x = x + w / 2
    if icon:
        s = h * 0.62
        out.append(sprite(icon, x + h * 0.34, y + (h - s) / 2, s, s))
        text_x = x + h * 0.34 + s + (w - h * 0.34 - s - (h * 0.3 if not sub else 124)) / 2
    out.append(t(text_x, y + h / 2 + size * 0.36, label, size, INK, weight="bold"))
    if sub:
        out.append(r(x + w - 124, y + h / 2 - 18, 108, 36, ACCENT, 18, 'fill-opacity="0.75"') +
                   t(x + w - 70, y + h / 2 + 8, sub, 21, INK, weight="bold"))
    return "".join(out)


def title_bar(x, y, w, label):
    """The feature screens' orange title bar."""
    return (r(x, y + 6, w, 72, "#5a3a1e", 36, 'fill-opacity="0.2"') + r(x, y, w, 72, "url(#band)", 36) +
            r(x + 5, y + 5, w - 10, 62, "none", 31, 'stroke="#ffe2c6" stroke-width="3"') +
            t(x + w / 2, y + 48, label, 32, WHITE, weight="bold", extra=f'stroke="{INK}" stroke-width="5" paint-order="stroke"'))


def talk(x, y, w, who, line, size=28):
    """The talk box: a paper window with the speaker's coral name plate."""
    h = 112
    return (card(x, y, w, h, 26) + r(x + 22, y - 26, 150, 48, "url(#coral)", 24) +
            r(x + 26, y - 22, 142, 40, "none", 20, 'stroke="#ffe3d4" stroke-width="2"') +
            t(x + 97, y + 7, who, 26, WHITE, weight="bold", extra=f'stroke="{CORAL}" stroke-width="2" paint-order="stroke"') +
            t(x + 36, y + 70, line, size, TEXT, "start"))


def star(x, y, rad, fill="#f6c542"):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = rad if i % 2 == 0 else rad * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f},{y - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="#e0a020" stroke-width="2" stroke-linejoin="round"/>'


# The stage every illustration stands on: the home's warm room, or its night.
ROOM, NIGHT_ROOM = "room", "night"
SX, SY, SW, SH = 40, 170, 760, 650


def stage(kind):
    out = ['<g clip-path="url(#stage)">']
    if kind == ROOM:
        out.append(r(SX, SY, SW, SH, "url(#wall)", 0))
        for i in range(1, 8):
            x = SX + i * SW / 8
            out.append(f'<line x1="{x:.0f}" y1="{SY}" x2="{x:.0f}" y2="{SY + SH}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6"/>')
        floor = SY + SH - 120
        out.append(r(SX, floor, SW, 120, "url(#floor)", 0) +
                   f'<line x1="{SX}" y1="{floor}" x2="{SX + SW}" y2="{floor}" stroke="#a8683a" stroke-width="6"/>')
        for i in range(1, 5):
            x = SX + i * SW / 5 + (40 if i % 2 else 0)
            out.append(f'<line x1="{x:.0f}" y1="{floor}" x2="{x:.0f}" y2="{SY + SH}" stroke="#a8683a" stroke-opacity="0.5" stroke-width="3"/>')
    else:
        out.append(r(SX, SY, SW, SH, "url(#nightwall)", 0))
        for x, y, s in [(120, 230, 3), (220, 290, 2), (330, 215, 2.5), (610, 250, 2), (700, 330, 3), (470, 300, 2)]:
            out.append(c(x, y, s, "#fff6d8", 'fill-opacity="0.8"'))
    out.append("</g>")
    out.append(r(SX, SY, SW, SH, "none", 40, f'stroke="{EDGE_SOFT}" stroke-width="4"'))
    return "".join(out)


DEFS = f"""<defs>
  <linearGradient id="paper" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{PAPER}"/><stop offset="1" stop-color="{PAPER_LOW}"/></linearGradient>
  <linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/><stop offset="0.75" stop-color="#f8f4ef"/><stop offset="1" stop-color="#eae2d8"/></linearGradient>
  <linearGradient id="accent" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd6b2"/><stop offset="1" stop-color="#ffb884"/></linearGradient>
  <linearGradient id="band" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffb073"/><stop offset="1" stop-color="{ORANGE}"/></linearGradient>
  <linearGradient id="coral" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f7a07c"/><stop offset="1" stop-color="{CORAL}"/></linearGradient>
  <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fbead6"/><stop offset="1" stop-color="#f3d6b6"/></linearGradient>
  <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d39a62"/><stop offset="1" stop-color="#b8743e"/></linearGradient>
  <linearGradient id="nightwall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2c2f63"/><stop offset="1" stop-color="#4a4c8c"/></linearGradient>
  <clipPath id="stage"><rect x="{SX}" y="{SY}" width="{SW}" height="{SH}" rx="40"/></clipPath>
</defs>"""


def page(key, number, pages, title, kind, art, lines):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           f'  <!-- The help of "{key}", page {number} of {pages}: {escape(title)}. Written by '
           'tools/help_pictures/make_help_pages.py. -->', DEFS]
    out.append(r(0, 0, W, H, "url(#paper)", 44))
    out.append(r(8, 8, W - 16, H - 16, "none", 38, f'stroke="{EDGE_SOFT}" stroke-width="4"'))
    out.append(c(92, 96, 40, EDGE) + c(92, 96, 33, "none", 'stroke="#ffe2c6" stroke-width="3"') +
               t(92, 111, str(number), 40, WHITE, weight="bold", extra=f'stroke="{INK}" stroke-width="6" paint-order="stroke"'))
    out.append(t(150, 112, title, 46, INK, "start", "bold"))
    out.append(stage(kind))
    out.append(f"<g>{art()}</g>")
    for i, line in enumerate(lines):
        out.append(t(W / 2, 904 + i * 58, line, 32, TEXT))
    if pages > 1:
        for i in range(pages):
            x = W / 2 + (i - (pages - 1) / 2) * 34
            out.append(c(x, 1110, 9, EDGE if i == number - 1 else "#ecdcc8"))
    out.append("</svg>\n")
    return "\n".join(out)


# ---- the illustrations, one function each, in the stage (40, 170) to (800, 820) ----------

def bath_styles():
    out = [standing(1, 0)]
    out.append(card(380, 200, 400, 76, 38) + t(580, 250, "どんなお風呂にする？", 28, INK, weight="bold"))
    rows = [("ゆっくりお風呂", "Bath/icon_slow", "25分"), ("さっとお風呂", "Bath/icon_quick", "10分"),
            ("シャワーだけ", "Bath/icon_shower", "時間なし"), ("わたしのプラン", "Bath/icon_plan", "おすすめ")]
    for i, (label, icon, sub) in enumerate(rows):
        out.append(button(340, 310 + i * 118, 440, 96, label, 28, icon=icon, sub=sub))
    return "".join(out)


def bath_timer():
    out = [standing(1, 20, costume=1, values={"ParamEyeLSmile": 1, "ParamEyeRSmile": 1, "ParamMouthOpenY": 0.6})]
    out.append(card(400, 210, 370, 370))
    cx, cy, rad = 585, 380, 120
    out.append(c(cx, cy, rad, "none", 'stroke="#f8e3cc" stroke-width="22"'))
    end = math.radians(-90 + 360 * 0.82)
    ex, ey = cx + rad * math.cos(end), cy + rad * math.sin(end)
    out.append(f'<path d="M{cx} {cy - rad} A {rad} {rad} 0 1 1 {ex:.1f} {ey:.1f}" stroke="{ORANGE}" stroke-width="22" fill="none" stroke-linecap="round"/>')
    out.append(t(cx, cy - 30, "のこり", 28, SOFT) + t(cx, cy + 38, "24:32", 70, INK, weight="bold"))
    out.append(button(450, 520, 270, 84, "一時停止", 30, icon="Bath/icon_pause"))
    out.append(talk(80, 672, 680, NAMES[1], "肩までつかってね♪ あと少しだよ"))
    return "".join(out)


def bath_record():
    out = [card(80, 205, 680, 400)]
    out.append(t(420, 268, "今日のお風呂、どうだった？", 32, INK, weight="bold"))
    feelings = [("最高！", 1), ("よかった", 2), ("ふつう", 3), ("いまいち", 4), ("よくない", 5)]
    for i, (label, face) in enumerate(feelings):
        x = 150 + i * 135
        chosen = i == 0
        if chosen:
            out.append(c(x, 372, 62, ACCENT, f'stroke="{EDGE}" stroke-width="4"'))
        out.append(sprite(f"Bath/face_{face}", x - 48, 324, 96, 96))
        out.append(t(x, 470, label, 24, INK if chosen else SOFT, weight="bold" if chosen else "normal"))
    out.append(button(270, 510, 300, 72, "記録する", 30, accent=True, icon="Bath/icon_record"))
    out.append(card(80, 630, 680, 170))
    out.append(t(420, 688, "ごほうび", 30, INK, weight="bold"))
    out.append(coin(220, 744, 60) + t(262, 760, "+20G", 44, INK, "start", "bold"))
    out.append(heart(500, 744, 60) + t(542, 760, "+5", 44, "#c0486a", "start", "bold"))
    return "".join(out)


def sleep_mode():
    out = [sprite("Sleep/night_window", 420, 200, 340, 250)]
    out.append(standing(2, 20, values={"ParamEyeLSmile": 1, "ParamEyeRSmile": 1}))
    out.append(r(410, 468, 360, 64, WHITE, 32, 'fill-opacity="0.94"') + sprite("Sleep/icon_clock", 426, 474, 52, 52) +
               t(612, 510, "アラーム 7:00 にセット中", 24, INK, weight="bold"))
    out.append(button(410, 556, 360, 96, "このまま眠る", 30, icon="Sleep/icon_moon"))
    out.append(button(410, 676, 360, 96, "寝かしつけてもらう", 27, icon="Sleep/icon_book"))
    return "".join(out)


def sleep_lights():
    out = [sprite("Sleep/night_window", 250, 184, 340, 240)]
    out.append(r(120, 500, 600, 200, "#8f7cc8", 30) + r(120, 500, 600, 40, "#a896dc", 20))
    out.append(r(250, 556, 340, 76, WHITE, 38))
    out.append(companion(2, 270, 400, 300, 300, cut=(660, 190, 1390, 920), costume=1,
                         values={"ParamEyeLOpen": 0, "ParamEyeROpen": 0, "ParamMouthForm": 0.4}))
    out.append(f'<path d="M120 640 Q 420 604 720 640 L 720 690 Q 720 710 700 710 H 140 Q 120 710 120 690 Z" fill="#c6b6ee"/>')
    out.append(f'<path d="M120 640 Q 420 604 720 640" fill="none" stroke="#ffffff" stroke-width="10" stroke-opacity="0.8"/>')
    for x, y in [(220, 678), (340, 666), (480, 684), (610, 670)]:
        out.append(star(x, y, 12, "#fff2c4"))
    out.append(t(640, 470, "Z", 54, "#e8e4ff", weight="bold") + t(684, 424, "z", 40, "#e8e4ff", weight="bold") +
               t(716, 390, "z", 30, "#e8e4ff", weight="bold"))
    out.append(button(80, 730, 300, 76, "お話して", 28, icon="Sleep/icon_book"))
    out.append(r(460, 736, 300, 64, WHITE, 32, 'fill-opacity="0.94"') + t(610, 778, "タップでもどる", 26, INK, weight="bold"))
    return "".join(out)


def pedometer():
    out = [standing(5, -10, values={"ParamEyeLSmile": 1, "ParamEyeRSmile": 1, "ParamArmRWave": 1})]
    out.append(card(330, 200, 440, 380))
    out.append(sprite("Steps/shoes", 360, 226, 96, 96) + t(470, 266, "今日の歩数", 28, SOFT, "start"))
    out.append(t(470, 320, "6,240歩", 56, INK, "start", "bold"))
    out.append(r(370, 360, 360, 26, "#f8e3cc", 13) + r(370, 360, 360 * 6240 / 8000, 26, ORANGE, 13))
    out.append(t(730, 420, "目標 8,000歩", 24, SOFT, "end"))
    out.append(sprite("Steps/route", 360, 450, 100, 70) + t(476, 480, "歩いた距離", 24, SOFT, "start") +
               t(476, 530, "4.1km", 38, INK, "start", "bold"))
    out.append(card(70, 600, 700, 200))
    days = ["月", "火", "水", "木", "金", "土", "日"]
    heights = [50, 78, 36, 96, 66, 112, 84]
    for i, (day, h) in enumerate(zip(days, heights)):
        x = 150 + i * 90
        out.append(r(x - 20, 750 - h, 40, h, ORANGE if i == 6 else "#f8d2b0", 12))
        out.append(t(x, 784, day, 24, INK if i == 6 else SOFT, weight="bold" if i == 6 else "normal"))
    return "".join(out)


def divination():
    out = [standing(4, 0, values={"ParamEyeLSmile": 1, "ParamEyeRSmile": 1, "ParamMouthOpenY": 1})]
    out.append(card(360, 200, 410, 450))
    out.append(t(565, 260, "今日の運勢", 28, SOFT))
    for i in range(5):
        out.append(star(445 + i * 60, 306, 22, "#f6c542" if i < 4 else "#f3e4d0"))
    out.append(t(565, 420, "大吉", 96, "#d0563e", weight="bold"))
    out.append(f'<line x1="400" y1="458" x2="730" y2="458" stroke="{EDGE_SOFT}" stroke-width="3"/>')
    out.append(sprite("Divination/lucky_item", 396, 476, 74, 74) + t(484, 504, "ラッキーアイテム", 22, SOFT, "start") +
               t(484, 540, "ゆず湯", 30, INK, "start", "bold"))
    out.append(sprite("Divination/lucky_food", 396, 560, 74, 74) + t(484, 588, "ラッキーフード", 22, SOFT, "start") +
               t(484, 624, "みかん", 30, INK, "start", "bold"))
    out.append(talk(80, 692, 680, NAMES[4], "いい日になりそう！ゆず湯でぽかぽかだね"))
    return "".join(out)


def weather():
    out = [standing(3, 0)]
    out.append(r(340, 198, 430, 70, WHITE, 35, f'stroke="{EDGE_SOFT}" stroke-width="3"') + t(370, 246, "東京都 東京", 28, INK, "start", "bold"))
    out.append(button(580, 205, 176, 56, "地域変更", 24))
    for i, (day, icon, high, low) in enumerate([("今日", "weather_icon_01", 18, 9), ("明日", "weather_icon_03", 14, 7)]):
        x = 360 + i * 210
        out.append(card(x, 290, 196, 290))
        out.append(t(x + 98, 340, day, 28, INK, weight="bold"))
        out.append(picture(os.path.join(CATALOG, icon + ".svg"), x + 38, 360, 120, 120))
        out.append(t(x + 98, 526, f"{high}℃", 34, "#c04a30", weight="bold") + t(x + 98, 562, f"{low}℃", 26, "#2f6aa8", weight="bold"))
    out.append(talk(80, 676, 680, NAMES[3], "今夜は冷えるから、少し長めにね"))
    return "".join(out)


def missions():
    out = [title_bar(70, 196, 700, "リラックスプログラム")]
    for i, (label, chosen, badge) in enumerate([("きょう", True, True), ("ずっと", False, True), ("きろく", False, False)]):
        x = 70 + i * 240
        out.append(r(x, 292, 220, 64, "url(#accent)" if chosen else "url(#face)", 32, f'stroke="{EDGE if chosen else EDGE_SOFT}" stroke-width="3"') +
                   t(x + 110, 334, label, 28, INK, weight="bold"))
        if badge:
            out.append(sprite("Home/badge", x + 186, 276, 40, 40))
    rows = [("お風呂に入ろう", 20, None), ("今日の占い", 10, None), ("3,000歩あるこう", 10, (2140, 3000))]
    for i, (name, reward, progress) in enumerate(rows):
        y = 384 + i * 144
        out.append(card(70, y, 700, 126, 26))
        out.append(t(104, y + 52, name, 30, INK, "start", "bold"))
        out.append(coin(560, y + 40, 40) + t(588, y + 51, f"{reward}G", 28, INK, "start", "bold"))
        if progress:
            out.append(r(104, y + 76, 400, 20, "#f8e3cc", 10) + r(104, y + 76, 400 * progress[0] / progress[1], 20, ORANGE, 10))
            out.append(t(660, y + 96, f"{progress[0]:,}/{progress[1]:,}", 22, SOFT, "middle"))
        else:
            out.append(r(104, y + 76, 400, 20, ORANGE, 10))
            out.append(button(580, y + 62, 164, 46, "受け取る", 23, accent=True))
    return "".join(out)


def mission_reward():
    out = [standing(2, 0, values={"ParamEyeLSmile": 1, "ParamEyeRSmile": 1})]
    out.append(card(360, 200, 410, 140, 26) + t(390, 252, "お風呂に入ろう", 28, INK, "start", "bold") +
               coin(408, 300, 40) + t(436, 311, "30G", 28, INK, "start", "bold"))
    out.append(button(580, 268, 170, 54, "受け取る", 24, accent=True))
    out.append(f'<path d="M676 322 l 16 40 l 8 -16 l 18 -2 z" fill="{INK}" fill-opacity="0.75" stroke="{WHITE}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(card(360, 380, 410, 250))
    out.append(t(565, 440, "ごほうび", 30, INK, weight="bold"))
    out.append(coin(450, 512, 72) + t(496, 530, "+30G", 44, INK, "start", "bold"))
    out.append(heart(450, 590, 56) + t(496, 606, "+5", 38, "#c0486a", "start", "bold"))
    out.append(sprite("Header/sparkle", 700, 400, 56, 56) + sprite("Header/sparkle", 380, 470, 40, 40))
    out.append(talk(80, 676, 680, NAMES[2], "がんばったね！ちゃんと見てたよ"))
    return "".join(out)


def shop_items():
    picks = {"101": "ゆかた", "110": "タオルのヘアバンド", "120": "まるめがね", "150": "ふわふわマフラー",
             "140": "しずくのイヤリング", "108": "縁側の夕暮れ"}
    rows = {row["id"]: row for row in csv.DictReader(open(SHOP_TABLE, encoding="utf-8"))}
    return [(picks[i], int(rows[i]["price"]), icon_name(rows[i])) for i in picks]


def shop():
    out = [r(70, 196, 700, 76, "url(#paper)", 38, f'stroke="{EDGE}" stroke-width="5"') + coin(122, 234, 52) +
           t(160, 247, "1,250", 34, INK, "start", "bold") + t(740, 247, "きせかえ・ショップ", 28, INK, "end", "bold")]
    for i, (name, price, icon) in enumerate(shop_items()):
        x = 70 + (i % 3) * 238
        y = 296 + (i // 3) * 256
        out.append(card(x, y, 224, 240, 26))
        out.append(picture(os.path.join(CATALOG, icon + ".svg"), x + 42, y + 18, 140, 140))
        out.append(t(x + 112, y + 186, name, 20 if len(name) > 7 else 24, INK, weight="bold"))
        out.append(coin(x + 78, y + 211, 26) + t(x + 96, y + 219, f"{price}G", 22, INK, "start", "bold"))
    return "".join(out)


def dress_up():
    out = [standing(1, 30, costume=1, values={"ParamEyeLSmile": 1, "ParamEyeRSmile": 1})]
    tabs = ["ヘアアクセ", "めがね", "えりもと", "おようふく"]
    for i, name in enumerate(tabs):
        out.append(button(420, 200 + i * 88, 180, 70, name, 22, accent=i == 3))
    out.append(card(620, 200, 150, 334))
    for i, colour in enumerate([1, 2, 3]):
        y = 216 + i * 104
        out.append(r(636, y, 118, 96, WHITE, 18, f'stroke="{EDGE if i == 0 else EDGE_SOFT}" stroke-width="{5 if i == 0 else 3}"'))
        out.append(picture(os.path.join(CATALOG, f"itemicon_010101{colour:02d}.svg"), 647, y + 4, 96, 88))
    out.append(t(695, 570, "色ちがい", 24, SOFT))
    out.append(button(420, 620, 160, 80, "元に戻す", 26) + button(600, 620, 170, 80, "決定", 32, accent=True))
    return "".join(out)


def camera_scene():
    """What the camera sees: a bright room behind the companion."""
    return (f'<clipPath id="view"><rect x="170" y="190" width="500" height="610" rx="36"/></clipPath>'
            '<g clip-path="url(#view)">' + r(170, 190, 500, 610, "#d8e8f2", 0) +
            r(200, 230, 190, 220, "#bfe0f2", 10, 'stroke="#ffffff" stroke-width="10"') +
            f'<line x1="295" y1="230" x2="295" y2="450" stroke="#ffffff" stroke-width="8"/>' +
            r(170, 600, 500, 200, "#e6c9a4", 0) + r(470, 470, 150, 130, "#c89a6a", 10) + c(545, 440, 34, "#8fc48a") + "</g>")


def corners():
    out = []
    for x, y in [(196, 216), (644, 216), (196, 774), (644, 774)]:
        sx = 1 if x < 420 else -1
        sy = 1 if y < 500 else -1
        out.append(f'<path d="M{x} {y + 44 * sy} V {y} H {x + 44 * sx}" stroke="{WHITE}" stroke-width="7" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def camera_view():
    out = [camera_scene(), companion(4, 170, 260, 500, 500, cut=(474, 150, 1574, 1250), values={"ParamArmRWave": 1, "ParamEyeLSmile": 1, "ParamEyeRSmile": 1, "ParamMouthOpenY": 0.8}, clip="view")]
    out.append(corners())
    out.append(r(170, 190, 500, 610, "none", 36, f'stroke="{EDGE}" stroke-width="6"'))
    out.append(button(190, 210, 150, 60, "もどる", 24))
    out.append(sprite("Camera/button_shutter", 370, 690, 100, 100))
    return "".join(out)


def camera_pose():
    out = [camera_scene(), companion(4, 220, 300, 400, 400, cut=(474, 150, 1574, 1250), values={"ParamEyeLSmile": 1, "ParamEyeRSmile": 1}, clip="view")]
    arrows = ('M420 292 V 236 M 400 258 L 420 236 L 440 258 M 420 708 V 764 M 400 742 L 420 764 L 440 742 '
              'M 250 500 H 196 M 218 480 L 196 500 L 218 520 M 590 500 H 644 M 622 480 L 644 500 L 622 520')
    out.append(f'<path d="{arrows}" stroke="{WHITE}" stroke-width="14" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    out.append(f'<path d="{arrows}" stroke="{ORANGE}" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    for x, y in [(560, 640), (620, 700)]:
        out.append(c(x, y, 26, WHITE, f'fill-opacity="0.9" stroke="{ORANGE}" stroke-width="5"'))
    out.append(f'<path d="M540 620 L 512 592 M 640 720 L 668 748" stroke="{ORANGE}" stroke-width="6" stroke-linecap="round"/>')
    out.append(r(170, 190, 500, 610, "none", 36, f'stroke="{EDGE}" stroke-width="6"'))
    out.append(button(200, 710, 170, 70, "ポーズ", 28, accent=True))
    return "".join(out)


def camera_album():
    out = []
    poses = [{"ParamArmRWave": 1, "ParamEyeLSmile": 1, "ParamEyeRSmile": 1, "ParamMouthOpenY": 0.8},
             {"ParamArmLChest": 1, "ParamEyeLSmile": 1, "ParamEyeRSmile": 1},
             {"ParamAngleZ": 12, "ParamMouthOpenY": 0.4}]
    grounds = ["#cfe6f3", "#fde0d2", "#e2f0d8"]
    for i, (x, y, rot) in enumerate([(110, 240, -6), (330, 220, 3), (550, 250, -2)]):
        out.append(f'<g transform="rotate({rot} {x + 90} {y + 120})">' +
                   r(x, y + 6, 180, 240, "#5a3a1e", 10, 'fill-opacity="0.18"') + r(x, y, 180, 240, WHITE, 10) +
                   r(x + 12, y + 12, 156, 180, grounds[i], 6) +
                   companion(4, x + 12, y + 12, 156, 180, cut=(614, 190, 1434, 1136), values=poses[i]) + "</g>")
    out.append(r(150, 540, 540, 90, INK, 45, 'fill-opacity="0.88"') + t(420, 598, "写真を保存しました", 32, WHITE, weight="bold"))
    out.append(card(190, 660, 460, 120, 26) + sprite("Home/button_camera", 216, 680, 80, 80) +
               t(316, 732, "アルバム「ぬくりん」", 28, INK, "start", "bold"))
    return "".join(out)


PAGES = {
    "bath_support": [
        ("入り方をえらぼう", ROOM, bath_styles, ["その日の気分に合わせて、入り方を選べます。", "ゆっくりは25分、さっとは10分から。", "時間は好きな長さに変えられます。"]),
        ("タイマーで見守るよ", ROOM, bath_timer, ["入浴中は、キャラクターが声をかけてくれます。", "終わりが近づくとカウントダウン。", "アプリを閉じても時間になったらお知らせします。"]),
        ("お風呂のあとは記録しよう", ROOM, bath_record, ["どれくらいリラックスできたかを5段階で記録。", "記録するとコインや親密度がもらえます。", "カレンダーで入浴の記録を振り返れます。"]),
    ],
    "sleep_support": [
        ("おやすみモードへ", NIGHT_ROOM, sleep_mode, ["お部屋が暗くなり、静かな音楽が流れます。", "アラームがセットされているかも教えてくれます。", "すぐ眠るか、寝かしつけてもらうか選べます。"]),
        ("寝かしつけてもらおう", NIGHT_ROOM, sleep_lights, ["お話のあと、キャラクターもいっしょに眠ります。", "寝息が3分つづくと、あかりが消えます。", "画面をタップすると元の画面にもどります。"]),
    ],
    "pedometer": [
        ("毎日の歩数を記録しよう", ROOM, pedometer, ["歩数計と連動して、今日の歩数を記録します。", "1週間の歩数もグラフでひと目でわかります。", "たくさん歩いてミッションを達成しよう。"]),
    ],
    "divination": [
        ("今日の運勢を占おう", ROOM, divination, ["1日1回、今日の運勢を占えます。", "ラッキーアイテムもチェックしてね。", "毎朝4時に新しい運勢に変わります。"]),
    ],
    "weather": [
        ("天気とお風呂のアドバイス", ROOM, weather, ["住んでいる地域の天気予報を表示します。", "はじめに地域を選んでね。あとから変えられます。", "天気に合わせたお風呂のアドバイスつき。"]),
    ],
    "calmora_program": [
        ("毎日のミッション", ROOM, missions, ["毎日のミッションと、", "じっくり取り組むミッションがあります。", "達成できるものがあるとマークでお知らせ。"]),
        ("ごほうびを受け取ろう", ROOM, mission_reward, ["達成したミッションの「受け取る」を押すと、", "コインや親密度のごほうびがもらえます。", "これまでの記録は履歴で見られます。"]),
    ],
    "dress_up_and_shop": [
        ("コインでお買いもの", ROOM, shop, ["お風呂やミッションでためたコインで、", "衣装やアクセサリー、背景が買えます。", "親密度が上がると新しいアイテムが増えます。"]),
        ("きせかえを楽しもう", ROOM, dress_up, ["持っているアイテムを選ぶと、すぐに着せかえ。", "色ちがいも選べます。", "決定するとホーム画面の姿になります。"]),
    ],
    "camera": [
        ("いっしょに写真を撮ろう", ROOM, camera_view, ["カメラの映像にキャラクターを重ねて撮れます。", "はじめにカメラの使用を許可してください。"]),
        ("位置と大きさを決めよう", ROOM, camera_pose, ["キャラクターはドラッグで動かせます。", "2本の指で大きさを変えられます。", "ポーズボタンでポーズを変えてみよう。"]),
        ("アルバムに保存しよう", ROOM, camera_album, ["シャッターを押すと写真を保存します。", "写真は端末の「ぬくりん」アルバムに入ります。"]),
    ],
}


def main():
    os.makedirs(OUT, exist_ok=True)
    only = set(sys.argv[1:])
    for key, pages in PAGES.items():
        for i, (title, kind, art, lines) in enumerate(pages):
            name = f"{key}_{i}"
            if only and name not in only:
                continue
            _uses[0] = 0
            path = os.path.join(OUT, name + ".svg")
            with open(path, "w", encoding="utf-8") as f:
                f.write(page(key, i + 1, len(pages), title, kind, art, lines))
            print(path)


if __name__ == "__main__":
    main()
