"""The costumes, drawn along each figure's body and arm joints. A costume is a function
(figure, palette, defs) -> list of (part name, markup) for the clothes parts; its palette's
colours are the ones its colour variants replace."""

import re

from body import limb, hand, smooth_open
from kit import CX, mirror


def torso_outline(fig, flare=0, bottom=2060):
    """The upper body from the neck's base to the bottom edge, as a closed path."""
    sh, sy = fig.shoulder_half, fig.shoulder_y
    wh, wy, hh, hy = fig.waist_half, fig.waist_y, fig.hip_half + flare, fig.hip_y
    n = fig.neck_half + 70
    nb = fig.neck_base + 16

    def half(s):
        x = lambda v: CX + s * v
        if fig.kind == "boy":
            # a man's shoulder: a long, nearly level line from the neck to a squared
            # shoulder point, and the sleeve set in below it
            return (f"C {x(n + 90)} {nb + 2} {x(sh - 60)} {sy - 6} {x(sh + 6)} {sy + 12} "
                    f"C {x(sh + 34)} {sy + 22} {x(sh + 42)} {sy + 70} {x(sh + 36)} {sy + 130} "
                    f"C {x(sh + 24)} {sy + 220} {x(wh + 30)} {wy - 90} {x(wh)} {wy} "
                    f"C {x(wh - 6)} {wy + 70} {x(hh)} {hy - 80} {x(hh + 4)} {hy} L {x(hh + 12)} {bottom} ")
        return (f"C {x(n + 60)} {nb + 6} {x(sh - 10)} {sy - 16} {x(sh + 14)} {sy + 8} "
                f"C {x(sh + 36)} {sy + 34} {x(sh + 36)} {sy + 84} {x(sh + 30)} {sy + 130} "
                f"C {x(sh + 20)} {sy + 220} {x(wh + 30)} {wy - 90} {x(wh)} {wy} "
                f"C {x(wh - 6)} {wy + 70} {x(hh)} {hy - 80} {x(hh + 4)} {hy} L {x(hh + 12)} {bottom} ")

    right = half(1)
    # the left half is walked from the bottom up: mirror the right half's points
    pts = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", right)]
    xs = pts[0::2]
    ys = pts[1::2]
    pairs = list(zip(xs, ys))
    # segments of the right half: 5 cubics and a line
    segs, i = [], 0
    for kind in ("C", "C", "C", "C", "L"):
        k = 3 if kind == "C" else 1
        segs.append((kind, pairs[i:i + k]))
        i += k
    start = (CX + n, nb)
    d = f"M {2 * CX - start[0]} {start[1]} "
    # left half bottom-up is the reverse of the right half mirrored; build right first
    d = f"M {start[0]} {start[1]} " + right
    # back along the bottom, then the left half from the bottom up
    nodes = [start] + [seg[1][-1] for seg in segs]
    d += f"L {2 * CX - nodes[-1][0]} {nodes[-1][1]} "
    for j in range(len(segs) - 1, -1, -1):
        kind, p = segs[j]
        prev = nodes[j]
        if kind == "L":
            d += f"L {2 * CX - prev[0]} {prev[1]} "
        else:
            c1, c2 = p[1], p[0]
            d += f"C {2 * CX - c1[0]} {c1[1]} {2 * CX - c2[0]} {c2[1]} {2 * CX - prev[0]} {prev[1]} "
    return d + "Z"


def sleeve(joints, widths, fill, line, cuff=None, cuff_w=None):
    d = limb(list(joints), widths)
    out = f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="4.5" stroke-linejoin="round"/>'
    if cuff:
        (x0, y0), (x1, y1) = joints[-2], joints[-1]
        import math
        dx, dy = x1 - x0, y1 - y0
        dd = math.hypot(dx, dy)
        ux, uy = dx / dd, dy / dd
        cx0, cy0 = x1 - ux * 34, y1 - uy * 34
        w = (cuff_w or widths[-1]) + 6
        d = limb([(cx0, cy0), (x1 + ux * 4, y1 + uy * 4)], [w, w])
        out += f'<path d="{d}" fill="{cuff}" stroke="{line}" stroke-width="4"/>'
    return out


