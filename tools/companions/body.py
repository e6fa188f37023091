"""Heads and bodies shared by the companions: the face shapes, necks, hands and the arm
poses every costume dresses. A figure is "girl" or "boy"; the boys stand a little taller.

Each function returns SVG markup in canvas pixels. Arms are described by their joints, so
every costume can draw its sleeves along the same arm.
"""

from kit import CX, mirror


class Figure:
    """Where the parts of one companion's body sit on the canvas. The head is drawn once per
    build ("girl" or "boy": the boys' heads stand higher); below the neck each companion has
    a body of its own, from its profile: stature, shoulders, waist and hips, arm length,
    hands and posture. Every costume and the rig are laid along these numbers."""

    def __init__(self, kind, height=156, heads=6.5, shoulders=None, neck=None, shoulder_drop=0,
                 waist=None, hips=None, arm=0, hands=None, limbs=None, arm_out=0):
        self.kind = kind
        boy = kind == "boy"
        self.height = height                   # cm, from the profile
        self.heads = heads                     # stature in head heights (taller: more heads)
        self.lift = -44 if boy else 0          # the boys' heads stand higher
        l = self.lift
        self.crown = 316 + l
        self.eye_y = 662 + l
        self.eye_dx = 104 if not boy else 100
        self.brow_y = 574 + l if not boy else 586 + l
        self.nose_y = 752 + l + (8 if boy else 0)
        self.mouth_y = 800 + l + (12 if boy else 0)
        self.chin = 852 + l + (20 if boy else 0)
        self.cheek_y = 740 + l
        self.ear_y = 690 + l
        self.neck_half = neck if neck is not None else (42 if not boy else 54)
        self.neck_top = 780 + l + (16 if boy else 0)
        self.neck_base = 942 + l
        # a longer neck and sloping shoulders put the shoulder line lower
        self.shoulder_y = 990 + (l + 10 if boy else 0) + shoulder_drop
        self.shoulder_half = shoulders if shoulders is not None else (222 if not boy else 262)
        self.waist_y = 1400
        self.waist_half = waist if waist is not None else (132 if not boy else 186)
        self.hip_y = 1600
        self.hip_half = hips if hips is not None else (190 if not boy else 196)
        self.arm = arm                         # longer (+) or shorter (-) arms, canvas pixels
        self.arm_out = arm_out                 # how far the hanging arms stand off the body
        self.hand_size = hands if hands is not None else (1.0 if not boy else 1.14)
        self.limbs = limbs if limbs is not None else (1.0 if not boy else 1.12)

    def stature_px(self):
        """The whole figure's height on the canvas, crown to soles (the soles lie below it)."""
        return (self.chin - self.crown) * self.heads

    def limb_widths(self, widths):
        """A costume's sleeve widths at shoulder, elbow and wrist, for this figure's arms."""
        return tuple(round(w * self.limbs) for w in widths)

    def arm_top(self, side):
        """Where a sleeve starts. A girl's round shoulder caps her sleeve; a man's set-in
        sleeve starts under the squared shoulder line, so no puff stands above it."""
        s, sh = side, self.shoulder_half
        if self.kind == "boy":
            return (CX + s * (sh - 22), self.shoulder_y + 66)
        return (CX + s * (sh - 34), self.shoulder_y + 8)

    # ---------------------------------------------------------- head

    def face_path(self):
        l = self.lift
        if self.kind == "boy":
            return (f"M 826 {560 + l} C 826 {660 + l} 838 {730 + l} 878 {782 + l} "
                    f"C 930 {846 + l} 984 {870 + l} 1024 {874 + l} C 1064 {870 + l} 1118 {846 + l} 1170 {782 + l} "
                    f"C 1210 {730 + l} 1222 {660 + l} 1222 {560 + l} C 1220 {404 + l} 1140 {316 + l} 1024 {316 + l} "
                    f"C 908 {316 + l} 828 {404 + l} 826 {560 + l} Z")
        return ("M 824 560 C 822 664 838 734 884 786 C 932 834 984 852 1024 853 "
                "C 1064 852 1116 834 1164 786 C 1210 734 1226 664 1224 560 "
                "C 1222 410 1140 316 1024 316 C 908 316 826 410 824 560 Z")

    def ear(self, skin, shade, line):
        """The screen-right ear."""
        y = self.ear_y
        return (f'<path d="M 1214 {y - 50} C 1250 {y - 62} 1268 {y - 20} 1256 {y + 16} C 1246 {y + 44} 1226 {y + 56} '
                f'1206 {y + 52} Z" fill="{skin}" stroke="{line}" stroke-width="4"/>'
                f'<path d="M 1222 {y - 30} C 1244 {y - 34} 1248 {y} 1236 {y + 24}" fill="none" stroke="{shade}" '
                f'stroke-width="7" stroke-linecap="round"/>')

    def face(self, defs, skin, shade, line):
        g = defs.radial("faceSkin", [(0, skin), (0.75, skin), (1, shade)], cx=0.5, cy=0.42, r=0.62)
        ears = self.ear(skin, shade, line)
        l = self.lift
        # the hair's shadow on the forehead and the temples
        return (mirror(ears) + ears +
                f'<path d="{self.face_path()}" fill="{g}" stroke="{line}" stroke-width="4.5"/>'
                f'<path d="M 836 {540 + l} C 900 {610 + l} 960 {600 + l} 1024 {612 + l} C 1088 {600 + l} 1148 {610 + l} 1212 {540 + l} '
                f'L 1214 {470 + l} L 834 {470 + l} Z" fill="{shade}" fill-opacity="0.55"/>')

    def neck(self, defs, skin, shade, line):
        h, t, b = self.neck_half, self.neck_top, self.neck_base
        g = defs.linear("neckSkin", [(0, shade), (0.35, skin), (1, skin)])
        body = (f"M {CX - h} {t} L {CX - h} {b - 40} C {CX - h} {b - 10} {CX - h - 40} {b + 10} {CX - h - 90} {b + 26} "
                f"L {CX + h + 90} {b + 26} C {CX + h + 40} {b + 10} {CX + h} {b - 10} {CX + h} {b - 40} L {CX + h} {t} Z")
        chin_shadow = (f'<path d="M {CX - h} {t + 30} C {CX - 20} {t + 80} {CX + 20} {t + 80} {CX + h} {t + 30} '
                       f'L {CX + h} {t} L {CX - h} {t} Z" fill="{shade}"/>')
        return (f'<path d="{body}" fill="{g}" stroke="{line}" stroke-width="4"/>' + chin_shadow +
                f'<path d="M {CX - 16} {b - 6} Q {CX} {b + 6} {CX + 16} {b - 6}" fill="none" stroke="{shade}" '
                f'stroke-width="5" stroke-linecap="round"/>')

    # ---------------------------------------------------------- arms
    # Arms are named by the side of the screen they are on; each pose is a polyline of
    # joints (shoulder, elbow, wrist) and the direction the hand hangs in.

    def arm_down(self, side):
        """Joints of the relaxed arm on side +1 (screen right) or -1."""
        s, sh = side, self.shoulder_half
        boy = self.kind == "boy"
        top = self.arm_top(side)
        out = self.arm_out
        elbow = (CX + s * (sh + (44 if not boy else 50) + out), 1320 + self.arm // 2)
        wrist = (CX + s * (sh + (20 if not boy else 32) + out * 0.7), 1590 + self.arm)
        return top, elbow, wrist

    def arm_wave(self):
        """Joints of the raised arm (screen right), its hand beside the face."""
        sh = self.shoulder_half
        top = self.arm_top(1)
        elbow = (CX + sh + 150, self.shoulder_y + 230)
        wrist = (CX + sh + 150, self.shoulder_y - 60)
        return top, elbow, wrist

    def arm_chest(self):
        """Joints of the arm (screen left) whose hand rests on the chest."""
        sh = self.shoulder_half
        top = self.arm_top(-1)
        elbow = (CX - sh - 36, self.shoulder_y + 330)
        wrist = (CX - 70, self.shoulder_y + 220)
        return top, elbow, wrist


def limb(points, widths):
    """An outline around a polyline of joints, with a width at each joint."""
    import math
    left, right = [], []
    n = len(points)
    for i, (x, y) in enumerate(points):
        if i == 0:
            dx, dy = points[1][0] - x, points[1][1] - y
        elif i == n - 1:
            dx, dy = x - points[i - 1][0], y - points[i - 1][1]
        else:
            dx, dy = points[i + 1][0] - points[i - 1][0], points[i + 1][1] - points[i - 1][1]
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    # a rounded cap at each end: a point a little beyond the end between the two sides, so
    # the closed curve turns there in two gentle steps instead of doubling back
    def cap(i, j, out):
        (x, y), (px, py) = points[i], points[j]
        d = math.hypot(x - px, y - py) or 1
        w = widths[i] * 0.28
        return (x + (x - px) / d * w * out, y + (y - py) / d * w * out)
    end = cap(n - 1, n - 2, 1)
    start = cap(0, 1, 1)
    return _smooth_closed(left + [end] + right[::-1] + [start])


def _smooth_closed(pts):
    """A closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(pts)
    d = f"M {pts[0][0]:.1f} {pts[0][1]:.1f} "
    for i in range(n):
        p0, p1, p2, p3 = pts[(i - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C {c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f} "
    return d + "Z"


def smooth_open(pts):
    n = len(pts)
    d = f"M {pts[0][0]:.1f} {pts[0][1]:.1f} "
    for i in range(n - 1):
        p0, p1, p2 = pts[max(i - 1, 0)], pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C {c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f} "
    return d


def hand(wrist, direction, skin, shade, line, size=1.0, pose="hang"):
    """A relaxed hand at the wrist, pointing in direction (degrees, 90 = straight down)."""
    import math
    x, y = wrist
    k = size
    # drawn pointing down (+y), then rotated
    if pose == "wave":
        shape = (f"M -30 -6 C -40 30 -36 64 -22 92 C -18 104 -6 104 -6 92 L -4 70 L 0 104 C 2 116 14 116 14 104 "
                 f"L 14 72 L 22 100 C 26 110 38 108 36 96 L 30 66 L 40 86 C 46 94 56 90 52 78 L 40 40 "
                 f"C 38 20 34 4 30 -6 Z")
        fingers = ""
    elif pose == "flat":
        shape = ("M -30 -4 C -36 30 -30 70 -10 96 C 0 106 18 104 26 90 C 36 70 38 30 30 -4 Z")
        fingers = ('<path d="M -8 60 L -4 96 M 8 62 L 12 96" fill="none" stroke="{shade}" stroke-width="4" '
                   'stroke-linecap="round"/>')
    else:
        shape = ("M -30 -4 C -40 24 -36 62 -16 88 C -8 100 8 102 18 92 C 34 74 38 36 30 -4 Z")
        fingers = ('<path d="M -14 56 Q -8 78 -2 90 M 4 58 Q 10 80 14 88" fill="none" stroke="{shade}" '
                   'stroke-width="4" stroke-linecap="round"/>')
    fingers = fingers.replace("{shade}", shade)
    rot = direction - 90
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({rot:.1f}) scale({k})">'
            f'<path d="{shape}" fill="{skin}" stroke="{line}" stroke-width="{4 / k:.1f}" stroke-linejoin="round"/>'
            f'{fingers}</g>')
