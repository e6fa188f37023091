"""The shared drawing kit of the companions: faces, eyes, brows, mouths, blush and necks.

Every function returns SVG markup in canvas pixels (a 2048 x 2048 canvas whose centre is
the model's origin). Features are drawn for the screen-right side and mirrored about the
face's centre line for the screen-left side, so both halves always match.
"""

CANVAS = 2048
CX = 1024  # the face's centre line


class Defs:
    """Gradients shared by the parts of one drawing, written once into its <defs>."""

    def __init__(self):
        self.items = {}

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1, units=None, transform=None):
        attrs = f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"'
        if units:
            attrs += f' gradientUnits="{units}"'
        if transform:
            attrs += f' gradientTransform="{transform}"'
        body = "".join(f'<stop offset="{o}" stop-color="{c}"{_op(a)}/>' for o, c, a in _stops(stops))
        self.items[gid] = f'<linearGradient id="{gid}" {attrs}>{body}</linearGradient>'
        return f"url(#{gid})"

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None, transform=None):
        attrs = f'cx="{cx}" cy="{cy}" r="{r}"'
        if fx is not None:
            attrs += f' fx="{fx}" fy="{fy}"'
        if units:
            attrs += f' gradientUnits="{units}"'
        if transform:
            attrs += f' gradientTransform="{transform}"'
        body = "".join(f'<stop offset="{o}" stop-color="{c}"{_op(a)}/>' for o, c, a in _stops(stops))
        self.items[gid] = f'<radialGradient id="{gid}" {attrs}>{body}</radialGradient>'
        return f"url(#{gid})"

    def raw(self, gid, markup):
        self.items[gid] = markup
        return f"url(#{gid})"

    def markup(self):
        return "<defs>" + "".join(self.items.values()) + "</defs>"


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1
        else:
            yield s


def _op(a):
    return "" if a == 1 else f' stop-opacity="{a}"'


def mirror(markup, cx=CX):
    """The markup mirrored about the vertical line x = cx."""
    return f'<g transform="translate({2 * cx} 0) scale(-1 1)">{markup}</g>'


def at(markup, x, y, sx=1, sy=1, rot=0):
    t = f"translate({x} {y})"
    if rot:
        t += f" rotate({rot})"
    if sx != 1 or sy != 1:
        t += f" scale({sx} {sy})"
    return f'<g transform="{t}">{markup}</g>'


# ---------------------------------------------------------------- eyes
# An eye is drawn around its own centre, outer corner towards +x (the screen-right eye).
# Styles set its outline: "round" (bright and open), "droopy" (soft, outer corner low),
# "sharp" (narrow, outer corner lifted), "sleepy" (a heavy lid, half closed look), "boy"
# (flatter, less lash).

EYE_STYLES = {
    #          half width, top, bottom, outer lift, lash weight, flick
    "round": dict(w=62, top=58, bot=50, lift=4, lash=13, flick=1.0),
    "droopy": dict(w=64, top=50, bot=48, lift=-8, lash=12, flick=0.6),
    "sharp": dict(w=64, top=46, bot=42, lift=10, lash=12, flick=1.1),
    "sleepy": dict(w=64, top=38, bot=44, lift=-2, lash=13, flick=0.5),
    "boy": dict(w=60, top=44, bot=40, lift=2, lash=10, flick=0.3),
}


def eye_outline(style):
    """(top curve control points, bottom curve) for the sclera of one style."""
    s = EYE_STYLES[style]
    w, t, b, lift = s["w"], s["top"], s["bot"], s["lift"]
    inner = (-w + 6, 6)
    outer = (w, -lift)
    top = f"M {inner[0]} {inner[1]} C {-w + 4} {-t * 0.7} {-w * 0.35} {-t} {w * 0.05} {-t} " \
          f"C {w * 0.55} {-t} {w * 0.9} {-t * 0.55 - lift} {outer[0]} {outer[1]}"
    bottom = f"C {w * 0.95} {b * 0.55} {w * 0.45} {b} {0} {b} " \
             f"C {-w * 0.55} {b} {-w + 2} {b * 0.6} {inner[0]} {inner[1]} Z"
    return top + " " + bottom


def sclera(style, defs, gid):
    fill = defs.linear(gid, [(0, "#e9e4f0"), (0.35, "#fbfaff"), (1, "#ffffff")])
    return f'<path d="{eye_outline(style)}" fill="{fill}"/>'