def arm_parts(fig, skin, p, sleeve_fill, sleeve_line, cuff=None, widths=(88, 74, 62), hand_pose="hang"):
    """The four arm poses every costume has: each side hanging, the raised arm (upper and
    fore) on the screen right and the hand on the chest on the screen left."""
    widths = fig.limb_widths(widths)
    parts = []
    for side, name in ((-1, "ArmLDown"), (1, "ArmRDown")):
        top, elbow, wrist = fig.arm_down(side)
        hx = hand((wrist[0] - side * 4, wrist[1] - 6), 90 - side * 4, skin["skin"], skin["shade"], skin["line"], size=fig.hand_size)
        parts.append((name, hx + sleeve((top, elbow, wrist), widths, sleeve_fill, sleeve_line, cuff)))
    top, elbow, wrist = fig.arm_wave()
    parts.append(("ArmRWaveUpper", sleeve((top, ((top[0] + elbow[0]) / 2 + 10, (top[1] + elbow[1]) / 2 + 10), elbow),
                                          (widths[0], widths[1] + 6, widths[1]), sleeve_fill, sleeve_line)))
    hx = hand((wrist[0], wrist[1] + 8), -92, skin["skin"], skin["shade"], skin["line"], size=fig.hand_size, pose="wave")
    parts.append(("ArmRWaveFore", hx + sleeve((elbow, wrist), (widths[1], widths[2]), sleeve_fill, sleeve_line, cuff)))
    top, elbow, wrist = fig.arm_chest()
    hx = hand((wrist[0] + 6, wrist[1]), 12, skin["skin"], skin["shade"], skin["line"], size=fig.hand_size, pose="flat")
    parts.append(("ArmLChest", sleeve((top, ((top[0] + elbow[0]) / 2 - 6, (top[1] + elbow[1]) / 2), elbow, wrist),
                                      (widths[0], widths[1] + 4, widths[1], widths[2]), sleeve_fill, sleeve_line, cuff)
                  + hx))
    return parts


def legs(fig, skin, defs, socks=None):
    g = defs.linear("legSkin", [(0, skin["skin"]), (1, skin["shade"])], x1=0, y1=0, x2=1, y2=0)
    out = ""
    for side in (-1, 1):
        x_out, x_in = CX + side * 196, CX + side * 14
        d = (f"M {x_out} 1600 C {x_out + side * 6} 1800 {x_out - side * 10} 1950 {x_out - side * 20} 2060 "
             f"L {x_in + side * 6} 2060 C {x_in} 1900 {x_in - side * 2} 1760 {x_in} 1600 Z")
        out += f'<path d="{d}" fill="{g}" stroke="{skin["line"]}" stroke-width="4"/>'
        if socks:
            d = (f"M {x_out - side * 14} 1990 C {x_out - side * 18} 2020 {x_out - side * 20} 2040 {x_out - side * 21} 2060 "
                 f"L {x_in + side * 6} 2060 C {x_in + side * 4} 2030 {x_in + side * 3} 2010 {x_in + side * 2} 1990 Z")
            out += f'<path d="{d}" fill="{socks}" stroke="{skin["line"]}" stroke-width="4"/>'
    return out


# ---------------------------------------------------------------- ひより: cardigan and skirt

CARDIGAN = dict(knit="#e3535a", knit_shade="#b83a46", knit_light="#f6807c", line="#8a2a34",
                blouse="#fff7ec", blouse_shade="#eedcc8", skirt="#6b2f3c", skirt_check="#8e4452",
                skirt_line="#e6c27a", bow="#d8404a")


