"""澪 (Mio, 21): calm and gentle, the one who says "take your time". Long straight
blue-black hair with a hime cut and a moon hairpin, soft drooping honey eyes; her colour
is yellow."""

import costumes
import kit

NAME = "澪"
FIGURE = dict(kind="girl", height=163, heads=6.8, shoulders=226, neck=40, shoulder_drop=12, waist=124, hips=188,
              arm=14, hands=1.02, limbs=0.98)  # tall and slender, a long neck, hands at her sides
EYE_STYLE = "droopy"

SKIN = dict(skin="#fff0e6", shade="#f3cdbd", line="#cf9482", cheek="#ff8e96")
HAIR = dict(base="#2f3552", light="#6474a6", shade="#1f2338", line="#15182a")
EYES = ("#6e4410", "#d29a32", "#ffe490")
LASH = "#1c1a2a"
BROW = "#2f3552"
MOUTH = dict(line="#b86058", inner="#a8464a", tongue="#ee9088")


def hair_back(defs):
    g = defs.linear("hairBack", [(0, HAIR["shade"]), (0.7, HAIR["shade"]), (1, HAIR["base"])])
    return (f'<path d="M 810 500 C 768 640 742 900 734 1180 C 728 1330 734 1440 744 1520 L 790 1480 L 822 1530 '
            f'L 860 1470 L 1188 1470 L 1226 1530 L 1258 1480 L 1304 1520 C 1314 1440 1320 1330 1314 1180 '
            f'C 1306 900 1280 640 1238 500 Z" fill="{g}" stroke="{HAIR["line"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M 790 900 C 780 1100 782 1300 790 1460 M 1258 900 C 1268 1100 1266 1300 1258 1460" fill="none" '
            f'stroke="{HAIR["light"]}" stroke-width="6" stroke-opacity="0.35" stroke-linecap="round"/>')


def hair_side(defs):
    g = defs.linear("hairSide", [(0, HAIR["base"]), (0.8, HAIR["shade"]), (1, HAIR["line"])])
    return (f'<path d="M 1222 540 C 1238 700 1252 900 1252 1060 C 1252 1120 1246 1160 1238 1196 L 1218 1150 '
            f'L 1202 1190 C 1192 1100 1190 980 1186 860 C 1184 760 1186 660 1184 600 Z" fill="{g}" '
            f'stroke="{HAIR["line"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M 1210 640 C 1220 800 1224 960 1222 1110" fill="none" stroke="{HAIR["light"]}" '
            f'stroke-width="6" stroke-opacity="0.5" stroke-linecap="round"/>')


def hair_front(defs):
    g = defs.linear("hairFront", [(0, HAIR["light"]), (0.3, HAIR["base"]), (1, HAIR["shade"])])
    cap = ("M 804 700 C 780 480 880 282 1024 282 C 1168 282 1268 480 1244 700 "
           "Q 1232 610 1210 560 Q 1204 610 1190 640 Q 1170 590 1150 548 Q 1146 600 1134 624 "
           "Q 1112 570 1096 516 Q 1082 590 1060 632 Q 1040 580 1020 548 Q 1010 600 990 630 "
           "Q 970 580 952 552 Q 940 600 920 628 Q 900 580 884 556 Q 872 610 856 644 "
           "Q 838 600 826 580 Q 814 640 804 700 Z")
    ring = ("M 866 420 Q 944 376 1024 374 Q 1104 376 1182 420 Q 1160 414 1150 432 Q 1130 412 1108 428 "
            "Q 1088 408 1064 424 Q 1042 406 1020 424 Q 996 408 976 428 Q 954 412 934 434 Q 914 418 894 440 "
            "Q 884 424 866 420 Z")
    strands = "".join(
        f'<path d="{d}" fill="none" stroke="{HAIR["line"]}" stroke-width="4" stroke-linecap="round" '
        f'stroke-opacity="0.6"/>'
        for d in ("M 1096 330 Q 1098 430 1096 516", "M 960 420 Q 950 500 940 590",
                  "M 1040 440 Q 1036 500 1030 560", "M 880 450 Q 866 520 860 610", "M 1160 440 Q 1176 520 1180 600"))
    return (f'<path d="{cap}" fill="{g}" stroke="{HAIR["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
            + strands + f'<path d="{ring}" fill="{HAIR["light"]}" fill-opacity="0.7"/>')


def ribbon(defs):
    """The moon hairpin on the screen-left side."""
    gold, dark = "#f2c453", "#a87a1e"
    return (f'<g transform="translate(872 470) rotate(-20)">'
            f'<path d="M 0 -34 A 34 34 0 1 0 26 22 A 26 26 0 1 1 0 -34 Z" fill="{gold}" stroke="{dark}" stroke-width="4"/>'
            f'<path d="M 40 -30 l 6 14 l 15 2 l -11 10 l 3 15 l -13 -8 l -13 8 l 3 -15 l -11 -10 l 15 -2 Z" '
            f'fill="{gold}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="-70" y="-4" width="70" height="8" rx="4" fill="{dark}"/></g>')


def brow_part(fig):
    return kit.brow(BROW, thick=9, length=104, arch=6)


COSTUMES = {1: costumes.yukata, 3: costumes.yukata, 2: costumes.mio_default}
YUKATA = {1: costumes.yukata_palette("#fff6d6", "#e86a4a", "#2c3460", "#2c3460", "#f2c453", "#ffffff", "#8a6a2a", "kingyo"),
          2: costumes.yukata_palette("#26305a", "#f08060", "#ffe0a0", "#f2c453", "#e86a4a", "#f6f0e4", "#10142e", "kingyo"),
          3: costumes.yukata_palette("#e8def6", "#e86a8a", "#5a4a8a", "#5a4a8a", "#f2c453", "#ffffff", "#5a4a7a", "kingyo")}
COLOURS = {1: YUKATA, 3: {1: costumes.AI_YUKATA}, 2: {1: costumes.MIO, 2: dict(costumes.MIO, knit="#fbf6ee", knit_shade="#e0d4c2", knit_light="#ffffff", line="#9a8a74", skirt="#a0785a", skirt_shade="#7a5a40", skirt_line="#5a4030")}}
