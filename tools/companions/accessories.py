"""The accessories every companion can wear, one function per slot and category, drawn
for one figure. Each returns {look: markup}: look "01" serves every colour but 6 (whose
colours are texture variants of it), look "06" is the colour-6 look.

A palette maps the colour roles of an accessory to colours; COLOURS lists each
accessory's colour variants by colour number."""

from kit import CX, mirror

# slot digit, category -> (name, {colour number: palette})
COLOURS = {
    (2, 1): {1: dict(main="#fff4f6", shade="#f2c8d2", line="#c4788a", dot="#f7d9e0"),
             2: dict(main="#e8fbf2", shade="#b6e6cf", line="#5aa884", dot="#cdf2e0"),
             3: dict(main="#fff8d8", shade="#f2dd8a", line="#b89a36", dot="#fbedb0"),
             6: dict(main="#fff4f6", shade="#f2c8d2", line="#c4788a", dot="#f7d9e0")},
    (3, 1): {1: dict(frame="#c89a3a", shine="#fff2c0", lens="#ffffff"),
             2: dict(frame="#7a4a2a", shine="#e8c09a", lens="#fff4e8"),
             3: dict(frame="#e87aa0", shine="#ffd6e4", lens="#fff0f6")},
    (4, 1): {1: dict(main="#ff8fae", shade="#e05a84", shine="#ffe0ea"),
             2: dict(main="#ffd54a", shade="#e0a21e", shine="#fff4c0"),
             3: dict(main="#7ec8ff", shade="#3a8ad8", shine="#e0f2ff")},
    (5, 1): {1: dict(gem="#7fe0e8", gem_shade="#2fa4b8", metal="#e0c070", shine="#ffffff"),
             2: dict(gem="#ffa6c8", gem_shade="#d8588c", metal="#e0c070", shine="#ffffff"),
             3: dict(gem="#ffd86a", gem_shade="#d8a020", metal="#d8dce8", shine="#ffffff")},
    (6, 1): {1: dict(main="#fff6ea", shade="#e8d4bc", line="#b0907a", pom="#ffffff"),
             2: dict(main="#f47f86", shade="#cc4f5e", line="#8e2c3c", pom="#ffe0e4"),
             3: dict(main="#5a6c9e", shade="#3c4c7a", line="#222e54", pom="#dce4ff")},
    (6, 2): {1: dict(main="#ffffff", shade="#d8e8f2", line="#8aa4b8", stripe="#8fc4e8")},
}


def towel_band(fig, p, duck=False):
    """A rolled towel tied round the head, its knot on the screen-left."""
    y = fig.crown + 84
    band = (f"M 812 {y + 120} C 826 {y - 20} 930 {y - 96} 1024 {y - 96} C 1118 {y - 96} 1222 {y - 20} 1236 {y + 120} "
            f"L 1200 {y + 128} C 1188 {y + 20} 1110 {y - 46} 1024 {y - 46} C 938 {y - 46} 860 {y + 20} 848 {y + 128} Z")
    dots = "".join(f'<circle cx="{x}" cy="{y - 72 + abs(x - 1024) * 0.32 + (abs(x - 1024) / 100) ** 2 * 14:.0f}" r="5" '
                   f'fill="{p["dot"]}"/>' for x in range(880, 1180, 28))
    knot = (f'<g transform="translate(858 {y + 8}) rotate(-30)">'
            f'<path d="M 0 0 C -60 -70 -110 -40 -96 6 C -84 40 -30 34 0 0 Z" fill="{p["main"]}" stroke="{p["line"]}" stroke-width="4"/>'
            f'<path d="M 0 0 C 10 -80 60 -96 82 -60 C 96 -30 50 -6 0 0 Z" fill="{p["main"]}" stroke="{p["line"]}" stroke-width="4"/>'
            f'<path d="M -80 0 C -60 -10 -40 -10 -20 0 M 20 -40 C 34 -60 54 -66 70 -56" fill="none" stroke="{p["shade"]}" '
            f'stroke-width="5" stroke-linecap="round"/>'
            f'<ellipse cx="0" cy="0" rx="26" ry="22" fill="{p["shade"]}" stroke="{p["line"]}" stroke-width="4"/></g>')
    out = (f'<path d="{band}" fill="{p["main"]}" stroke="{p["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
           f'<path d="M 836 {y + 90} C 860 {y - 10} 950 {y - 66} 1024 {y - 66} C 1098 {y - 66} 1188 {y - 10} 1212 {y + 90}" '
           f'fill="none" stroke="{p["shade"]}" stroke-width="6"/>' + dots + knot)
    if duck:
        out += (f'<g transform="translate(1100 {y - 118})">'
                f'<ellipse cx="0" cy="20" rx="52" ry="34" fill="#ffd93a" stroke="#c8961a" stroke-width="4"/>'
                f'<circle cx="-22" cy="-16" r="30" fill="#ffd93a" stroke="#c8961a" stroke-width="4"/>'
                f'<path d="M -50 -14 Q -70 -10 -66 -2 Q -56 2 -46 -4 Z" fill="#ff8a3a" stroke="#c8601a" stroke-width="3"/>'
                f'<circle cx="-30" cy="-22" r="5" fill="#3a2a1a"/><circle cx="-32" cy="-24" r="1.6" fill="#fff"/>'
                f'<path d="M 10 16 Q 30 6 44 20" fill="none" stroke="#e8b020" stroke-width="5" stroke-linecap="round"/></g>')
    return out