def hiyori_default(fig, skin, defs, p=CARDIGAN):
    parts = []
    parts.append(("Legs", legs(fig, skin, defs)))
    # a pleated skirt from the waist to above the knees
    sk = (f"M {CX - 124} 1380 C {CX - 170} 1520 {CX - 270} 1720 {CX - 300} 1880 Q {CX} 1940 {CX + 300} 1880 "
          f"C {CX + 270} 1720 {CX + 170} 1520 {CX + 124} 1380 Z")
    pleats = "".join(
        f'<path d="M {CX + x * 0.45:.0f} 1400 L {CX + x:.0f} 1900" stroke="{p["line"]}" stroke-width="4" '
        f'stroke-opacity="0.45"/>' for x in (-220, -130, -44, 44, 130, 220))
    checks = "".join(
        f'<path d="M {CX - 320} {y} L {CX + 320} {y}" stroke="{p["skirt_check"]}" stroke-width="18" stroke-opacity="0.8"/>'
        for y in (1470, 1590, 1710, 1830))
    vchecks = "".join(
        f'<path d="M {CX + x * 0.45:.0f} 1380 L {CX + x:.0f} 1920" stroke="{p["skirt_check"]}" stroke-width="18" '
        f'stroke-opacity="0.8"/>' for x in (-260, -90, 90, 260))
    thin = "".join(
        f'<path d="M {CX - 320} {y + 14} L {CX + 320} {y + 14}" stroke="{p["skirt_line"]}" stroke-width="3"/>'
        for y in (1470, 1590, 1710, 1830))
    parts.append(("Skirt",
                  f'<clipPath id="skirtClip"><path d="{sk}"/></clipPath>'
                  f'<path d="{sk}" fill="{p["skirt"]}"/>'
                  f'<g clip-path="url(#skirtClip)">{checks}{vchecks}{thin}{pleats}</g>'
                  f'<path d="{sk}" fill="none" stroke="{p["line"]}" stroke-width="4.5"/>'))
    # the cardigan over a blouse with a round collar and a bow
    t = torso_outline(fig, flare=-10, bottom=1480)
    cardigan_g = defs.linear("cardigan", [(0, p["knit_light"]), (0.4, p["knit"]), (1, p["knit_shade"])])
    blouse = (f"M {CX - 70} 960 L {CX + 70} 960 L {CX + 96} 1460 L {CX - 96} 1460 Z")
    ribs = "".join(
        f'<path d="M {CX + x} 1040 L {CX + x * 1.05:.0f} 1470" stroke="{p["knit_shade"]}" stroke-width="3" '
        f'stroke-opacity="0.5"/>' for x in (-210, -170, 170, 210))
    front = "".join(
        f'<path d="M {CX + s * 74} 980 C {CX + s * 90} 1100 {CX + s * 100} 1300 {CX + s * 104} 1470" fill="none" '
        f'stroke="{p["knit_shade"]}" stroke-width="26"/>'
        for s in (-1, 1))
    buttons = "".join(
        f'<circle cx="{CX - 100 + (y - 1140) * 0.02:.0f}" cy="{y}" r="10" fill="#fff3d6" stroke="{p["line"]}" stroke-width="3"/>'
        for y in (1140, 1260, 1380))
    collar = (f'<path d="M {CX - 2} 962 C {CX - 40} 950 {CX - 100} 944 {CX - 116} 968 C {CX - 126} 1010 {CX - 70} 1040 '
              f'{CX - 4} 1000 Z" fill="{p["blouse"]}" stroke="{p["line"]}" stroke-width="4"/>')
    collar = collar + mirror(collar)
    bow = (f'<g transform="translate({CX} 1004)"><path d="M 0 0 C -30 -26 -60 -20 -56 4 C -58 26 -28 26 0 0 Z '
           f'M 0 0 C 30 -26 60 -20 56 4 C 58 26 28 26 0 0 Z" fill="{p["bow"]}" stroke="{p["line"]}" stroke-width="4"/>'
           f'<path d="M -6 4 L -22 60 L -4 52 Z M 6 4 L 22 60 L 4 52 Z" fill="{p["bow"]}" stroke="{p["line"]}" '
           f'stroke-width="3.5"/><circle r="12" fill="{p["bow"]}" stroke="{p["line"]}" stroke-width="4"/></g>')
    parts.append(("Torso",
                  f'<clipPath id="cardiganClip"><path d="{t}"/></clipPath>'
                  f'<path d="{t}" fill="{cardigan_g}" stroke="{p["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
                  f'<path d="{blouse}" fill="{p["blouse"]}" stroke="{p["blouse_shade"]}" stroke-width="3"/>'
                  f'<path d="M {CX - 90} 1450 L {CX + 90} 1450 L {CX + 96} 1470 L {CX - 96} 1470 Z" fill="{p["blouse_shade"]}"/>'
                  f'<g clip-path="url(#cardiganClip)">{ribs}</g>' + front + buttons +
                  f'<path d="M {CX - 138} 1440 Q {CX} 1452 {CX + 138} 1440 L {CX + 150} 1486 Q {CX} 1498 {CX - 150} 1486 Z" '
                  f'fill="{p["knit_shade"]}" stroke="{p["line"]}" stroke-width="4"/>'
                  + collar + bow))
    parts += arm_parts(fig, skin, p, cardigan_g, p["line"], cuff=p["knit_shade"])
    return parts


def trousers(fig, fill, shade, line, defs, gid):
    g = defs.linear(gid, [(0, fill), (1, shade)], x1=0, y1=0, x2=1, y2=0)
    hh = fig.hip_half
    d = (f"M {CX - hh + 6} 1500 C {CX - hh - 4} 1700 {CX - hh - 6} 1900 {CX - hh - 2} 2060 L {CX - 16} 2060 "
         f"L {CX - 6} 1720 L {CX + 6} 1720 L {CX + 16} 2060 L {CX + hh + 2} 2060 C {CX + hh + 6} 1900 "
         f"{CX + hh + 4} 1700 {CX + hh - 6} 1500 Z")
    return (f'<path d="{d}" fill="{g}" stroke="{line}" stroke-width="4.5" stroke-linejoin="round"/>'
            f'<path d="M {CX - 110} 1760 C {CX - 100} 1880 {CX - 96} 1980 {CX - 96} 2060 M {CX + 110} 1760 '
            f'C {CX + 100} 1880 {CX + 96} 1980 {CX + 96} 2060" fill="none" stroke="{shade}" stroke-width="5" '
            f'stroke-opacity="0.8"/>')


def collar_points(fig, drop=70, spread=60):
    nb = fig.neck_base
    return nb - 24, drop, spread


# ---------------------------------------------------------------- 澪: turtleneck and long skirt

MIO = dict(knit="#f6d36a", knit_shade="#d9ac3e", knit_light="#fff0a8", line="#9a7424",
           skirt="#34406a", skirt_shade="#232c4c", skirt_line="#182038")


