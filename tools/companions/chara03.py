"""蒼汰 (Sota, 22): kind and a little studious, the one who says "good work today". Neat
short navy hair with a side part, glasses, calm blue-grey eyes; his colour is blue."""

import costumes
import kit

NAME = "蒼汰"
FIGURE = dict(kind="boy", height=176, heads=7.2, shoulders=254, waist=174, hips=184, arm=10, hands=1.14,
              limbs=1.08)  # slim and upright, a student's frame
EYE_STYLE = "boy"

SKIN = dict(skin="#ffe8da", shade="#f0c3ae", line="#c98a74", cheek="#ff9a96")
HAIR = dict(base="#2c3854", light="#5d75a6", shade="#1c2438", line="#121828")
EYES = ("#20385e", "#4f7fba", "#a9d2f2")
LASH = "#1a2030"
BROW = "#2c3854"
MOUTH = dict(line="#b0604f", inner="#9e4844", tongue="#e88c80")


def hair_back(defs):
    g = defs.linear("hairBack", [(0, HAIR["shade"]), (1, HAIR["line"])])
    return (f'<path d="M 812 480 C 792 600 800 700 822 770 L 866 740 C 960 716 1088 716 1182 740 L 1226 770 C 1248 700 1256 600 1236 480 Z" '
            f'fill="{g}" stroke="{HAIR["line"]}" stroke-width="4"/>')


def hair_side(defs):
    g = defs.linear("hairSide", [(0, HAIR["base"]), (1, HAIR["shade"])])
    return (f'<path d="M 1222 480 C 1236 540 1240 620 1230 700 L 1212 678 L 1200 700 C 1198 640 1194 580 1184 530 Z" '
            f'fill="{g}" stroke="{HAIR["line"]}" stroke-width="4" stroke-linejoin="round"/>')


def hair_front(defs):
    g = defs.linear("hairFront", [(0, HAIR["light"]), (0.3, HAIR["base"]), (1, HAIR["shade"])])
    cap = ("M 806 600 C 774 410 876 232 1024 232 C 1176 232 1272 410 1242 600 "
           "Q 1230 520 1206 478 Q 1206 540 1196 584 Q 1172 520 1148 478 Q 1140 530 1124 566 "
           "Q 1098 510 1076 470 Q 1062 530 1034 566 Q 1006 510 986 474 Q 968 530 944 556 "
           "Q 926 510 904 470 Q 886 530 866 566 Q 852 520 834 498 Q 818 550 806 600 Z")
    swoop = ("M 900 300 C 980 300 1080 330 1150 400 C 1090 370 1010 360 940 372 Z")
    strands = "".join(
        f'<path d="{d}" fill="none" stroke="{HAIR["line"]}" stroke-width="4" stroke-linecap="round" '
        f'stroke-opacity="0.6"/>'
        for d in ("M 900 300 C 960 360 1030 420 1076 470", "M 900 300 C 940 380 980 430 986 474",
                  "M 900 300 C 1010 340 1110 400 1148 478", "M 900 300 C 880 380 870 450 866 566"))
    return (f'<path d="{cap}" fill="{g}" stroke="{HAIR["line"]}" stroke-width="4.5" stroke-linejoin="round"/>'
            + strands + f'<path d="{swoop}" fill="{HAIR["light"]}" fill-opacity="0.6"/>')


def brow_part(fig):
    return kit.brow(BROW, thick=10, length=110, arch=6, male=True)


def glasses(defs):
    """His own glasses, shown unless a face accessory is worn."""
    frame, lens = "#34405c", "#dcecff"
    y = 662 - 44
    out = ""
    for s in (-1, 1):
        cx = 1024 + s * 100
        out += (f'<rect x="{cx - 76}" y="{y - 50}" width="152" height="104" rx="26" fill="{lens}" fill-opacity="0.16" '
                f'stroke="{frame}" stroke-width="7"/>'
                f'<path d="M {cx - 52} {y - 28} L {cx - 22} {y - 40}" stroke="#ffffff" stroke-width="6" '
                f'stroke-linecap="round" stroke-opacity="0.8"/>'
                f'<path d="M {cx + s * 76} {y - 20} L {cx + s * 108} {y - 26}" stroke="{frame}" stroke-width="7" '
                f'stroke-linecap="round"/>')
    out += f'<path d="M 1000 {y - 8} Q 1024 {y - 20} 1048 {y - 8}" fill="none" stroke="{frame}" stroke-width="7"/>'
    return out


COSTUMES = {1: costumes.yukata, 3: costumes.yukata, 2: costumes.sota_default}
YUKATA = {1: costumes.yukata_palette("#3a5a8a", "#e8f0fc", "#9fb8e0", "#8a8e96", "#2a2e36", "#20283a", "#1a2238", "kasuri"),
          2: costumes.yukata_palette("#8a8e96", "#2a2e36", "#d8dce4", "#2c3a5a", "#8ab0e0", "#2a2e36", "#30343c", "kasuri"),
          3: costumes.yukata_palette("#3e5a4a", "#e4f0e8", "#a8c8b0", "#c8b48a", "#2a2e36", "#20302a", "#1a2a20", "kasuri")}
COLOURS = {1: YUKATA, 3: {1: costumes.AI_YUKATA}, 2: {1: costumes.SOTA, 2: dict(costumes.SOTA, vest="#b89a72", vest_shade="#927450", vest_light="#d2b890", shirt="#eef4fa", line="#4a3a2a")}}
