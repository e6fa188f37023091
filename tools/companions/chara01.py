"""ひより (Hiyori, 19): sunny and warm-hearted, the one who says "let's get cosy". A chestnut
bob with a side tail tied in a red ribbon, bright amber-red eyes; her colour is red."""

import kit
from kit import CX, mirror

NAME = "ひより"
FIGURE = dict(kind="girl", height=156, heads=6.5)  # the measure the others differ from
EYE_STYLE = "round"

SKIN = dict(skin="#ffeadf", shade="#f6c7b6", line="#d38e7c", cheek="#ff8088")
HAIR = dict(base="#a85a46", light="#d88c6c", shade="#7a3a30", line="#5a2822")
EYES = ("#7e2620", "#d0513a", "#f8a868")
LASH = "#4a2220"
BROW = "#7a3a30"
MOUTH = dict(line="#b4574e", inner="#a63c3e", tongue="#ee8a82")


def hair_back(defs):
    g = defs.linear("hairBack", [(0, HAIR["shade"]), (1, HAIR["line"])])
    return (f'<path d="M 806 520 C 780 650 770 800 790 890 Q 768 930 796 950 Q 852 944 884 902 '
            f'C 950 866 1098 866 1164 902 Q 1196 944 1252 950 Q 1280 930 1258 890 C 1278 800 1268 650 1242 520 Z" '
            f'fill="{g}" stroke="{HAIR["line"]}" stroke-width="4"/>')


def hair_tail(defs):
    """The side tail on the screen-right side, tied with a red ribbon."""
    g = defs.linear("hairTail", [(0, HAIR["base"]), (0.6, HAIR["shade"]), (1, HAIR["line"])], x1=0, y1=0, x2=0.3, y2=1)
    tail = (f'<path d="M 1222 452 C 1296 452 1352 540 1360 660 C 1368 780 1336 900 1300 990 '
            f'C 1290 940 1280 880 1296 820 C 1270 880 1256 930 1250 960 C 1244 860 1268 760 1262 660 '
            f'C 1256 580 1236 520 1214 488 Z" fill="{g}" stroke="{HAIR["line"]}" stroke-width="4" '
            f'stroke-linejoin="round"/>'
            f'<path d="M 1268 520 C 1312 600 1322 700 1310 820" fill="none" stroke="{HAIR["light"]}" '
            f'stroke-width="10" stroke-linecap="round" stroke-opacity="0.7"/>'
            f'<path d="M 1250 560 C 1290 660 1290 760 1276 860" fill="none" stroke="{HAIR["line"]}" '
            f'stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>')
    return tail


def ribbon(defs):
    red, dark, light = "#e0454e", "#a82c38", "#ff8a8a"
    return (f'<g transform="translate(1232 470) rotate(-18)">'
            f'<path d="M 0 0 C -40 -50 -90 -40 -86 0 C -90 40 -40 50 0 0 Z" fill="{red}" stroke="{dark}" stroke-width="4"/>'
            f'<path d="M 0 0 C 40 -50 90 -40 86 0 C 90 40 40 50 0 0 Z" fill="{red}" stroke="{dark}" stroke-width="4"/>'
            f'<path d="M -4 8 L -30 86 L -12 78 L 2 96 L 10 10 Z" fill="{red}" stroke="{dark}" stroke-width="4"/>'
            f'<path d="M 6 8 L 40 80 L 22 76 L 16 96 L 0 12 Z" fill="{dark}" stroke="{dark}" stroke-width="3"/>'
            f'<path d="M -70 -14 C -50 -30 -30 -24 -16 -8" fill="none" stroke="{light}" stroke-width="6" stroke-linecap="round"/>'
            f'<ellipse cx="0" cy="0" rx="20" ry="18" fill="{red}" stroke="{dark}" stroke-width="4"/>'
            f'<ellipse cx="-5" cy="-5" rx="7" ry="5" fill="{light}"/></g>')


def hair_side(defs):
    """The lock in front of the screen-right ear (mirrored for the other side)."""
    g = defs.linear("hairSide", [(0, HAIR["base"]), (1, HAIR["shade"])])
    return (f'<path d="M 1226 540 C 1246 640 1250 760 1232 880 L 1214 904 C 1206 860 1198 820 1186 790 '
            f'C 1180 740 1186 680 1184 600 Z" fill="{g}" stroke="{HAIR["line"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M 1214 620 C 1222 700 1222 780 1214 850" fill="none" stroke="{HAIR["shade"]}" '
            f'stroke-width="5" stroke-linecap="round"/>')


def hair_front(defs):
    g = defs.linear("hairFront", [(0, HAIR["light"]), (0.35, HAIR["base"]), (1, HAIR["shade"])])
    cap = ("M 806 660 C 784 470 880 284 1024 284 C 1168 284 1264 470 1242 660 "
           "Q 1226 570 1198 522 Q 1204 596 1190 660 Q 1164 584 1142 528 Q 1146 582 1130 616 "
           "Q 1110 560 1090 520 Q 1092 592 1076 640 Q 1052 572 1040 526 Q 1036 572 1018 608 "
           "Q 1000 562 990 524 Q 978 594 958 632 Q 944 572 930 530 Q 920 582 900 618 "
           "Q 884 562 864 524 Q 856 600 844 664 Q 830 600 806 660 Z")
    ring = ("M 870 430 Q 940 392 1024 390 Q 1108 392 1178 430 L 1170 446 Q 1150 436 1140 452 "
            "Q 1124 432 1100 444 Q 1080 424 1056 438 Q 1034 420 1010 436 Q 986 422 966 442 "
            "Q 944 428 924 450 Q 904 434 888 452 Z")
    strands = "".join(
        f'<path d="{d}" fill="none" stroke="{HAIR["shade"]}" stroke-width="4.5" stroke-linecap="round" '
        f'stroke-opacity="0.75"/>'
        for d in ("M 960 400 Q 950 500 930 560", "M 1060 396 Q 1070 480 1066 580",
                  "M 900 440 Q 880 520 872 600", "M 1150 430 Q 1170 520 1176 610",
                  "M 1010 470 Q 1004 540 990 590"))
    return (f'<path d="{cap}" fill="{g}" stroke="{HAIR["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
            + strands +
            f'<path d="{ring}" fill="{HAIR["light"]}" fill-opacity="0.85"/>')


def brow_part(fig):
    b = kit.brow(BROW, thick=10, length=104, arch=10)
    return b


import costumes  # noqa: E402

COSTUMES = {1: costumes.yukata, 3: costumes.yukata, 2: costumes.hiyori_default}
YUKATA = {1: costumes.yukata_palette("#fdf6ee", "#e2545a", "#f6a0a0", "#d8404a", "#f2c453", "#f0e4d0", "#8a2a34", "asagao"),
          2: costumes.yukata_palette("#2c3460", "#f48aa0", "#ffd0dc", "#f6e6c8", "#e2545a", "#f6f0e4", "#141a36", "asagao"),
          3: costumes.yukata_palette("#d6f2ea", "#ffffff", "#f6a0a0", "#e2545a", "#fff4e0", "#ffffff", "#3a7a6a", "asagao")}
COLOURS = {1: YUKATA, 3: {1: costumes.AI_YUKATA}, 2: {1: costumes.CARDIGAN, 2: dict(costumes.CARDIGAN, knit="#f3e6cf", knit_shade="#d6c09e", knit_light="#fff8e8", line="#8a6a48", skirt="#5a4436", skirt_check="#76604e", bow="#c8785a")}}