def mio_default(fig, skin, defs, p=MIO):
    parts = []
    sk = (f"M {CX - 116} 1390 C {CX - 180} 1600 {CX - 280} 1860 {CX - 330} 2060 L {CX + 330} 2060 "
          f"C {CX + 280} 1860 {CX + 180} 1600 {CX + 116} 1390 Z")
    g = defs.linear("skirt", [(0, p["skirt"]), (1, p["skirt_shade"])])
    folds = "".join(
        f'<path d="M {CX + x * 0.35:.0f} 1420 Q {CX + x * 0.7:.0f} 1750 {CX + x:.0f} 2060" fill="none" '
        f'stroke="{p["skirt_line"]}" stroke-width="4" stroke-opacity="0.6"/>' for x in (-240, -120, 0, 120, 240))
    parts.append(("Skirt", f'<path d="{sk}" fill="{g}" stroke="{p["skirt_line"]}" stroke-width="4.5"/>' + folds +
                  f'<path d="M {CX - 116} 1390 L {CX + 116} 1390 L {CX + 122} 1430 L {CX - 122} 1430 Z" '
                  f'fill="{p["skirt_shade"]}" stroke="{p["skirt_line"]}" stroke-width="4"/>'))
    t = torso_outline(fig, flare=-40, bottom=1420)
    kg = defs.linear("knit", [(0, p["knit_light"]), (0.35, p["knit"]), (1, p["knit_shade"])])
    ribs = "".join(
        f'<path d="M {CX + x} 1010 C {CX + x * 1.05:.0f} 1150 {CX + x * 0.9:.0f} 1300 {CX + x * 0.85:.0f} 1410" '
        f'fill="none" stroke="{p["knit_shade"]}" stroke-width="5" stroke-opacity="0.55"/>'
        for x in (-150, -90, -30, 30, 90, 150))
    nb = fig.neck_base
    turtle = (f'<path d="M {CX - 70} {nb - 90} C {CX - 90} {nb - 40} {CX - 96} {nb + 10} {CX - 84} {nb + 40} '
              f'Q {CX} {nb + 66} {CX + 84} {nb + 40} C {CX + 96} {nb + 10} {CX + 90} {nb - 40} {CX + 70} {nb - 90} '
              f'Q {CX} {nb - 66} {CX - 70} {nb - 90} Z" fill="{p["knit"]}" stroke="{p["line"]}" stroke-width="4.5"/>'
              + "".join(f'<path d="M {CX + x} {nb - 78 + abs(x) * 0.1:.0f} L {CX + x * 1.1:.0f} {nb + 46 - abs(x) * 0.1:.0f}" '
                        f'stroke="{p["knit_shade"]}" stroke-width="4"/>' for x in (-54, -18, 18, 54)))
    parts.append(("Torso", f'<path d="{t}" fill="{kg}" stroke="{p["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
                  + ribs + turtle))
    parts += arm_parts(fig, skin, p, kg, p["line"], cuff=p["knit_shade"])
    return parts


# ---------------------------------------------------------------- 蒼汰: shirt and knit vest

SOTA = dict(shirt="#f6f9ff", shirt_shade="#d6e0f0", vest="#33507e", vest_shade="#223a60", vest_light="#4e6ea2",
            line="#1e2c48", slacks="#4a4f5e", slacks_shade="#343844", tie="#7aa8e0")


def sota_default(fig, skin, defs, p=SOTA):
    parts = [("Legs", trousers(fig, p["slacks"], p["slacks_shade"], p["line"], defs, "slacks"))]
    t = torso_outline(fig, flare=0, bottom=1560)
    sg = defs.linear("shirt", [(0, p["shirt"]), (1, p["shirt_shade"])])
    vg = defs.linear("vest", [(0, p["vest_light"]), (0.35, p["vest"]), (1, p["vest_shade"])])
    nb = fig.neck_base
    vest = (f"M {CX - 200} {nb + 60} L {CX} {nb + 260} L {CX + 200} {nb + 60} C {CX + 240} {nb + 200} "
            f"{CX + 210} {nb + 400} {CX + 190} 1560 L {CX - 190} 1560 C {CX - 210} {nb + 400} {CX - 240} {nb + 200} "
            f"{CX - 200} {nb + 60} Z")
    collar = (f'<path d="M {CX - 70} {nb - 40} L {CX - 4} {nb + 40} L {CX - 60} {nb + 70} L {CX - 110} {nb + 4} Z" '
              f'fill="{p["shirt"]}" stroke="{p["line"]}" stroke-width="4" stroke-linejoin="round"/>')
    collar += mirror(collar)
    knit = "".join(f'<path d="M {CX + x} {nb + 140 + abs(x) * 0.6:.0f} L {CX + x} 1550" stroke="{p["vest_shade"]}" '
                   f'stroke-width="4" stroke-opacity="0.6"/>' for x in (-150, -100, 100, 150))
    hem = (f'<path d="M {CX - 192} 1500 L {CX + 192} 1500 L {CX + 190} 1560 L {CX - 190} 1560 Z" fill="{p["vest_shade"]}" '
           f'stroke="{p["line"]}" stroke-width="4"/>')
    parts.append(("Torso", f'<path d="{t}" fill="{sg}" stroke="{p["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
                  f'<path d="M {CX} {nb + 40} L {CX} 1500" stroke="{p["shirt_shade"]}" stroke-width="5"/>'
                  f'<path d="{vest}" fill="{vg}" stroke="{p["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
                  + knit + hem + collar))
    parts += arm_parts(fig, skin, p, sg, p["line"], cuff=p["shirt_shade"], widths=(100, 86, 74))
    return parts


