"""How a companion moves: its parameters, the groups that carry its parts, each part's
bindings, the ten motions and the expressions. The same rig serves all five; the figure
gives the joints."""

from kit import CX

PARAMETERS = [
    # id, min, max, default
    ("ParamAngleX", -30, 30, 0), ("ParamAngleY", -30, 30, 0), ("ParamAngleZ", -30, 30, 0),
    ("ParamBodyAngleX", -10, 10, 0), ("ParamBodyAngleY", -10, 10, 0), ("ParamBodyAngleZ", -10, 10, 0),
    ("ParamBreath", 0, 1, 0),
    ("ParamEyeLOpen", 0, 1.2, 1), ("ParamEyeROpen", 0, 1.2, 1),
    ("ParamEyeLSmile", 0, 1, 0), ("ParamEyeRSmile", 0, 1, 0),
    ("ParamEyeBallX", -1, 1, 0), ("ParamEyeBallY", -1, 1, 0),
    ("ParamBrowLY", -1, 1, 0), ("ParamBrowRY", -1, 1, 0),
    ("ParamBrowLAngle", -1, 1, 0), ("ParamBrowRAngle", -1, 1, 0),
    ("ParamMouthOpenY", 0, 1, 0), ("ParamMouthForm", -1, 1, 0),
    ("ParamMouthPout", 0, 1, 0), ("ParamMouthWavy", 0, 1, 0),
    ("ParamCheek", 0, 1, 0),
    ("ParamHairFront", -1, 1, 0), ("ParamHairSide", -1, 1, 0), ("ParamHairBack", -1, 1, 0),
    ("ParamArmLA", -1, 1, 0), ("ParamArmRA", -1, 1, 0),
    ("ParamArmLChest", 0, 1, 0), ("ParamArmRWave", 0, 1, 0), ("ParamHandRWave", -1, 1, 0),
]

# Draw order of the parts, back to front (a part not named here is an error).
ORDER = [
    "HairBack", "HairTail", "Legs", "Skirt", "Neck", "Torso", "AccNeckTowel", "AccNeckScarf",
    "ArmLDown", "ArmRDown", "ArmRWaveUpper", "ArmRWaveFore", "ArmLChest", "HairTailFront",
    "Face", "Cheek",
    "EyeWhiteL", "IrisL", "EyeHighlightL", "LashLowerL", "LashUpperL", "EyeClosedL", "EyeSmileL",
    "EyeWhiteR", "IrisR", "EyeHighlightR", "LashLowerR", "LashUpperR", "EyeClosedR", "EyeSmileR",
    "Nose", "MouthSmile", "MouthFlat", "MouthSad", "MouthPout", "MouthWavy", "MouthOpen",
    "AccFaceSticker", "HairSideL", "HairSideR", "HairFront", "BrowL", "BrowR",
    "Glasses", "AccFaceGlasses", "Earrings", "AccEarDrops", "HairRibbon", "AccHeadTowel",
]


def k(*pairs):
    return [list(p) for p in pairs]


def b(parameter, **props):
    out = {"parameter": parameter}
    out.update(props)
    return out


def groups(fig):
    head_pivot = [CX, fig.neck_top + 70]
    return [
        {"id": "Body", "pivot": [CX, 1760], "bind": [
            b("ParamBodyAngleZ", angle=k((-10, -4), (10, 4))),
            b("ParamBodyAngleX", x=k((-10, -16), (10, 16))),
            b("ParamBodyAngleY", y=k((-10, 24), (10, -24)))]},
        {"id": "Upper", "parent": "Body", "pivot": [CX, fig.waist_y + 20], "bind": [
            b("ParamBreath", scaleY=k((0, 1), (1, 1.012))),
            b("ParamBodyAngleX", angle=k((-10, -1.5), (10, 1.5)))]},
        {"id": "Head", "parent": "Upper", "pivot": head_pivot, "bind": [
            b("ParamAngleZ", angle=k((-30, -12), (30, 12))),
            b("ParamAngleX", x=k((-30, -10), (30, 10))),
            b("ParamAngleY", y=k((-30, 8), (30, -8))),
            b("ParamBreath", y=k((0, 0), (1, -3)))]},
        {"id": "Features", "parent": "Head", "pivot": [CX, fig.eye_y], "bind": [
            b("ParamAngleX", x=k((-30, -24), (30, 24))),
            b("ParamAngleY", y=k((-30, 14), (30, -14)))]},
        {"id": "Mouth", "parent": "Features", "pivot": [CX, fig.mouth_y], "bind": [
            b("ParamAngleX", x=k((-30, -5), (30, 5)))]},
    ] + [eye_group(fig, side) for side in "LR"]