def round_glasses(fig, p):
    y, dx = fig.eye_y, fig.eye_dx
    out = ""
    for s in (-1, 1):
        cx = CX + s * dx
        out += (f'<circle cx="{cx}" cy="{y + 2}" r="70" fill="{p["lens"]}" fill-opacity="0.16" stroke="{p["frame"]}" '
                f'stroke-width="7"/>'
                f'<path d="M {cx - 44} {y - 34} A 56 56 0 0 1 {cx - 8} {y - 52}" fill="none" stroke="{p["shine"]}" '
                f'stroke-width="6" stroke-linecap="round"/>'
                f'<path d="M {cx + s * 70} {y - 8} L {cx + s * 110} {y - 14}" stroke="{p["frame"]}" stroke-width="7" '
                f'stroke-linecap="round"/>')
    return out + f'<path d="M {CX - dx + 68} {y - 6} Q {CX} {y - 28} {CX + dx - 68} {y - 6}" fill="none" ' \
                 f'stroke="{p["frame"]}" stroke-width="7" stroke-linecap="round"/>'


def cheek_sticker(fig, p):
    x, y = CX + 150, fig.cheek_y + 14
    heart = "M 0 14 C -30 -4 -30 -30 -12 -30 C -4 -30 0 -24 0 -18 C 0 -24 4 -30 12 -30 C 30 -30 30 -4 0 14 Z"
    return (f'<g transform="translate({x} {y}) rotate(12) scale(1.3)">'
            f'<path d="{heart}" fill="{p["main"]}" stroke="{p["shade"]}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M -14 -20 Q -20 -14 -18 -6" fill="none" stroke="{p["shine"]}" stroke-width="4" stroke-linecap="round"/></g>'
            f'<g transform="translate({x + 40} {y - 30})"><path d="M 0 -12 L 3 -3 L 12 0 L 3 3 L 0 12 L -3 3 L -12 0 L -3 -3 Z" '
            f'fill="{p["main"]}"/></g>')


def drop_earrings(fig, p):
    y = fig.ear_y + 58
    one = (f'<path d="M 1236 {y - 14} q 10 8 0 22" fill="none" stroke="{p["metal"]}" stroke-width="5" stroke-linecap="round"/>'
           f'<path d="M 1236 {y + 8} C 1216 {y + 40} 1220 {y + 66} 1236 {y + 66} C 1252 {y + 66} 1256 {y + 40} 1236 {y + 8} Z" '
           f'fill="{p["gem"]}" stroke="{p["gem_shade"]}" stroke-width="3.5"/>'
           f'<ellipse cx="1230" cy="{y + 48}" rx="4" ry="7" fill="{p["shine"]}" fill-opacity="0.9"/>')
    return one + mirror(one)