# ---------------------------------------------------------------- 柚葉: hoodie, tee and shorts

YUZUHA = dict(hoodie="#6cc06a", hoodie_shade="#3f9048", hoodie_light="#9ee08a", line="#2a5a30",
              tee="#fffdf4", tee_shade="#ece6d0", shorts="#5a7ab8", shorts_shade="#3e5a90", print="#f6c342")


def yuzuha_default(fig, skin, defs, p=YUZUHA):
    parts = [("Legs", legs(fig, skin, defs))]
    sh = (f"M {CX - 190} 1440 C {CX - 200} 1560 {CX - 220} 1660 {CX - 230} 1740 L {CX - 10} 1750 L {CX} 1700 "
          f"L {CX + 10} 1750 L {CX + 230} 1740 C {CX + 220} 1660 {CX + 200} 1560 {CX + 190} 1440 Z")
    parts.append(("Skirt", f'<path d="{sh}" fill="{p["shorts"]}" stroke="{p["line"]}" stroke-width="4.5" '
                  f'stroke-linejoin="round"/>'
                  f'<path d="M {CX - 226} 1720 L {CX - 14} 1728 M {CX + 226} 1720 L {CX + 14} 1728" stroke="{p["shorts_shade"]}" '
                  f'stroke-width="8"/>'))
    t = torso_outline(fig, flare=-10, bottom=1500)
    hg = defs.linear("hoodie", [(0, p["hoodie_light"]), (0.35, p["hoodie"]), (1, p["hoodie_shade"])])
    nb = fig.neck_base
    tee = f"M {CX - 80} {nb + 10} Q {CX} {nb + 60} {CX + 80} {nb + 10} L {CX + 110} 1480 L {CX - 110} 1480 Z"
    fruit = (f'<g transform="translate({CX} 1220)"><circle r="52" fill="{p["print"]}" stroke="#c8901e" stroke-width="4"/>'
             f'<circle r="34" fill="none" stroke="#fff2b0" stroke-width="5" stroke-dasharray="10 8"/>'
             f'<path d="M 6 -50 C 20 -84 56 -84 66 -70 C 50 -46 24 -44 6 -50 Z" fill="{p["hoodie"]}" '
             f'stroke="{p["line"]}" stroke-width="4"/></g>')
    hood = (f'<path d="M {CX - 190} {nb + 20} C {CX - 170} {nb - 40} {CX + 170} {nb - 40} {CX + 190} {nb + 20} '
            f'C {CX + 120} {nb + 70} {CX - 120} {nb + 70} {CX - 190} {nb + 20} Z" fill="{p["hoodie_shade"]}" '
            f'stroke="{p["line"]}" stroke-width="4.5"/>')
    front = "".join(f'<path d="M {CX + s * 100} {nb + 40} L {CX + s * 120} 1500" stroke="{p["hoodie_shade"]}" '
                    f'stroke-width="24"/>' for s in (-1, 1))
    strings = "".join(f'<path d="M {CX + s * 60} {nb + 40} L {CX + s * 66} {nb + 200}" stroke="#fffdf4" '
                      f'stroke-width="7" stroke-linecap="round"/>' for s in (-1, 1))
    parts.append(("Torso", f'<path d="{t}" fill="{hg}" stroke="{p["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
                  f'<path d="{tee}" fill="{p["tee"]}" stroke="{p["tee_shade"]}" stroke-width="3"/>' + fruit + front +
                  hood + strings +
                  f'<path d="M {CX - 184} 1456 L {CX + 184} 1456 L {CX + 188} 1500 L {CX - 188} 1500 Z" '
                  f'fill="{p["hoodie_shade"]}" stroke="{p["line"]}" stroke-width="4"/>'))
    parts += arm_parts(fig, skin, p, hg, p["line"], cuff=p["hoodie_shade"], widths=(94, 80, 70))
    return parts


# ---------------------------------------------------------------- 蓮: tee and a long open cardigan

REN = dict(tee="#3a3744", tee_shade="#2a2832", coat="#b8a2dc", coat_shade="#8a72b8", coat_light="#d8c8f2",
           trim="#6a4c9a", line="#3e2a62", slacks="#2e2c38", slacks_shade="#22202a", lotus="#f2c8e2")