def iris(style, colors, defs, gid, male=False):
    """The iris with pupil and highlights; colors = (dark, mid, light)."""
    s = EYE_STYLES[style]
    rx = 37 if not male else 33
    ry = min(s["top"], s["bot"]) + 2 if style in ("sleepy", "boy", "sharp") else 47
    cy = 4 if style != "sleepy" else 8
    dark, mid, light = colors
    g = defs.linear(gid, [(0, dark), (0.45, mid), (1, light)])
    ring = defs.radial(gid + "r", [(0.7, dark, 0), (1, dark, 0.85)])
    pupil = defs.linear(gid + "p", [(0, "#1d1420"), (1, dark)])
    out = [
        f'<ellipse cx="2" cy="{cy}" rx="{rx}" ry="{ry}" fill="{g}"/>',
        f'<ellipse cx="2" cy="{cy}" rx="{rx}" ry="{ry}" fill="{ring}"/>',
        f'<ellipse cx="2" cy="{cy + 4}" rx="{rx * 0.45:.1f}" ry="{ry * 0.5:.1f}" fill="{pupil}"/>',
        # a lighter crescent low in the iris, where the light comes through
        f'<path d="M {2 - rx * 0.75:.1f} {cy + ry * 0.25:.1f} Q 2 {cy + ry * 1.05:.1f} {2 + rx * 0.75:.1f} '
        f'{cy + ry * 0.25:.1f} Q 2 {cy + ry * 0.7:.1f} {2 - rx * 0.75:.1f} {cy + ry * 0.25:.1f} Z" '
        f'fill="{light}" fill-opacity="0.7"/>',
        # the shade of the upper lid on the eye
        f'<path d="M {2 - rx:.1f} {cy - ry * 0.35:.1f} Q 2 {cy - ry * 1.25:.1f} {2 + rx:.1f} {cy - ry * 0.35:.1f} '
        f'Q 2 {cy - ry * 0.75:.1f} {2 - rx:.1f} {cy - ry * 0.35:.1f} Z" fill="{dark}" fill-opacity="0.55"/>',
    ]
    return "".join(out)


def highlight(style, male=False):
    s = EYE_STYLES[style]
    k = 0.8 if male else 1
    cy = 4 if style != "sleepy" else 8
    return (f'<ellipse cx="{-12 * k:.1f}" cy="{cy - 20 * k:.1f}" rx="{13 * k:.1f}" ry="{15 * k:.1f}" fill="#ffffff"/>'
            f'<circle cx="{20 * k:.1f}" cy="{cy + 22 * k:.1f}" r="{6 * k:.1f}" fill="#ffffff" fill-opacity="0.85"/>'
            f'<circle cx="{-20 * k:.1f}" cy="{cy + 12 * k:.1f}" r="{3 * k:.1f}" fill="#ffffff" fill-opacity="0.7"/>')


def upper_lash(style, color, male=False):
    s = EYE_STYLES[style]
    w, t, lift, k, flick = s["w"], s["top"], s["lift"], s["lash"], s["flick"]
    x0, y0 = -w - 2, 8
    path = (f"M {x0} {y0} C {-w - 2} {-t * 0.75} {-w * 0.35} {-t - k * 0.6} {w * 0.05} {-t - k * 0.6} "
            f"C {w * 0.6} {-t - k * 0.6} {w * 0.98} {-t * 0.55 - lift - k} {w + 8} {-lift - 6} ")
    if flick > 0.4:
        fx, fy = w + 8 + 14 * flick, -lift - 20 * flick
        path += f"L {fx:.1f} {fy:.1f} L {w + 6} {-lift + 2} "
    path += (f"C {w * 0.85} {-t * 0.5 - lift} {w * 0.5} {-t + 2} {w * 0.05} {-t + 2} "
             f"C {-w * 0.3} {-t + 2} {-w + 8} {-t * 0.6} {x0 + 8} {y0 + 2} Z")
    out = f'<path d="{path}" fill="{color}"/>'
    if not male:
        # two small lashes at the outer corner
        out += (f'<path d="M {w - 6} {-t * 0.45 - lift} q 16 -8 26 -22 q -8 16 -20 28 Z" fill="{color}"/>'
                f'<path d="M {w - 18} {-t * 0.7 - lift} q 12 -10 16 -26 q -2 18 -10 30 Z" fill="{color}"/>')
    return out


def lower_lash(style, color):
    s = EYE_STYLES[style]
    w, b = s["w"], s["bot"]
    return (f'<path d="M {-w * 0.4:.1f} {b + 1} Q {w * 0.1:.1f} {b + 7} {w * 0.72:.1f} {b * 0.62:.1f}" '
            f'fill="none" stroke="{color}" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>')


def lid_crease(style, color):
    s = EYE_STYLES[style]
    w, t, lift = s["w"], s["top"], s["lift"]
    return (f'<path d="M {-w * 0.5:.1f} {-t - 20} Q {w * 0.2:.1f} {-t - 30} {w * 0.85:.1f} {-t * 0.7 - lift - 12:.1f}" '
            f'fill="none" stroke="{color}" stroke-width="3.5" stroke-linecap="round" stroke-opacity="0.55"/>')