def eye_group(fig, side):
    s = 1 if side == "R" else -1
    return {"id": f"Eye{side}", "parent": "Features", "pivot": [CX + s * fig.eye_dx, fig.eye_y + 22], "bind": [
        b(f"ParamEye{side}Open", scaleY=k((0, 0.12), (1, 1), (1.2, 1.08)), opacity=k((0, 0), (0.3, 1))),
        b(f"ParamEye{side}Smile", opacity=k((0, 1), (0.6, 0)))]}


def shoulder(fig, side):
    top, _, _ = fig.arm_down(side)
    return [round(top[0]), round(top[1])]


def part_rig(name, fig, rect):
    """Parent, pivot, bindings, grid and lattice of one part."""
    x, y, w, h = rect
    top_centre = [x + w / 2, y]
    centre = [x + w / 2, y + h / 2]
    r = {"parent": "Head", "pivot": centre, "bind": []}
    side = name[-1] if name[-1] in "LR" else None
    s = 1 if side == "R" else -1

    if name == "HairBack":
        # long hair hangs from the head but does not swing out with every tilt of it
        long_hair = h > 700
        counter = [b("ParamAngleZ", angle=k((-30, 9), (30, -9)))] if long_hair else []
        r.update(pivot=[CX, fig.neck_top + 70] if long_hair else top_centre, lattice=[3, 3], grid=[6, 8], bind=counter + [
            b("ParamAngleX", x=k((-30, 12), (30, -12))),
            b("ParamHairBack", warp=k((-1, sway(3, 3, 22)), (1, sway(3, 3, -22))))])
    elif name in ("HairTail", "HairTailFront"):
        r.update(pivot=top_centre, lattice=[3, 3], grid=[6, 8], bind=[
            b("ParamAngleX", x=k((-30, -16), (30, 16))),
            b("ParamAngleZ", angle=k((-30, 5), (30, -5))),
            b("ParamHairSide", warp=k((-1, sway(3, 3, 26)), (1, sway(3, 3, -26))))])
    elif name == "HairRibbon":
        r.update(bind=[b("ParamAngleX", x=k((-30, -16), (30, 16)))])
    elif name == "HairFront":
        r.update(pivot=top_centre, lattice=[3, 3], grid=[6, 6], bind=[
            b("ParamAngleX", x=k((-30, -30), (30, 30))),
            b("ParamAngleY", y=k((-30, 10), (30, -12))),
            b("ParamHairFront", warp=k((-1, sway(3, 3, 12)), (1, sway(3, 3, -12))))])
    elif name.startswith("HairSide"):
        r.update(pivot=top_centre, lattice=[2, 3], grid=[2, 6], bind=[
            b("ParamAngleX", x=k((-30, -22), (30, 22))),
            b("ParamHairSide", warp=k((-1, sway(2, 3, 16)), (1, sway(2, 3, -16))))])
    elif name == "Face":
        r.update(lattice=[3, 3], grid=[6, 6], bind=[
            b("ParamAngleX", warp=k((-30, turn(-1)), (30, turn(1)))),
            b("ParamAngleY", warp=k((-30, nod(-1)), (30, nod(1))))])
    elif name == "Cheek":
        r.update(bind=[b("ParamAngleX", x=k((-30, -16), (30, 16))),
                       b("ParamCheek", opacity=k((0, 0), (1, 1)))])
    elif name.startswith("EyeWhite") or name.startswith("Iris"):
        r.update(parent=f"Eye{side}")
        if name.startswith("Iris"):
            r["bind"] = [b("ParamEyeBallX", x=k((-1, -12), (1, 12))), b("ParamEyeBallY", y=k((-1, 8), (1, -8)))]
    elif name.startswith("EyeHighlight"):
        r.update(parent=f"Iris{side}")
    elif name.startswith("LashUpper"):
        eye_y = fig.eye_y
        r.update(parent="Features", pivot=[centre[0], eye_y + 20], bind=[
            b(f"ParamEye{side}Open", y=k((0, 26), (1, 0), (1.2, -6)), scaleY=k((0, 0.5), (1, 1)),
              opacity=k((0, 0), (0.3, 1))),
            b(f"ParamEye{side}Smile", opacity=k((0, 1), (0.6, 0)))])
    elif name.startswith("LashLower"):
        r.update(parent="Features", bind=[b(f"ParamEye{side}Open", opacity=k((0, 0), (0.3, 1))),
                                          b(f"ParamEye{side}Smile", opacity=k((0, 1), (0.6, 0)))])
    elif name.startswith("EyeClosed"):
        r.update(parent="Features", bind=[b(f"ParamEye{side}Open", opacity=k((0, 1), (0.3, 0))),
                                          b(f"ParamEye{side}Smile", opacity=k((0, 1), (0.6, 0)))])
    elif name.startswith("EyeSmile"):
        r.update(parent="Features", bind=[b(f"ParamEye{side}Smile", opacity=k((0, 0), (0.6, 1)))])
    elif name.startswith("Brow"):
        sign = -1 if side == "R" else 1
        r.update(parent="Features", bind=[
            b(f"ParamBrow{side}Y", y=k((-1, 16), (1, -16))),
            b(f"ParamBrow{side}Angle", angle=k((-1, -14 * sign), (1, 14 * sign)))])
    elif name == "Nose":
        r.update(parent="Features", bind=[b("ParamAngleX", x=k((-30, -8), (30, 8)))])
    elif name.startswith("Mouth"):
        closed = b("ParamMouthOpenY", opacity=k((0, 1), (0.12, 0)))
        plain = [b("ParamMouthPout", opacity=k((0, 1), (0.5, 0))), b("ParamMouthWavy", opacity=k((0, 1), (0.5, 0)))]
        r.update(parent="Mouth")
        if name == "MouthOpen":
            r.update(pivot=top_centre, lattice=[3, 2], grid=[6, 4], bind=[
                b("ParamMouthOpenY", scaleY=k((0, 0.12), (1, 1)), opacity=k((0, 0), (0.1, 1))),
                b("ParamMouthForm", scaleX=k((-1, 0.82), (0, 1), (1, 1.08)),
                  warp=k((-1, {"0": [0, 10], "2": [0, 10]}), (0, {}), (1, {"0": [0, -8], "2": [0, -8]})))])
        elif name == "MouthSmile":
            r["bind"] = [closed, b("ParamMouthForm", opacity=k((-0.25, 0), (0, 1)))] + plain
        elif name == "MouthFlat":
            r["bind"] = [closed, b("ParamMouthForm", opacity=k((-0.85, 0), (-0.6, 1), (-0.25, 1), (0, 0)))] + plain
        elif name == "MouthSad":
            r["bind"] = [closed, b("ParamMouthForm", opacity=k((-0.85, 1), (-0.6, 0)))] + plain
        elif name == "MouthPout":
            r["bind"] = [closed, b("ParamMouthPout", opacity=k((0, 0), (0.5, 1)))]
        elif name == "MouthWavy":
            r["bind"] = [closed, b("ParamMouthWavy", opacity=k((0, 0), (0.5, 1))),
                         b("ParamMouthPout", opacity=k((0, 1), (0.5, 0)))]
    elif name in ("Legs", "Skirt"):
        r.update(parent="Body", pivot=top_centre, bind=[])
        if name == "Skirt":
            r.update(lattice=[3, 3], grid=[6, 6], bind=[
                b("ParamBodyAngleZ", warp=k((-10, sway(3, 3, -14)), (10, sway(3, 3, 14))))])
    elif name in ("Neck", "Torso"):
        r.update(parent="Upper", bind=[])
        if name == "Torso":
            r.update(grid=[6, 6])
    elif name == "ArmLDown":
        r.update(parent="Upper", pivot=shoulder(fig, -1), grid=[4, 8], bind=[
            b("ParamArmLA", angle=k((-1, -5), (1, 5))),
            b("ParamArmLChest", visible=k((0, 1), (0.5, 0)), angle=k((0, 0), (0.5, -22)))])
    elif name == "ArmLChest":
        r.update(parent="Upper", pivot=shoulder(fig, -1), grid=[4, 8], bind=[
            b("ParamArmLChest", visible=k((0, 0), (0.5, 1)), angle=k((0.5, 18), (1, 0)))])
    elif name == "ArmRDown":
        r.update(parent="Upper", pivot=shoulder(fig, 1), grid=[4, 8], bind=[
            b("ParamArmRA", angle=k((-1, -5), (1, 5))),
            b("ParamArmRWave", visible=k((0, 1), (0.5, 0)), angle=k((0, 0), (0.5, -34)))])
    elif name == "ArmRWaveUpper":
        r.update(parent="Upper", pivot=shoulder(fig, 1), grid=[4, 4], bind=[
            b("ParamArmRWave", visible=k((0, 0), (0.5, 1)), angle=k((0.5, 24), (1, 0)))])
    elif name == "ArmRWaveFore":
        top, elbow, wrist = fig.arm_wave()
        r.update(parent="ArmRWaveUpper", pivot=[round(elbow[0]), round(elbow[1])], grid=[4, 6], bind=[
            b("ParamHandRWave", angle=k((-1, -16), (1, 16)))])
    elif name == "Glasses":
        r.update(parent="Features", bind=[b("ParamMegane1", visible=k((0, 1), (0.5, 0))),
                                          b("ParamAngleX", x=k((-30, -6), (30, 6)))])
    elif name == "Earrings":
        r.update(bind=[b("ParamEarring", visible=k((0, 1), (0.5, 0))), b("ParamAngleX", x=k((-30, -14), (30, 14)))])
    else:
        raise ValueError(f"no rig for {name}")
    return r