def ren_default(fig, skin, defs, p=REN):
    parts = [("Legs", trousers(fig, p["slacks"], p["slacks_shade"], p["line"], defs, "slacks"))]
    t = torso_outline(fig, flare=0, bottom=1560)
    nb = fig.neck_base
    cg = defs.linear("coat", [(0, p["coat_light"]), (0.4, p["coat"]), (1, p["coat_shade"])])
    tee = f"M {CX - 90} {nb + 4} L {CX} {nb + 150} L {CX + 90} {nb + 4} L {CX + 130} 2060 L {CX - 130} 2060 Z"
    coat = torso_outline(fig, flare=40, bottom=2060)
    lapel = "".join(
        f'<path d="M {CX + s * 96} {nb - 10} C {CX + s * 110} {nb + 200} {CX + s * 130} 1500 {CX + s * 140} 2060" '
        f'fill="none" stroke="{p["trim"]}" stroke-width="30"/>' for s in (-1, 1))
    lotus = "".join(
        f'<g transform="translate({CX + s * 200} 1700) scale({s} 1)"><path d="M 0 0 C -20 -30 -10 -60 0 -70 C 10 -60 20 -30 0 0 Z '
        f'M 0 0 C -36 -14 -50 -40 -46 -54 C -24 -48 -8 -30 0 0 Z M 0 0 C 36 -14 50 -40 46 -54 C 24 -48 8 -30 0 0 Z" '
        f'fill="{p["lotus"]}" stroke="{p["trim"]}" stroke-width="3"/></g>' for s in (-1, 1))
    parts.append(("Torso",
                  f'<path d="{coat}" fill="{cg}" stroke="{p["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
                  f'<path d="{tee}" fill="{p["tee"]}" stroke="{p["tee_shade"]}" stroke-width="3"/>'
                  f'<path d="M {CX - 90} {nb + 4} L {CX} {nb + 150} L {CX + 90} {nb + 4}" fill="none" '
                  f'stroke="{p["tee_shade"]}" stroke-width="10"/>' + lapel + lotus))
    parts += arm_parts(fig, skin, p, cg, p["line"], cuff=p["trim"], widths=(108, 96, 86))
    return parts


# ---------------------------------------------------------------- ゆかた: a summer yukata
# One cut for every figure; a palette gives its cloth, motif and obi. The motif is one
# of "asagao" (morning glories), "kingyo" (goldfish), "sakura", "kasuri" (a woven
# cross pattern) and "seigaiha" (waves).

def motif_pattern(defs, gid, p):
    bg, m1, m2 = p["cloth"], p["motif"], p["motif2"]
    kind = p["pattern"]
    if kind == "asagao":
        tile, body = 220, (f'<g transform="translate(60 60)">' + "".join(
            f'<ellipse cx="0" cy="-20" rx="17" ry="24" transform="rotate({a})" fill="{m1}"/>' for a in range(0, 360, 72))
            + f'<circle r="10" fill="{m2}"/></g>'
            f'<path d="M 90 80 C 130 100 150 150 170 170" fill="none" stroke="{m2}" stroke-width="6" stroke-opacity="0.7"/>'
            f'<g transform="translate(170 170) scale(0.6)">' + "".join(
            f'<ellipse cx="0" cy="-20" rx="17" ry="24" transform="rotate({a})" fill="{m1}"/>' for a in range(36, 396, 72))
            + f'<circle r="10" fill="{m2}"/></g>')
    elif kind == "kingyo":
        fish = (f'<path d="M 0 0 C 20 -22 50 -16 60 0 C 50 16 20 22 0 0 Z M 58 0 C 80 -24 96 -10 88 0 C 96 10 80 24 58 0 Z" '
                f'fill="{m1}"/><circle cx="16" cy="-4" r="4" fill="{m2}"/>')
        tile, body = 240, (f'<g transform="translate(40 60) rotate(-20)">{fish}</g>'
                           f'<g transform="translate(150 170) rotate(160)">{fish}</g>'
                           f'<circle cx="200" cy="50" r="8" fill="none" stroke="{m2}" stroke-width="3"/>'
                           f'<circle cx="212" cy="30" r="5" fill="none" stroke="{m2}" stroke-width="3"/>')
    elif kind == "sakura":
        petal = "".join(f'<path d="M 0 0 C -14 -16 -10 -34 0 -30 C 10 -34 14 -16 0 0 Z" transform="rotate({a})" '
                        f'fill="{m1}"/>' for a in range(0, 360, 72))
        tile, body = 200, (f'<g transform="translate(50 50)">{petal}<circle r="6" fill="{m2}"/></g>'
                           f'<g transform="translate(150 140) scale(0.7) rotate(30)">{petal}<circle r="6" fill="{m2}"/></g>')
    elif kind == "kasuri":
        cross = f'<path d="M -14 0 H 14 M 0 -14 V 14" stroke="{m1}" stroke-width="7" stroke-linecap="round"/>'
        tile, body = 120, (f'<g transform="translate(30 30)">{cross}</g><g transform="translate(90 90)">{cross}</g>'
                           f'<path d="M 0 60 H 120" stroke="{m2}" stroke-width="3" stroke-opacity="0.4"/>')
    else:  # seigaiha
        arcs = "".join(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{bg if r % 20 else m2}" stroke="{m1}" stroke-width="4"/>'
                       for cx, cy in ((0, 60), (120, 60), (60, 120), (-60, 120), (180, 120)) for r in (54, 40, 26, 12))
        tile, body = 120, arcs
    return defs.raw(gid, f'<pattern id="{gid}" patternUnits="userSpaceOnUse" width="{tile}" height="{tile}">'
                         f'<rect width="{tile}" height="{tile}" fill="{bg}"/>{body}</pattern>')


