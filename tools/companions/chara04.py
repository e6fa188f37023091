"""柚葉 (Yuzuha, 18): the youngest, bright and bouncy, the one who says "let's get all warm".
Honey-orange twin tails with leaf scrunchies and a cowlick, big green eyes; her colour is
green."""

import costumes
import kit

NAME = "柚葉"
FIGURE = dict(kind="girl", height=150, heads=6.2, shoulders=204, neck=40, shoulder_drop=-8, waist=126, hips=176,
              arm=-22, hands=0.9, limbs=0.94)  # small and quick, narrow shoulders and short arms
EYE_STYLE = "round"

SKIN = dict(skin="#ffeadc", shade="#f7c8b2", line="#d4907a", cheek="#ff8a80")
HAIR = dict(base="#eba14c", light="#ffd591", shade="#c4722e", line="#8e4a1c")
EYES = ("#245a30", "#52aa52", "#c9f08a")
LASH = "#4a2a14"
BROW = "#b0662a"
MOUTH = dict(line="#b8584a", inner="#a8423e", tongue="#f08c80")


def hair_back(defs):
    g = defs.linear("hairBack", [(0, HAIR["shade"]), (1, HAIR["line"])])
    return (f'<path d="M 808 520 C 786 640 790 760 812 840 L 862 800 C 960 770 1088 770 1186 800 L 1236 840 C 1258 760 1262 640 1240 520 Z" '
            f'fill="{g}" stroke="{HAIR["line"]}" stroke-width="4"/>')


def _tail(defs, gid):
    g = defs.linear(gid, [(0, HAIR["base"]), (0.55, HAIR["base"]), (1, HAIR["shade"])])
    return (f'<path d="M 1214 420 C 1310 400 1400 500 1404 640 C 1410 800 1370 960 1380 1120 C 1384 1200 1400 1260 1420 1300 '
            f'C 1370 1280 1330 1220 1320 1150 C 1300 1220 1300 1270 1310 1310 C 1270 1260 1256 1180 1270 1080 '
            f'C 1284 940 1300 800 1280 680 C 1266 580 1240 500 1206 460 Z" fill="{g}" stroke="{HAIR["line"]}" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M 1290 470 C 1350 560 1360 700 1340 860 C 1330 960 1330 1060 1350 1180" fill="none" '
            f'stroke="{HAIR["light"]}" stroke-width="10" stroke-opacity="0.75" stroke-linecap="round"/>'
            f'<path d="M 1262 520 C 1310 640 1300 800 1290 940" fill="none" stroke="{HAIR["shade"]}" '
            f'stroke-width="5" stroke-linecap="round"/>')


def hair_tail(defs):
    t = _tail(defs, "hairTail")
    return t + kit.mirror(t)


def hair_side(defs):
    g = defs.linear("hairSide", [(0, HAIR["base"]), (1, HAIR["shade"])])
    return (f'<path d="M 1226 540 C 1242 620 1244 720 1230 810 L 1212 790 L 1198 820 C 1194 760 1190 700 1184 600 Z" '
            f'fill="{g}" stroke="{HAIR["line"]}" stroke-width="4" stroke-linejoin="round"/>')


def hair_front(defs):
    g = defs.linear("hairFront", [(0, HAIR["light"]), (0.35, HAIR["base"]), (1, HAIR["shade"])])
    cap = ("M 806 650 C 784 470 880 284 1024 284 C 1168 284 1264 470 1242 650 "
           "Q 1224 570 1200 530 Q 1206 590 1196 636 Q 1170 580 1146 540 Q 1150 580 1138 606 "
           "Q 1110 556 1086 528 Q 1090 580 1072 620 Q 1050 566 1030 536 Q 1024 580 1006 606 "
           "Q 990 560 972 532 Q 962 586 944 618 Q 926 566 904 536 Q 898 580 880 612 "
           "Q 864 566 852 542 Q 846 600 838 650 Q 824 610 806 650 Z")
    ahoge = ("M 1010 292 C 1000 220 1040 170 1100 176 C 1060 190 1040 230 1044 290 Z")
    ring = ("M 872 426 Q 944 388 1024 386 Q 1104 388 1176 426 Q 1156 420 1146 438 Q 1128 418 1106 432 "
            "Q 1086 414 1064 430 Q 1042 412 1020 430 Q 998 414 976 432 Q 956 416 936 438 Q 914 422 896 444 Z")
    return (f'<path d="{ahoge}" fill="{HAIR["base"]}" stroke="{HAIR["line"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="{cap}" fill="{g}" stroke="{HAIR["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
            f'<path d="{ring}" fill="{HAIR["light"]}" fill-opacity="0.9"/>'
            + "".join(f'<path d="{d}" fill="none" stroke="{HAIR["shade"]}" stroke-width="4.5" stroke-linecap="round"/>'
                      for d in ("M 950 460 Q 940 540 930 600", "M 1100 460 Q 1106 530 1100 600", "M 1024 470 Q 1026 530 1020 580")))


def ribbon(defs):
    """Leaf-green scrunchies where the tails are tied."""
    out = ""
    for s in (-1, 1):
        x = 1024 + s * 190
        out += (f'<g transform="translate({x} 440) rotate({s * 20})">'
                f'<ellipse rx="42" ry="30" fill="#5cb05a" stroke="#2f6a34" stroke-width="4"/>'
                f'<path d="M -30 -6 Q 0 -18 30 -6 M -32 8 Q 0 -2 32 8" fill="none" stroke="#2f6a34" stroke-width="3.5"/>'
                f'<path d="M {s * 20} -24 C {s * 40} -70 {s * 80} -66 {s * 90} -50 C {s * 70} -20 {s * 40} -14 {s * 20} -24 Z" '
                f'fill="#8ed06a" stroke="#2f6a34" stroke-width="4"/>'
                f'<path d="M {s * 26} -28 Q {s * 56} -48 {s * 84} -50" fill="none" stroke="#2f6a34" stroke-width="3"/></g>')
    return out


def brow_part(fig):
    return kit.brow(BROW, thick=10, length=100, arch=14)


COSTUMES = {1: costumes.yukata, 3: costumes.yukata, 2: costumes.yuzuha_default}
YUKATA = {1: costumes.yukata_palette("#d8f2d6", "#ffb0c4", "#ffffff", "#f29a4a", "#5cb05a", "#ffffff", "#3a7a44", "sakura"),
          2: costumes.yukata_palette("#ffd6e0", "#ffffff", "#f29ab0", "#5cb05a", "#ffe08a", "#ffffff", "#b05a70", "sakura"),
          3: costumes.yukata_palette("#fff0b0", "#f2a040", "#ffffff", "#5cb05a", "#ffffff", "#ffffff", "#9a7a20", "sakura")}
COLOURS = {1: YUKATA, 3: {1: costumes.AI_YUKATA}, 2: {1: costumes.YUZUHA, 2: dict(costumes.YUZUHA, hoodie="#ffd85a", hoodie_shade="#e0a830", hoodie_light="#fff0a0", line="#8a6420", print="#8ed06a")}}