def accessory_rig(slot, parameter, rect):
    x, y, w, h = rect
    centre = [x + w / 2, y + h / 2]
    show = b(parameter, visible=k((0, 1), (0.5, 0)))
    if slot == 2:
        return {"parent": "Head", "pivot": centre, "bind": [show, b("ParamAngleX", x=k((-30, -28), (30, 28))),
                                                             b("ParamAngleY", y=k((-30, 8), (30, -10)))]}
    if slot == 3:
        return {"parent": "Features", "pivot": centre, "bind": [show, b("ParamAngleX", x=k((-30, -6), (30, 6)))]}
    if slot == 4:
        return {"parent": "Features", "pivot": centre, "bind": [show]}
    if slot == 5:
        return {"parent": "Head", "pivot": centre, "bind": [show, b("ParamAngleX", x=k((-30, -14), (30, 14)))]}
    return {"parent": "Upper", "pivot": centre, "bind": [show]}


def sway(cols, rows, dx):
    """Lattice offsets that swing the lower rows sideways (the top row stays)."""
    out = {}
    for row in range(1, rows):
        f = row / (rows - 1)
        for col in range(cols):
            out[str(row * cols + col)] = [round(dx * f * f, 1), 0]
    return out


def turn(direction):
    """The face's lattice when the head turns to one side: the near cheek swells, the far
    side narrows."""
    rows = [[6, 12, 2], [8, 14, 3], [6, 12, 2]]
    out = {}
    for r, row in enumerate(rows):
        cols = row if direction > 0 else [-v for v in reversed(row)]
        for c, v in enumerate(cols):
            out[str(r * 3 + c)] = [v, 0]
    return out


def nod(direction):
    d = direction
    return {str(i): [0, v * d] for i, v in enumerate([-2, -3, -2, -6, -8, -6, -3, -4, -3])}
