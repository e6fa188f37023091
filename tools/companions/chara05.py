"""蓮 (Ren, 24): easygoing and quietly caring, the one who says "let your shoulders drop".
Silver-lavender hair in a loose low tail over his shoulder, sleepy violet eyes, earrings;
his colour is purple."""

import costumes
import kit

NAME = "蓮"
FIGURE = "boy"
EYE_STYLE = "sleepy"

SKIN = dict(skin="#fde9dd", shade="#efc4b2", line="#c68a78", cheek="#ff9aa0")
HAIR = dict(base="#b9b2da", light="#eeeafc", shade="#8a80b4", line="#5a4f84")
EYES = ("#3e2462", "#8a58c4", "#dcb4f4")
LASH = "#2e2440"
BROW = "#7d72a8"
MOUTH = dict(line="#ac5e56", inner="#9c4648", tongue="#e88c86")


def hair_back(defs):
    g = defs.linear("hairBack", [(0, HAIR["shade"]), (1, HAIR["line"])])
    return (f'<path d="M 810 480 C 784 600 784 740 800 850 L 850 830 L 1198 830 L 1248 850 C 1264 740 1264 600 1238 480 Z" '
            f'fill="{g}" stroke="{HAIR["line"]}" stroke-width="4"/>')


def hair_side(defs):
    g = defs.linear("hairSide", [(0, HAIR["base"]), (1, HAIR["shade"])])
    return (f'<path d="M 1222 470 C 1250 560 1262 700 1246 820 L 1226 790 L 1210 830 C 1202 740 1196 640 1184 540 Z" '
            f'fill="{g}" stroke="{HAIR["line"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M 1214 560 C 1228 640 1232 720 1226 780" fill="none" stroke="{HAIR["light"]}" '
            f'stroke-width="6" stroke-opacity="0.7" stroke-linecap="round"/>')


def hair_tail_front(defs):
    """The low tail, tied at the nape and lying over the screen-left shoulder."""
    g = defs.linear("hairTailF", [(0, HAIR["base"]), (0.6, HAIR["base"]), (1, HAIR["shade"])])
    return (f'<path d="M 880 780 C 840 840 800 900 790 1000 C 780 1090 800 1180 830 1240 C 832 1200 840 1170 850 1150 '
            f'C 856 1200 870 1230 890 1250 C 870 1160 866 1060 880 980 C 892 900 920 840 940 800 Z" fill="{g}" '
            f'stroke="{HAIR["line"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M 860 860 C 830 940 826 1040 840 1140" fill="none" stroke="{HAIR["light"]}" stroke-width="8" '
            f'stroke-opacity="0.7" stroke-linecap="round"/>'
            f'<g transform="translate(892 830) rotate(30)"><rect x="-34" y="-14" width="68" height="28" rx="12" '
            f'fill="#6a4c9a" stroke="#3e2a62" stroke-width="4"/><circle cx="0" cy="0" r="6" fill="#d8c0f4"/></g>')


def hair_front(defs):
    g = defs.linear("hairFront", [(0, HAIR["light"]), (0.35, HAIR["base"]), (1, HAIR["shade"])])
    cap = ("M 804 640 C 772 420 876 230 1024 230 C 1172 230 1276 420 1244 640 "
           "Q 1232 560 1210 500 Q 1210 570 1198 620 Q 1172 550 1150 500 Q 1150 560 1134 600 "
           "Q 1104 530 1070 470 Q 1060 540 1040 594 Q 1032 520 1024 470 Q 1016 520 1008 594 "
           "Q 988 540 978 470 Q 944 530 914 600 Q 898 560 898 500 Q 876 550 850 620 "
           "Q 838 560 838 500 Q 816 570 804 640 Z")
    ring = ("M 878 380 Q 950 340 1024 338 Q 1098 340 1170 380 Q 1150 376 1140 392 Q 1122 372 1100 388 "
            "Q 1080 370 1058 386 Q 1040 368 1020 386 Q 998 370 978 390 Q 958 372 938 394 Q 916 378 898 398 Z")
    return (f'<path d="{cap}" fill="{g}" stroke="{HAIR["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
            f'<path d="{ring}" fill="{HAIR["light"]}" fill-opacity="0.9"/>'
            + "".join(f'<path d="{d}" fill="none" stroke="{HAIR["shade"]}" stroke-width="4.5" stroke-linecap="round"/>'
                      for d in ("M 1024 300 Q 1030 400 1024 470", "M 960 400 Q 930 480 914 600", "M 1090 400 Q 1110 480 1134 600")))


def earrings(defs):
    """His own earrings, shown unless an ear accessory is worn."""
    out = ""
    y = 690 - 44 + 60
    for s in (-1, 1):
        x = 1024 + s * 226
        out += (f'<circle cx="{x}" cy="{y}" r="16" fill="none" stroke="#d8dce8" stroke-width="6"/>'
                f'<path d="M {x} {y + 14} q -12 22 0 40 q 12 -18 0 -40 Z" fill="#9a6ad8" stroke="#4e3278" stroke-width="3"/>')
    return out


def brow_part(fig):
    return kit.brow(BROW, thick=9, length=106, arch=4, male=True)


COSTUMES = {2: costumes.ren_default}
COLOURS = {2: {1: costumes.REN, 2: dict(costumes.REN, coat="#4a4a78", coat_shade="#32325a", coat_light="#6a6a9a", trim="#b8a2dc", line="#20203a", lotus="#d8c8f2")}}