def fluffy_scarf(fig, p):
    nb = fig.neck_base
    h = fig.neck_half
    wrap = (f"M {CX - h - 110} {nb - 10} C {CX - h - 90} {nb - 90} {CX + h + 90} {nb - 90} {CX + h + 110} {nb - 10} "
            f"C {CX + h + 120} {nb + 50} {CX + h + 60} {nb + 90} {CX} {nb + 92} C {CX - h - 60} {nb + 90} "
            f"{CX - h - 120} {nb + 50} {CX - h - 110} {nb - 10} Z")
    tail = (f"M {CX - 90} {nb + 40} C {CX - 120} {nb + 120} {CX - 130} {nb + 200} {CX - 120} {nb + 260} "
            f"L {CX - 40} {nb + 266} C {CX - 40} {nb + 200} {CX - 30} {nb + 120} {CX - 10} {nb + 60} Z")
    fringe = "".join(f'<path d="M {CX - 120 + i * 16} {nb + 258} l {2 - i % 2 * 4} 26" stroke="{p["main"]}" '
                     f'stroke-width="9" stroke-linecap="round"/>' for i in range(6))
    fluff = "".join(f'<circle cx="{CX + x}" cy="{nb - 40 + abs(x) * 0.12:.0f}" r="16" fill="{p["main"]}"/>'
                    for x in range(-130, 140, 26))
    return (f'<path d="{tail}" fill="{p["main"]}" stroke="{p["line"]}" stroke-width="4.5"/>' + fringe +
            f'<path d="M {CX - 80} {nb + 100} L {CX - 36} {nb + 104} M {CX - 86} {nb + 170} L {CX - 38} {nb + 172}" '
            f'stroke="{p["shade"]}" stroke-width="8"/>'
            f'<path d="{wrap}" fill="{p["main"]}" stroke="{p["line"]}" stroke-width="4.5"/>' + fluff +
            f'<path d="M {CX - h - 70} {nb + 20} C {CX - 40} {nb + 60} {CX + 40} {nb + 60} {CX + h + 70} {nb + 20}" '
            f'fill="none" stroke="{p["shade"]}" stroke-width="8" stroke-linecap="round"/>')


def neck_towel(fig, p):
    nb = fig.neck_base
    h = fig.neck_half
    out = ""
    for s in (-1, 1):
        out += (f'<path d="M {CX + s * (h + 10)} {nb - 70} C {CX + s * (h + 120)} {nb - 40} {CX + s * 150} {nb + 100} '
                f'{CX + s * 140} {nb + 300} L {CX + s * 50} {nb + 300} C {CX + s * 50} {nb + 160} {CX + s * 40} {nb + 40} '
                f'{CX + s * (h - 10)} {nb - 30} Z" fill="{p["main"]}" stroke="{p["line"]}" stroke-width="4.5" '
                f'stroke-linejoin="round"/>'
                f'<path d="M {CX + s * 140} {nb + 270} L {CX + s * 50} {nb + 270}" stroke="{p["stripe"]}" stroke-width="10"/>'
                f'<path d="M {CX + s * 138} {nb + 246} L {CX + s * 52} {nb + 246}" stroke="{p["stripe"]}" stroke-width="5"/>'
                f'<path d="M {CX + s * 110} {nb + 20} C {CX + s * 112} {nb + 120} {CX + s * 100} {nb + 200} {CX + s * 96} {nb + 240}" '
                f'fill="none" stroke="{p["shade"]}" stroke-width="6"/>')
    back = (f'<path d="M {CX - h - 14} {nb - 70} C {CX - 40} {nb - 110} {CX + 40} {nb - 110} {CX + h + 14} {nb - 70} '
            f'L {CX + h} {nb - 40} C {CX + 30} {nb - 70} {CX - 30} {nb - 70} {CX - h} {nb - 40} Z" fill="{p["shade"]}" '
            f'stroke="{p["line"]}" stroke-width="4"/>')
    return back + out


# slot digit, category -> (drawable name, draw function, has a colour-6 look)
ACCESSORIES = {
    (2, 1): ("AccHeadTowel", lambda f, p, look: towel_band(f, p, duck=look == "06"), True),
    (3, 1): ("AccFaceGlasses", lambda f, p, look: round_glasses(f, p), False),
    (4, 1): ("AccFaceSticker", lambda f, p, look: cheek_sticker(f, p), False),
    (5, 1): ("AccEarDrops", lambda f, p, look: drop_earrings(f, p), False),
    (6, 1): ("AccNeckScarf", lambda f, p, look: fluffy_scarf(f, p), False),
    (6, 2): ("AccNeckTowel", lambda f, p, look: neck_towel(f, p), False),
}
