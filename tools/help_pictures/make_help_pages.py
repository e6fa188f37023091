#!/usr/bin/env python3
"""Writes the feature help's picture pages, content/pictures/Image/<key>_<page>.svg, which
the build rasterises into the built-in resources ("Image/bath_support_0", ...). Every page
is one sheet of 840 x 1180: a numbered title, an illustration of the screen it explains,
and a few lines of text. Run by hand after changing a page; its output is committed.
   python3 tools/help_pictures/make_help_pages.py"""

import os
from xml.sax.saxutils import escape

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "pictures", "Image")
W, H = 840, 1180
FONT = "Noto Sans CJK JP"

INK = "#5a3a1e"
TEXT = "#4b3b31"
SOFT = "#8a7262"
CORAL = "#f08a6c"
CREAM = "#fffaf2"
WHITE = "#ffffff"

# Each feature's colours: the illustration's ground, its accent and a darker accent.
THEMES = {
    "bath_support": ("#e3f3fb", "#5fb3d9", "#2f86b3"),
    "sleep_support": ("#e8e6f7", "#8a82cf", "#4f4796"),
    "pedometer": ("#e7f5e4", "#6fbf73", "#3e8f47"),
    "divination": ("#fbeef4", "#e486ad", "#b3507c"),
    "weather": ("#e6f1fb", "#5a9fe0", "#2e6fb0"),
    "calmora_program": ("#fdf1e0", "#f2a74b", "#c27419"),
    "dress_up_and_shop": ("#fdeeee", "#ee8a93", "#c2505c"),
    "camera": ("#eef0f3", "#7f8ea3", "#4d5b70"),
}


def t(x, y, s, size=34, fill=TEXT, anchor="middle", weight="normal", extra=""):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}" {extra}>{escape(s)}</text>')


