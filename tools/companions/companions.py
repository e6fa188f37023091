"""The five companions as lists of parts: each part a named layer of SVG markup drawn in
place on the 2048 x 2048 canvas, with the texture group it is packed into."""

import importlib

import costumes
import kit
from body import Figure
from kit import CX, Defs, at, mirror


class Part:
    def __init__(self, name, group, markup):
        self.name = name
        self.group = group
        self.markup = markup


class Model:
    def __init__(self, chara, costume):
        self.chara = chara
        self.costume = costume
        self.defs = Defs()
        self.parts = []

    def add(self, name, group, markup):
        self.parts.append(Part(name, group, markup))

    def composed_svg(self, only=None):
        body = "".join(f'<g id="{p.name}">{p.markup}</g>' for p in self.parts if only is None or p.name in only)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{kit.CANVAS}" height="{kit.CANVAS}" '
                f'viewBox="0 0 {kit.CANVAS} {kit.CANVAS}">{self.defs.markup()}{body}</svg>')


def face_parts(m, c, fig):
    """The face: eyes, brows, nose, mouths, blush, in the order they are drawn."""
    d = m.defs
    s = c.SKIN
    style = c.EYE_STYLE
    male = fig.kind == "boy"
    ex, ey = fig.eye_dx, fig.eye_y
    m.add("Face", "base", fig.face(d, s["skin"], s["shade"], s["line"]))
    m.add("Cheek", "base", kit.blush(d, "blushR", CX + 122, fig.cheek_y) + kit.blush(d, "blushL", CX - 122, fig.cheek_y))
    for side, tag in ((1, "R"), (-1, "L")):
        def place(markup):
            g = at(markup, CX + ex, ey)
            return g if side == 1 else mirror(g)
        m.add(f"EyeWhite{tag}", "base", place(kit.sclera(style, d, "sclera")))
        m.add(f"Iris{tag}", "base", place(kit.iris(style, c.EYES, d, "iris", male)))
        m.add(f"EyeHighlight{tag}", "base", place(kit.highlight(style, male)))
        m.add(f"LashLower{tag}", "base", place(kit.lower_lash(style, s["line"])))
        m.add(f"LashUpper{tag}", "base", place(kit.upper_lash(style, c.LASH, male) + kit.lid_crease(style, s["line"])))
        m.add(f"EyeClosed{tag}", "base", place(kit.eye_closed(style, c.LASH)))
        m.add(f"EyeSmile{tag}", "base", place(kit.eye_smile(style, c.LASH)))
    m.add("Nose", "base", at(kit.nose(s["line"]), CX, fig.nose_y))
    mo = c.MOUTH
    my = fig.mouth_y
    m.add("MouthSmile", "base", at(kit.mouth_closed_smile(mo["line"]), CX, my))
    m.add("MouthFlat", "base", at(kit.mouth_closed_flat(mo["line"]), CX, my))
    m.add("MouthSad", "base", at(kit.mouth_sad(mo["line"]), CX, my))
    m.add("MouthPout", "base", at(kit.mouth_pout(mo["line"], mo["inner"]), CX, my))
    m.add("MouthWavy", "base", at(kit.mouth_wavy(mo["line"]), CX, my))
    m.add("MouthOpen", "base", at(kit.mouth_open(mo["inner"], mo["tongue"], mo["line"]), CX, my - 4))


def brows(m, c, fig):
    b = c.brow_part(fig)
    ex = fig.eye_dx
    m.add("BrowR", "base", at(b, CX + ex + 4, fig.brow_y))
    m.add("BrowL", "base", mirror(at(b, CX + ex + 4, fig.brow_y)))


def build(chara, costume, colour=1):
    c = importlib.import_module(f"chara{chara:02d}")
    fig = Figure(**c.FIGURE)
    m = Model(chara, costume)
    d = m.defs
    s = c.SKIN
    m.add("HairBack", "base", c.hair_back(d))
    if hasattr(c, "hair_tail"):
        m.add("HairTail", "base", c.hair_tail(d))
    clothes = c.COSTUMES[costume](fig, s, d, c.COLOURS[costume][colour])
    by_name = dict(clothes)
    for name in ("Legs", "Skirt"):
        if name in by_name:
            m.add(name, "clothes", by_name[name])
    m.add("Neck", "base", fig.neck(d, s["skin"], s["shade"], s["line"]))
    for name in ("Torso", "ArmLDown", "ArmRDown", "ArmRWaveUpper", "ArmRWaveFore", "ArmLChest"):
        m.add(name, "clothes", by_name[name])
    if hasattr(c, "hair_tail_front"):
        m.add("HairTailFront", "base", c.hair_tail_front(d))
    face_parts(m, c, fig)
    m.add("HairSideR", "base", c.hair_side(d))
    m.add("HairSideL", "base", mirror(c.hair_side(d)))
    m.add("HairFront", "base", c.hair_front(d))
    brows(m, c, fig)
    if hasattr(c, "glasses"):
        m.add("Glasses", "base", c.glasses(d))
    if hasattr(c, "earrings"):
        m.add("Earrings", "base", c.earrings(d))
    if hasattr(c, "ribbon"):
        m.add("HairRibbon", "base", c.ribbon(d))
    return m
