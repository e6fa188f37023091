"""蓮 (Ren, 24): easygoing and quietly caring, the one who says "let your shoulders drop".
Silver-lavender hair in a loose low tail over his shoulder, sleepy violet eyes, earrings;
his colour is purple."""

import costumes
import kit

NAME = "蓮"
FIGURE = dict(kind="boy", height=181, heads=7.4, shoulders=284, neck=58, shoulder_drop=10, waist=198, hips=200,
              arm=24, hands=1.24, limbs=1.18, arm_out=14)  # broad and relaxed: sloping shoulders, arms hanging loose
EYE_STYLE = "sleepy"

SKIN = dict(skin="#fde9dd", shade="#efc4b2", line="#c68a78", cheek="#ff9aa0")
HAIR = dict(base="#b9b2da", light="#eeeafc", shade="#8a80b4", line="#5a4f84")
EYES = ("#3e2462", "#8a58c4", "#dcb4f4")
LASH = "#2e2440"
BROW = "#7d72a8"
MOUTH = dict(line="#ac5e56", inner="#9c4648", tongue="#e88c86")


def hair_back(defs):
    g = defs.linear("hairBack", [(0, HAIR["shade"]), (1, HAIR["line"])])
    return (f'<path d="M 810 480 C 784 600 786 740 806 870 L 838 836 L 856 890 L 884 824 C 960 800 1088 800 1164 824 L 1192 890 L 1210 836 L 1242 870 C 1262 740 1264 600 1238 480 Z" '
            f'fill="{g}" stroke="{HAIR["line"]}" stroke-width="4"/>')


def hair_side(defs):
    g = defs.linear("hairSide", [(0, HAIR["base"]), (1, HAIR["shade"])])
    return (f'<path d="M 1222 470 C 1248 530 1254 590 1242 650 L 1226 630 L 1212 662 C 1206 610 1196 560 1184 520 Z" '
            f'fill="{g}" stroke="{HAIR["line"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M 1214 540 C 1226 580 1230 610 1226 640" fill="none" stroke="{HAIR["light"]}" '
            f'stroke-width="6" stroke-opacity="0.7" stroke-linecap="round"/>')


def hair_tail_front(defs):
    """The low tail, tied at the nape and lying over the screen-left shoulder."""
    g = defs.linear("hairTailF", [(0, HAIR["base"]), (0.6, HAIR["base"]), (1, HAIR["shade"])])
    return (f'<path d="M 876 770 C 820 830 776 900 766 1000 C 756 1100 780 1200 820 1260 C 824 1220 832 1190 846 1170 '
            f'C 852 1220 870 1250 900 1270 C 880 1170 884 1060 900 980 C 914 900 940 840 960 796 Z" fill="{g}" '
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
    y = 690 - 44 + 52
    for s in (-1, 1):
        x = 1024 + s * 222
        out += (f'<circle cx="{x}" cy="{y}" r="16" fill="none" stroke="#d8dce8" stroke-width="6"/>'
                f'<path d="M {x} {y + 14} q -12 22 0 40 q 12 -18 0 -40 Z" fill="#9a6ad8" stroke="#4e3278" stroke-width="3"/>')
    return out


def brow_part(fig):
    return kit.brow(BROW, thick=9, length=106, arch=4, male=True)


COSTUMES = {1: costumes.yukata, 3: costumes.yukata, 2: costumes.ren_default}
YUKATA = {1: costumes.yukata_palette("#5a4a80", "#e0d4f4", "#9a88c4", "#2e2c38", "#b8a2dc", "#2e2c38", "#2a2040", "kasuri"),
          2: costumes.yukata_palette("#2e2c38", "#b8a2dc", "#6a6478", "#b8a2dc", "#2e2c38", "#1e1c26", "#121018", "kasuri"),
          3: costumes.yukata_palette("#e8e6ee", "#6a5a9a", "#b0a8c8", "#5a4a80", "#e8e6ee", "#5a4a80", "#4a4260", "kasuri")}
COLOURS = {1: YUKATA, 3: {1: costumes.AI_YUKATA}, 2: {1: costumes.REN, 2: dict(costumes.REN, coat="#4a4a78", coat_shade="#32325a", coat_light="#6a6a9a", trim="#b8a2dc", line="#20203a", lotus="#d8c8f2")}}