def r(x, y, w, h, fill, rx=20, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {extra}/>'


def c(x, y, rad, fill, extra=""):
    return f'<circle cx="{x}" cy="{y}" r="{rad}" fill="{fill}" {extra}/>'


def card(x, y, w, h, fill=WHITE, rx=24, shadow=True):
    out = r(x, y + 6, w, h, "#000000", rx, 'fill-opacity="0.07"') if shadow else ""
    return out + r(x, y, w, h, fill, rx)


def companion(x, y, s=1.0, hair="#8a5a3c", mood="smile"):
    """A small companion, its head's centre at (x, y), s times 90 units tall."""
    g = [f'<g transform="translate({x} {y}) scale({s})">']
    g.append(r(-46, 34, 92, 70, "#f7b9a6", 36))
    g.append(r(-30, 34, 60, 20, WHITE, 10, 'fill-opacity="0.7"'))
    g.append(f'<ellipse cx="0" cy="2" rx="54" ry="56" fill="{hair}"/>')
    g.append(r(-54, 0, 20, 52, hair, 10) + r(34, 0, 20, 52, hair, 10))
    g.append(c(0, 8, 44, "#ffe3cf"))
    g.append(f'<path d="M-48 4 C -50 -52, 50 -52, 48 4 C 34 -10, 18 -6, 4 -16 C -10 -6, -30 -10, -48 4 Z" fill="{hair}"/>')
    if mood == "sleep":
        g.append('<path d="M-22 10 q 7 6 14 0 M 8 10 q 7 6 14 0" stroke="#4b3b31" stroke-width="4" fill="none" stroke-linecap="round"/>')
    else:
        g.append(c(-15, 10, 6, "#4b3b31") + c(15, 10, 6, "#4b3b31"))
        g.append(c(-13, 8, 2, WHITE) + c(17, 8, 2, WHITE))
    g.append(c(-28, 24, 8, "#f7a8a0", 'fill-opacity="0.55"') + c(28, 24, 8, "#f7a8a0", 'fill-opacity="0.55"'))
    g.append('<path d="M-9 28 q 9 9 18 0" stroke="#c0605a" stroke-width="4" fill="none" stroke-linecap="round"/>')
    g.append("</g>")
    return "".join(g)


def bubble(x, y, w, h, s, size=28, tail="left"):
    tx = x + 40 if tail == "left" else x + w - 40
    return (r(x, y, w, h, WHITE, h // 2, f'stroke="#f0d6c0" stroke-width="3"') +
            f'<path d="M{tx - 12} {y + h - 2} L {tx - 22 if tail == "left" else tx + 22} {y + h + 22} L {tx + 14} {y + h - 2} Z" fill="{WHITE}"/>' +
            t(x + w / 2, y + h / 2 + size * 0.36, s, size, INK))


def coin(x, y, rad=22):
    return (c(x, y, rad, "#f5c542") + c(x, y, rad * 0.72, "#f9d86a") +
            t(x, y + rad * 0.42, "¥", rad * 1.1, "#c58a12", weight="bold"))


def heart(x, y, s=1.0, fill="#f06c8f"):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M0 14 C -26 -4, -18 -26, 0 -12 C 18 -26, 26 -4, 0 14 Z" '
            f'fill="{fill}"/>')


def star(x, y, rad, fill="#f5c542"):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = rad if i % 2 == 0 else rad * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f},{y - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


def tub(x, y, s, accent):
    return (f'<g transform="translate({x} {y}) scale({s})">' + r(-44, -6, 88, 40, WHITE, 14, f'stroke="{accent}" stroke-width="5"') +
            r(-50, -12, 100, 12, accent, 6) + r(-34, 34, 10, 12, accent, 4) + r(24, 34, 10, 12, accent, 4) +
            '<path d="M-16 -22 q -8 -10 0 -20 q 8 -10 0 -20 M 4 -22 q -8 -10 0 -20 q 8 -10 0 -20 M 24 -22 q -8 -10 0 -20 q 8 -10 0 -20" '
            'stroke="#9fcfe6" stroke-width="4" fill="none" stroke-linecap="round"/></g>')


def bubbles(items):
    return "".join(c(x, y, rad, WHITE, f'fill-opacity="{o}"') for x, y, rad, o in items)


def page(key, number, pages, title, art, lines):
    ground, accent, deep = THEMES[key]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           f'  <!-- The help of "{key}", page {number} of {pages}: {escape(title)}. Written by '
           'tools/help_pictures/make_help_pages.py. -->']
    out.append(r(0, 0, W, H, CREAM, 44))
    out.append(r(8, 8, W - 16, H - 16, "none", 38, 'stroke="#f3dcc4" stroke-width="4"'))
    out.append(c(92, 92, 40, accent) + t(92, 106, str(number), 40, WHITE, weight="bold"))
    out.append(t(150, 108, title, 46, INK, "start", "bold"))
    out.append(r(40, 170, 760, 650, ground, 40))
    out.append(bubbles([(88, 216, 14, 0.9), (118, 240, 7, 0.8), (758, 782, 16, 0.85), (730, 800, 8, 0.8)]))
    out.append(f'<g>{art(ground, accent, deep)}</g>')
    for i, line in enumerate(lines):
        out.append(t(W / 2, 904 + i * 58, line, 32, TEXT))
    if pages > 1:
        for i in range(pages):
            x = W / 2 + (i - (pages - 1) / 2) * 34
            out.append(c(x, 1110, 9, accent if i == number - 1 else "#e8d7c6"))
    out.append("</svg>\n")
    return "\n".join(out)


# ---- the illustrations, one function each -------------------------------------------------