def eye_closed(style, color):
    """A closed eye at rest: a soft downward arc with a little lash at the outer end."""
    s = EYE_STYLES[style]
    w = s["w"]
    return (f'<path d="M {-w} 6 Q 0 {30} {w + 6} 2" fill="none" stroke="{color}" stroke-width="10" '
            f'stroke-linecap="round"/>'
            f'<path d="M {w - 4} 8 q 14 4 24 14" fill="none" stroke="{color}" stroke-width="6" stroke-linecap="round"/>')


def eye_smile(style, color):
    """A laughing closed eye: an upward arc."""
    s = EYE_STYLES[style]
    w = s["w"]
    return (f'<path d="M {-w + 2} 20 Q 0 {-30} {w + 4} 16" fill="none" stroke="{color}" stroke-width="11" '
            f'stroke-linecap="round"/>')


# ---------------------------------------------------------------- brows


def brow(color, thick=11, length=118, arch=16, male=False):
    """A brow drawn with its inner end at x = -length/2 (towards the face's centre)."""
    h = length / 2
    k = thick if not male else thick + 4
    return (f'<path d="M {-h} 6 C {-h * 0.4} {-arch} {h * 0.4} {-arch - 4} {h} {2} '
            f'C {h * 0.4} {-arch + k * 0.55} {-h * 0.4} {-arch + k * 0.6 + 2} {-h} {6 + k * 0.6} Z" fill="{color}"/>')


# ---------------------------------------------------------------- mouths (centred on the mouth)


def mouth_closed_smile(color, width=44):
    h = width / 2
    return (f'<path d="M {-h} -4 Q 0 14 {h} -4" fill="none" stroke="{color}" stroke-width="5.5" '
            f'stroke-linecap="round"/>')


def mouth_closed_flat(color, width=36):
    h = width / 2
    return (f'<path d="M {-h} 4 Q 0 -6 {h} 4" fill="none" stroke="{color}" stroke-width="5.5" '
            f'stroke-linecap="round"/>')


def mouth_open(inner, tongue, line, width=54, depth=46, smile=True):
    """An open mouth, as tall as it opens fully; a binding squeezes it to speak."""
    h = width / 2
    top = -8 if smile else -2
    d = (f"M {-h} {top} Q 0 {top + (10 if smile else -6)} {h} {top} "
         f"C {h - 2} {depth * 0.55} {h * 0.45} {depth} 0 {depth} C {-h * 0.45} {depth} {-h + 2} {depth * 0.55} {-h} {top} Z")
    return (f'<path d="{d}" fill="{inner}" stroke="{line}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M {-h * 0.55} {depth * 0.78} Q 0 {depth * 0.42} {h * 0.55} {depth * 0.78} '
            f'Q 0 {depth + 2} {-h * 0.55} {depth * 0.78} Z" fill="{tongue}"/>'
            f'<path d="M {-h * 0.75} {top + 3} Q 0 {top + 12} {h * 0.75} {top + 3}" fill="none" '
            f'stroke="#ffffff" stroke-width="6" stroke-opacity="0.9" stroke-linecap="round"/>')


def mouth_pout(color, fill):
    """A small pout for sulking: a tight little mouth."""
    return (f'<path d="M -14 2 Q 0 -10 14 2 Q 0 10 -14 2 Z" fill="{fill}" stroke="{color}" stroke-width="4" '
            f'stroke-linejoin="round"/>')


def mouth_wavy(color):
    """A flustered wavy mouth for the shy look."""
    return (f'<path d="M -26 2 q 6.5 -8 13 0 t 13 0 t 13 0 t 13 0" fill="none" stroke="{color}" '
            f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')


def mouth_sad(color):
    return (f'<path d="M -20 8 Q 0 -8 20 8" fill="none" stroke="{color}" stroke-width="5.5" '
            f'stroke-linecap="round"/>')


# ---------------------------------------------------------------- cheeks, nose


def blush(defs, gid, cx, cy, rx=54, ry=26, color="#ff7f86", strength=0.55, lines=True):
    g = defs.radial(gid, [(0, color, strength), (0.6, color, strength * 0.6), (1, color, 0)])
    out = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{g}"/>'
    if lines:
        for i in range(3):
            x = cx - 22 + i * 18
            out += (f'<path d="M {x} {cy + 8} l 12 -18" stroke="{color}" stroke-width="4" '
                    f'stroke-linecap="round" stroke-opacity="0.7"/>')
    return out


def nose(color):
    return f'<path d="M -2 -8 Q 4 2 -1 6" fill="none" stroke="{color}" stroke-width="4" stroke-linecap="round"/>'