def yukata(fig, skin, defs, p):
    boy = fig.kind == "boy"
    cloth = motif_pattern(defs, "yukataCloth", p)
    shade = defs.linear("yukataShade", [(0, "#000000", 0), (0.7, "#000000", 0), (1, "#000000", 0.22)],
                        x1=0, y1=0, x2=1, y2=0)
    nb = fig.neck_base
    t = torso_outline(fig, flare=20 if boy else 30, bottom=2060)
    line = p["line"]
    # the left panel over the right: the collar crosses from the screen right down to the left
    over = (f"M {CX + 58} {nb - 60} C {CX + 40} {nb + 60} {CX - 40} {nb + 200} {CX - 96} {nb + 340} "
            f"L {CX - 96} 2060 L {CX + 300} 2060 L {CX + 300} {nb - 60} Z")
    eri = (f'<path d="M {CX - 58} {nb - 60} C {CX - 40} {nb + 40} {CX + 10} {nb + 120} {CX + 40} {nb + 190}" fill="none" '
           f'stroke="{p["collar"]}" stroke-width="34"/>'
           f'<path d="M {CX + 58} {nb - 60} C {CX + 40} {nb + 60} {CX - 40} {nb + 200} {CX - 96} {nb + 340}" fill="none" '
           f'stroke="{p["collar"]}" stroke-width="36"/>'
           f'<path d="M {CX + 58} {nb - 60} C {CX + 40} {nb + 60} {CX - 40} {nb + 200} {CX - 96} {nb + 340}" fill="none" '
           f'stroke="{line}" stroke-width="4" transform="translate(18 6)"/>')
    if boy:
        obi_top, obi_bottom = 1420, 1490
        obi = (f'<path d="M {CX - fig.hip_half - 24} {obi_top} Q {CX} {obi_top + 16} {CX + fig.hip_half + 24} {obi_top} '
               f'L {CX + fig.hip_half + 26} {obi_bottom} Q {CX} {obi_bottom + 16} {CX - fig.hip_half - 26} {obi_bottom} Z" '
               f'fill="{p["obi"]}" stroke="{line}" stroke-width="4.5"/>'
               f'<path d="M {CX - fig.hip_half - 24} {obi_top + 34} Q {CX} {obi_top + 50} {CX + fig.hip_half + 24} {obi_top + 34}" '
               f'fill="none" stroke="{p["obi_line"]}" stroke-width="5"/>')
    else:
        obi_top, obi_bottom = 1280, 1450
        w0, w1 = fig.waist_half + 40, fig.waist_half + 46
        obi = (f'<path d="M {CX - w0} {obi_top} Q {CX} {obi_top + 18} {CX + w0} {obi_top} L {CX + w1} {obi_bottom} '
               f'Q {CX} {obi_bottom + 18} {CX - w1} {obi_bottom} Z" fill="{p["obi"]}" stroke="{line}" stroke-width="4.5"/>'
               f'<path d="M {CX - w0 - 2} {obi_top + 86} Q {CX} {obi_top + 104} {CX + w0 + 2} {obi_top + 86}" fill="none" '
               f'stroke="{p["obi_line"]}" stroke-width="12"/>'
               f'<g transform="translate({CX + 40} {obi_top + 92})"><circle r="18" fill="{p["obi_line"]}" stroke="{line}" '
               f'stroke-width="4"/><path d="M -6 14 L -14 70 M 6 14 L 14 70" stroke="{p["obi_line"]}" stroke-width="7" '
               f'stroke-linecap="round"/></g>'
               f'<path d="M {CX - w0} {obi_top + 30} Q {CX} {obi_top + 48} {CX + w0} {obi_top + 30}" fill="none" '
               f'stroke="{line}" stroke-width="3" stroke-opacity="0.35"/>')
    hem_folds = "".join(f'<path d="M {CX + x} {obi_bottom + 30} Q {CX + x * 1.04:.0f} 1800 {CX + x * 1.08:.0f} 2060" '
                        f'fill="none" stroke="{line}" stroke-width="4" stroke-opacity="0.35"/>' for x in (-140, 60, 170))
    torso = (f'<clipPath id="yukataClip"><path d="{t}"/></clipPath>'
             f'<path d="{t}" fill="{cloth}"/>'
             f'<g clip-path="url(#yukataClip)"><path d="{over}" fill="{cloth}"/>'
             f'<path d="{over}" fill="url(#yukataShade)"/>{hem_folds}{eri}</g>'
             f'<path d="{t}" fill="none" stroke="{line}" stroke-width="4.5" stroke-linejoin="round"/>' + obi)
    parts = [("Torso", torso)]
    widths = (128, 150, 150) if not boy else (132, 150, 146)
    parts += yukata_arms(fig, skin, cloth, line, widths)
    return parts