def bath_styles(g, a, d):
    cards = [("ゆっくり入浴", "25分", 0), ("さっと入浴", "10分", 1), ("シャワー", "時間なし", 2), ("わたしのプラン", "おすすめ", 3)]
    out = []
    for i, (name, sub, kind) in enumerate(cards):
        x = 80 + (i % 2) * 350
        y = 210 + (i // 2) * 290
        out.append(card(x, y, 330, 260))
        if kind == 0:
            out.append(tub(x + 165, y + 110, 1.2, a))
        elif kind == 1:
            out.append(tub(x + 165, y + 110, 0.95, a) + c(x + 250, y + 70, 24, WHITE, f'stroke="{d}" stroke-width="4"') +
                       f'<path d="M{x + 250} {y + 56} V {y + 70} L {x + 262} {y + 78}" stroke="{d}" stroke-width="4" fill="none"/>')
        elif kind == 2:
            out.append(f'<path d="M{x + 120} {y + 50} h 60 q 24 0 24 24 v 10" stroke="{d}" stroke-width="8" fill="none" stroke-linecap="round"/>' +
                       r(x + 180, y + 84, 52, 16, a, 8) +
                       "".join(f'<line x1="{x + 188 + k * 12}" y1="{y + 108}" x2="{x + 182 + k * 12}" y2="{y + 150}" stroke="#9fcfe6" stroke-width="4" stroke-linecap="round"/>' for k in range(4)))
        else:
            out.append(star(x + 165, y + 100, 46, "#f5c542") + star(x + 225, y + 60, 16, "#f9d86a") + star(x + 110, y + 140, 12, "#f9d86a"))
        out.append(t(x + 165, y + 205, name, 32, INK, weight="bold"))
        out.append(r(x + 105, y + 220, 120, 30, a, 15, 'fill-opacity="0.2"') + t(x + 165, y + 244, sub, 24, d))
    return "".join(out)


def bath_timer(g, a, d):
    out = [card(90, 230, 660, 540)]
    out.append(c(300, 500, 160, g) + c(300, 500, 160, "none", f'stroke="#d6ecf6" stroke-width="22"'))
    out.append(f'<path d="M300 340 A 160 160 0 1 1 162 420" stroke="{a}" stroke-width="22" fill="none" stroke-linecap="round"/>')
    out.append(t(300, 488, "のこり", 28, SOFT) + t(300, 552, "24:32", 76, d, weight="bold"))
    out.append(companion(590, 470, 1.5))
    out.append(bubble(470, 270, 260, 80, "肩までつかってね♪", 26, "right"))
    out.append(r(480, 650, 220, 70, a, 35) + t(590, 696, "一時停止", 30, WHITE, weight="bold"))
    return "".join(out)


def bath_record(g, a, d):
    out = [card(80, 220, 680, 300)]
    out.append(t(420, 278, "お風呂はどうだった？", 34, INK, weight="bold"))
    faces = ["#f27d6b", "#f4a25a", "#f2c94c", "#8cc7a1", "#7fb2dd"]
    for i in range(5):
        x = 160 + i * 130
        sel = i == 0
        out.append(c(x, 390, 50 if sel else 42, faces[i], f'stroke="{WHITE}" stroke-width="6"' if sel else ""))
        out.append(c(x - 14, 380, 5, "#4b3b31") + c(x + 14, 380, 5, "#4b3b31"))
        curve = [14, 8, 0, -6, -12][i]
        out.append(f'<path d="M{x - 16} {402 - curve / 2} q 16 {curve} 32 0" stroke="#4b3b31" stroke-width="4" fill="none" stroke-linecap="round"/>')
    out.append(t(160, 480, "とても良い", 24, SOFT) + t(680, 480, "いまいち", 24, SOFT))
    out.append(card(80, 560, 680, 220))
    out.append(t(420, 618, "ごほうび", 32, INK, weight="bold"))
    out.append(coin(250, 690, 34) + t(340, 706, "+20", 44, "#c58a12", weight="bold"))
    out.append(heart(520, 688, 1.8) + t(610, 706, "+5", 44, "#d04a6d", weight="bold"))
    return "".join(out)


def sleep_mode(g, a, d):
    out = [r(150, 200, 540, 590, "#33366e", 48)]
    out.append(c(560, 290, 44, "#fff2c4") + c(580, 278, 40, "#33366e"))
    for x, y, s in [(230, 260, 8), (330, 320, 6), (440, 240, 7)]:
        out.append(star(x, y, s, "#fff2c4"))
    out.append(r(190, 380, 460, 70, WHITE, 35, 'fill-opacity="0.92"') + t(420, 426, "アラーム 7:00 にセット中", 28, d))
    for i, label in enumerate(["このまま眠る", "寝かしつけてもらう"]):
        y = 500 + i * 130
        out.append(card(190, y, 460, 100))
        out.append(c(250, y + 50, 26, a) + t(440, y + 62, label, 32, INK, weight="bold"))
    return "".join(out)


def sleep_lights(g, a, d):
    out = [r(150, 200, 540, 590, "#23234a", 48)]
    out.append(c(560, 300, 56, "#fff2c4") + c(585, 285, 50, "#23234a"))
    for x, y, s in [(230, 270, 10), (320, 340, 7), (450, 250, 8), (620, 420, 6), (260, 440, 6), (400, 400, 5)]:
        out.append(star(x, y, s, "#fff2c4"))
    out.append(bubble(190, 470, 300, 70, "お話して", 28))
    out.append(t(420, 610, "おやすみなさい", 32, "#a9acd9"))
    out.append(companion(420, 690, 0.9, mood="sleep"))
    out.append(t(690, 760, "Zz", 36, "#a9acd9", "end", "bold"))
    out.append(r(110, 750, 190, 56, WHITE, 28, 'fill-opacity="0.92"') + t(205, 788, "タップでもどる", 24, d))
    return "".join(out)


def pedometer(g, a, d):
    out = [card(90, 210, 660, 590)]
    out.append(c(420, 400, 150, "none", 'stroke="#dff0dc" stroke-width="30"'))
    out.append(f'<path d="M420 250 A 150 150 0 1 1 290 475" stroke="{a}" stroke-width="30" fill="none" stroke-linecap="round"/>')
    out.append(t(420, 380, "今日の歩数", 28, SOFT) + t(420, 448, "6,240歩", 64, d, weight="bold"))
    out.append(t(420, 492, "目標 8,000歩", 26, SOFT))
    days = ["月", "火", "水", "木", "金", "土", "日"]
    heights = [60, 90, 44, 110, 78, 130, 96]
    for i, (day, h) in enumerate(zip(days, heights)):
        x = 190 + i * 72
        out.append(r(x - 18, 740 - h, 36, h, a if i == 6 else "#bfe3bf", 10))
        out.append(t(x, 782, day, 24, SOFT))
    return "".join(out)


def divination(g, a, d):
    out = [card(230, 200, 380, 480, WHITE, 30)]
    out.append(r(250, 220, 340, 440, "none", 20, f'stroke="{a}" stroke-width="4" stroke-dasharray="10 8"'))
    out.append(t(420, 300, "今日の運勢", 30, SOFT))
    out.append(t(420, 420, "大吉", 110, d, weight="bold"))
    out.append(star(300, 480, 20) + star(420, 500, 26) + star(540, 480, 20))
    out.append(t(420, 590, "ラッキーアイテム", 24, SOFT) + t(420, 630, "ゆず湯", 32, INK, weight="bold"))
    out.append(companion(150, 640, 1.1) + bubble(90, 700, 300, 76, "いい日になりそう！", 26))
    out.append(star(690, 260, 22, "#f9d86a") + star(720, 330, 12, "#f9d86a"))
    return "".join(out)


def weather(g, a, d):
    out = [r(90, 205, 250, 64, WHITE, 32) + c(130, 237, 14, a) + t(215, 248, "東京都", 30, INK, weight="bold")]
    out.append(card(90, 300, 320, 300) + card(430, 300, 320, 300))
    out.append(t(250, 350, "今日", 30, INK, weight="bold") + t(590, 350, "明日", 30, INK, weight="bold"))
    out.append(c(250, 440, 48, "#f8c74a") + "".join(
        f'<line x1="{250 + 66 * x}" y1="{440 + 66 * y}" x2="{250 + 84 * x}" y2="{440 + 84 * y}" stroke="#f8c74a" stroke-width="8" stroke-linecap="round"/>'
        for x, y in [(1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)]))
    out.append(c(570, 450, 40, "#c9d7e6") + c(615, 440, 48, "#dbe5f0") + r(530, 450, 140, 44, "#dbe5f0", 22))
    out.append(t(250, 565, "18° / 9°", 34, d, weight="bold") + t(590, 565, "14° / 7°", 34, d, weight="bold"))
    out.append(companion(170, 700, 1.1))
    out.append(bubble(250, 630, 480, 90, "今夜は冷えるから、少し長めにね", 28))
    return "".join(out)


def missions(g, a, d):
    out = [r(90, 205, 330, 64, d, 32) + t(255, 248, "毎日", 30, WHITE, weight="bold")]
    out.append(r(420, 205, 330, 64, WHITE, 32) + t(585, 248, "じっくり", 30, SOFT, weight="bold"))
    rows = [("お風呂に入って記録する", True, None), ("今日の占いをする", True, None), ("3,000歩あるく", False, (2140, 3000))]
    for i, (name, done, prog) in enumerate(rows):
        y = 300 + i * 160
        out.append(card(90, y, 660, 136))
        out.append(r(120, y + 40, 56, 56, done and a or WHITE, 14, f'stroke="{a}" stroke-width="5"'))
        if done:
            out.append(f'<path d="M132 {y + 68} l 14 14 l 22 -26" stroke="{WHITE}" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
        out.append(t(200, y + 62, name, 32, INK, "start", "bold"))
        if prog:
            out.append(r(200, y + 84, 400, 20, "#f6e2c8", 10) + r(200, y + 84, 400 * prog[0] / prog[1], 20, a, 10))
            out.append(t(730, y + 102, f"{prog[0]:,}/{prog[1]:,}", 24, SOFT, "end"))
        else:
            out.append(t(200, y + 104, "達成！", 26, d, "start"))
    out.append(c(742, 214, 18, "#f0564a") + t(742, 224, "!", 26, WHITE, weight="bold"))
    return "".join(out)


def mission_reward(g, a, d):
    out = [card(90, 220, 660, 170)]
    out.append(t(130, 290, "お風呂に入って記録する", 32, INK, "start", "bold"))
    out.append(coin(150, 345, 20) + t(185, 356, "×30", 28, "#c58a12", "start", "bold"))
    out.append(r(560, 270, 160, 76, a, 38) + t(640, 320, "受け取る", 30, WHITE, weight="bold"))
    out.append(f'<path d="M700 380 l -20 -40 l 44 18 z" fill="{INK}" fill-opacity="0.6"/>')
    out.append(coin(260, 560, 40) + coin(340, 500, 30) + coin(420, 580, 46) + coin(510, 510, 32) + coin(590, 575, 38))
    out.append(star(200, 480, 16, "#f9d86a") + star(660, 470, 20, "#f9d86a") + star(460, 450, 12, "#f9d86a"))
    out.append(companion(420, 700, 1.0) + bubble(470, 640, 270, 76, "がんばったね！", 28))
    return "".join(out)


def shop(g, a, d):
    items = [("浴衣", 600), ("タオルのカチューシャ", 300), ("まるメガネ", 250), ("ふわふわマフラー", 400), ("しずくのピアス", 200), ("夜空の背景", 500)]
    out = [r(90, 205, 660, 64, WHITE, 32) + coin(140, 237, 20) + t(175, 248, "1,250", 30, "#c58a12", "start", "bold") +
           t(720, 248, "ショップ", 30, d, "end", "bold")]
    for i, (name, price) in enumerate(items):
        x = 90 + (i % 3) * 225
        y = 300 + (i // 3) * 250
        out.append(card(x, y, 210, 230))
        cx, cy = x + 105, y + 90
        if i == 0:
            out.append(f'<path d="M{cx - 22} {cy - 52} L {cx + 22} {cy - 52} L {cx + 62} {cy - 34} L {cx + 52} {cy + 2} L {cx + 34} {cy - 6} '
                       f'L {cx + 38} {cy + 56} L {cx - 38} {cy + 56} L {cx - 34} {cy - 6} L {cx - 52} {cy + 2} L {cx - 62} {cy - 34} Z" fill="#5b6fb5"/>' +
                       f'<path d="M{cx - 14} {cy - 52} L {cx + 6} {cy + 4} M {cx + 14} {cy - 52} L {cx - 6} {cy + 4}" stroke="{WHITE}" stroke-width="5"/>' +
                       r(cx - 37, cy + 2, 74, 16, "#f2c94c", 4) + c(cx - 18, cy + 34, 5, WHITE) + c(cx + 20, cy + 40, 5, WHITE) + c(cx + 40, cy - 30, 4, WHITE))
        elif i == 1:
            out.append(f'<path d="M{cx - 50} {cy + 20} Q {cx} {cy - 60} {cx + 50} {cy + 20}" stroke="#f6b6b0" stroke-width="18" fill="none" stroke-linecap="round"/>' +
                       c(cx + 30, cy - 22, 14, "#f2c94c") + c(cx + 36, cy - 26, 3, "#4b3b31"))
        elif i == 2:
            out.append(c(cx - 28, cy, 24, "none", 'stroke="#8a5a3c" stroke-width="7"') + c(cx + 28, cy, 24, "none", 'stroke="#8a5a3c" stroke-width="7"') +
                       f'<line x1="{cx - 4}" y1="{cy}" x2="{cx + 4}" y2="{cy}" stroke="#8a5a3c" stroke-width="7"/>')
        elif i == 3:
            out.append(r(cx - 55, cy - 20, 110, 40, "#f5d0e0", 20) + r(cx + 10, cy + 10, 30, 60, "#f5d0e0", 14))
        elif i == 4:
            out.append(f'<path d="M{cx - 24} {cy - 40} q -16 30 0 46 q 16 -16 0 -46 Z M {cx + 24} {cy - 40} q -16 30 0 46 q 16 -16 0 -46 Z" fill="#9fcfe6"/>')
        else:
            out.append(r(cx - 60, cy - 50, 120, 100, "#2f3a6e", 14) + c(cx + 26, cy - 20, 14, "#fff2c4") + star(cx - 24, cy + 10, 8, "#fff2c4"))
        out.append(t(cx, y + 180, name if len(name) <= 7 else name[:6] + "…", 24, INK))
        out.append(coin(cx - 36, y + 208, 13) + t(cx - 16, y + 217, str(price), 24, "#c58a12", "start", "bold"))
    return "".join(out)


def dress_up(g, a, d):
    out = [card(90, 200, 300, 600, "#fff6f2")]
    out.append(companion(240, 400, 2.2, hair="#c97c4a"))
    out.append(f'<path d="M150 330 Q 240 250 330 330" stroke="#f6b6b0" stroke-width="20" fill="none" stroke-linecap="round"/>')
    tabs = ["衣装", "頭", "顔", "耳", "首", "背景"]
    for i, name in enumerate(tabs):
        x = 420 + (i % 3) * 112
        y = 210 + (i // 3) * 84
        sel = i == 1
        out.append(r(x, y, 100, 68, a if sel else WHITE, 20) + t(x + 50, y + 45, name, 28, WHITE if sel else INK, weight="bold"))
    out.append(card(420, 390, 330, 250))
    for i in range(6):
        x = 460 + (i % 3) * 100
        y = 420 + (i // 3) * 110
        out.append(r(x, y, 80, 90, "#fdeeee", 16, f'stroke="{a}" stroke-width="5"' if i == 0 else ""))
        out.append(f'<path d="M{x + 14} {y + 56} Q {x + 40} {y + 20} {x + 66} {y + 56}" stroke="{["#f6b6b0", "#9fcfe6", "#f2c94c", "#b5d99c", "#c9b3e6", "#f0a868"][i]}" stroke-width="12" fill="none" stroke-linecap="round"/>')
    out.append(t(585, 690, "色", 26, SOFT))
    for i, col in enumerate(["#f6b6b0", "#9fcfe6", "#f2c94c", "#b5d99c"]):
        out.append(c(490 + i * 64, 730, 24, col, f'stroke="{INK}" stroke-width="4"' if i == 0 else ""))
    return "".join(out)


def camera_view(g, a, d):
    out = [r(170, 190, 500, 620, "#7ea6c9", 40)]
    out.append(r(170, 560, 500, 250, "#8fb98a", 0) + r(170, 560, 500, 250, "none", 40))
    out.append(f'<path d="M170 560 H 670 V 770 Q 670 810 630 810 H 210 Q 170 810 170 770 Z" fill="#8fb98a"/>')
    out.append(c(560, 300, 40, "#fbe7a1") + r(230, 470, 110, 90, "#b98552", 8) + f'<path d="M220 476 L 285 420 L 350 476 Z" fill="#c2505c"/>')
    out.append(companion(420, 520, 1.8))
    for x, y in [(200, 220), (640, 220), (200, 780), (640, 780)]:
        sx = 1 if x < 420 else -1
        sy = 1 if y < 500 else -1
        out.append(f'<path d="M{x} {y + 40 * sy} V {y} H {x + 40 * sx}" stroke="{WHITE}" stroke-width="6" fill="none"/>')
    out.append(c(420, 760, 44, WHITE) + c(420, 760, 34, "#f0564a"))
    return "".join(out)


def camera_pose(g, a, d):
    out = [r(170, 190, 500, 620, "#c9dbe9", 40)]
    out.append(companion(420, 470, 2.0))
    out.append(f'<path d="M420 300 V 240 M 400 262 L 420 240 L 440 262 M 420 640 V 700 M 400 678 L 420 700 L 440 678 '
               f'M 280 470 H 220 M 242 450 L 220 470 L 242 490 M 560 470 H 620 M 598 450 L 620 470 L 598 490" '
               f'stroke="{d}" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    out.append(c(610, 690, 30, WHITE, f'stroke="{d}" stroke-width="5"') + c(660, 740, 30, WHITE, f'stroke="{d}" stroke-width="5"'))
    out.append(f'<path d="M590 670 L 560 640 M 680 760 L 710 790" stroke="{d}" stroke-width="6" stroke-linecap="round"/>')
    out.append(r(200, 720, 150, 60, a, 30) + t(275, 760, "ポーズ", 28, WHITE, weight="bold"))
    return "".join(out)


def camera_album(g, a, d):
    out = []
    for i, (x, y, rot) in enumerate([(190, 250, -6), (330, 230, 4), (470, 260, -3)]):
        out.append(f'<g transform="rotate({rot} {x + 90} {y + 120})">' + card(x, y, 180, 240) + r(x + 14, y + 14, 152, 170, ["#9fcfe6", "#f6b6b0", "#b5d99c"][i], 8) +
                   companion(x + 90, y + 110, 0.8) + "</g>")
    out.append(r(170, 560, 500, 100, INK, 50, 'fill-opacity="0.85"') + t(420, 624, "写真を保存しました", 34, WHITE, weight="bold"))
    out.append(card(250, 690, 340, 100) + r(280, 715, 70, 50, "#f2c94c", 8) + r(280, 708, 36, 14, "#f2c94c", 6) +
               t(370, 752, "アルバム「ぬくりん」", 26, INK, "start"))
    return "".join(out)


PAGES = {
    "bath_support": [
        ("入り方をえらぼう", bath_styles, ["その日の気分に合わせて、入り方を選べます。", "ゆっくりは25分、さっとは10分から。", "時間は好きな長さに変えられます。"]),
        ("タイマーで見守るよ", bath_timer, ["入浴中は、キャラクターが声をかけてくれます。", "終わりが近づくとカウントダウン。", "アプリを閉じても時間になったらお知らせします。"]),
        ("お風呂のあとは記録しよう", bath_record, ["どれくらいリラックスできたかを5段階で記録。", "記録するとコインや親密度がもらえます。", "カレンダーで入浴の記録を振り返れます。"]),
    ],
    "sleep_support": [
        ("おやすみモードへ", sleep_mode, ["お部屋が暗くなり、静かな音楽が流れます。", "アラームがセットされているかも教えてくれます。", "すぐ眠るか、寝かしつけてもらうか選べます。"]),
        ("寝かしつけてもらおう", sleep_lights, ["お話のあと、キャラクターもいっしょに眠ります。", "寝息が3分つづくと、あかりが消えます。", "画面をタップすると元の画面にもどります。"]),
    ],
    "pedometer": [
        ("毎日の歩数を記録しよう", pedometer, ["歩数計と連動して、今日の歩数を記録します。", "1週間の歩数もグラフでひと目でわかります。", "たくさん歩いてミッションを達成しよう。"]),
    ],
    "divination": [
        ("今日の運勢を占おう", divination, ["1日1回、今日の運勢を占えます。", "ラッキーアイテムもチェックしてね。", "毎朝4時に新しい運勢に変わります。"]),
    ],
    "weather": [
        ("天気とお風呂のアドバイス", weather, ["住んでいる地域の天気予報を表示します。", "はじめに地域を選んでね。あとから変えられます。", "天気に合わせたお風呂のアドバイスつき。"]),
    ],
    "calmora_program": [
        ("毎日のミッション", missions, ["毎日のミッションと、", "じっくり取り組むミッションがあります。", "達成できるものがあるとマークでお知らせ。"]),
        ("ごほうびを受け取ろう", mission_reward, ["達成したミッションの「受け取る」を押すと、", "コインや親密度のごほうびがもらえます。", "これまでの記録は履歴で見られます。"]),
    ],
    "dress_up_and_shop": [
        ("コインでお買いもの", shop, ["お風呂やミッションでためたコインで、", "衣装やアクセサリー、背景が買えます。", "親密度が上がると新しいアイテムが増えます。"]),
        ("きせかえを楽しもう", dress_up, ["持っているアイテムを選ぶと、すぐに着せかえ。", "色ちがいも選べます。", "決定するとホーム画面の姿になります。"]),
    ],
    "camera": [
        ("いっしょに写真を撮ろう", camera_view, ["カメラの映像にキャラクターを重ねて撮れます。", "はじめにカメラの使用を許可してください。"]),
        ("位置と大きさを決めよう", camera_pose, ["キャラクターはドラッグで動かせます。", "2本の指で大きさを変えられます。", "ポーズボタンでポーズを変えてみよう。"]),
        ("アルバムに保存しよう", camera_album, ["シャッターを押すと写真を保存します。", "写真は端末の「ぬくりん」アルバムに入ります。"]),
    ],
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for key, pages in PAGES.items():
        for i, (title, art, lines) in enumerate(pages):
            path = os.path.join(OUT, f"{key}_{i}.svg")
            with open(path, "w", encoding="utf-8") as f:
                f.write(page(key, i + 1, len(pages), title, art, lines))
            print(path)


if __name__ == "__main__":
    main()