def yukata_arms(fig, skin, cloth, line, widths):
    """Wide yukata sleeves; on the raised arm the sleeve falls back from the forearm."""
    widths = fig.limb_widths(widths)
    parts = []
    for side, name in ((-1, "ArmLDown"), (1, "ArmRDown")):
        top, elbow, wrist = fig.arm_down(side)
        hx = hand((wrist[0] - side * 4, wrist[1] - 2), 90 - side * 4, skin["skin"], skin["shade"], skin["line"], size=fig.hand_size)
        drop = (f"M {wrist[0] - side * 76:.0f} {wrist[1] - 30:.0f} L {wrist[0] + side * 70:.0f} {wrist[1] - 30:.0f} "
                f"C {wrist[0] + side * 84:.0f} {wrist[1] + 70:.0f} {wrist[0] + side * 60:.0f} {wrist[1] + 96:.0f} "
                f"{wrist[0] + side * 20:.0f} {wrist[1] + 90:.0f} L {wrist[0] - side * 40:.0f} {wrist[1] + 10:.0f} Z")
        parts.append((name, hx + sleeve((top, elbow, (wrist[0], wrist[1] - 10)), widths, cloth, line)
                      + f'<path d="{drop}" fill="{cloth}" stroke="{line}" stroke-width="4.5" stroke-linejoin="round"/>'))
    top, elbow, wrist = fig.arm_wave()
    parts.append(("ArmRWaveUpper", sleeve((top, ((top[0] + elbow[0]) / 2 + 10, (top[1] + elbow[1]) / 2 + 10), elbow),
                                          (widths[0], widths[1], widths[1]), cloth, line)
                  + f'<path d="M {elbow[0] - 70:.0f} {elbow[1] - 20:.0f} C {elbow[0] - 60:.0f} {elbow[1] + 120:.0f} '
                    f'{elbow[0] + 60:.0f} {elbow[1] + 140:.0f} {elbow[0] + 74:.0f} {elbow[1] - 10:.0f} Z" fill="{cloth}" '
                    f'stroke="{line}" stroke-width="4.5"/>'))
    hx = hand((wrist[0], wrist[1] + 8), -92, skin["skin"], skin["shade"], skin["line"], size=fig.hand_size, pose="wave")
    fore = limb([elbow, wrist], (64, 56))
    parts.append(("ArmRWaveFore", f'<path d="{fore}" fill="{skin["skin"]}" stroke="{skin["line"]}" stroke-width="4"/>' + hx
                  + sleeve((elbow, (elbow[0], elbow[1] - 110)), (widths[1], widths[2] - 10), cloth, line)))
    top, elbow, wrist = fig.arm_chest()
    hx = hand((wrist[0] + 6, wrist[1]), 12, skin["skin"], skin["shade"], skin["line"], size=fig.hand_size, pose="flat")
    parts.append(("ArmLChest", sleeve((top, ((top[0] + elbow[0]) / 2 - 6, (top[1] + elbow[1]) / 2), elbow,
                                       (wrist[0] - 16, wrist[1] + 4)), (widths[0], widths[1], widths[1], widths[2] - 20),
                                      cloth, line)
                  + f'<path d="M {elbow[0] - 40:.0f} {elbow[1] - 40:.0f} C {elbow[0] - 40:.0f} {elbow[1] + 120:.0f} '
                    f'{elbow[0] + 80:.0f} {elbow[1] + 130:.0f} {elbow[0] + 120:.0f} {elbow[1] + 10:.0f} Z" fill="{cloth}" '
                    f'stroke="{line}" stroke-width="4.5"/>' + hx))
    return parts


def yukata_palette(cloth, motif, motif2, obi, obi_line, collar, line, pattern):
    return dict(cloth=cloth, motif=motif, motif2=motif2, obi=obi, obi_line=obi_line, collar=collar, line=line,
                pattern=pattern)


# The matching indigo yukata every character can wear (category 3).
AI_YUKATA = yukata_palette("#2c3a6e", "#e8eefc", "#9fb4e8", "#f2ede0", "#c8a04a", "#f8f4ea", "#141c3a", "seigaiha")
