#!/usr/bin/env python3
"""Makes the five companions' models in content/models from the drawings in this folder:
for every character its face-and-hair atlas and its accessory atlases (with their colour
variants) in content/models/textures, and for every costume a folder named after the model
with its description (model.json) and its clothes atlas in each colour.

The parts are drawn in place on the canvas; this script measures each part (rsvg-convert
and Pillow), packs the parts of a texture into an atlas, and writes the atlas as an SVG
that the build rasterises. Run by hand after changing a drawing; its output is committed.
   python3 tools/companions/make_companions.py [--preview DIR]"""

import argparse
import hashlib
import importlib
import io
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

import accessories
import companions
import kit
import motions
import rig
from body import Figure

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "models")
CACHE = os.path.join(os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "nk-companions")
PAD = 4      # transparent pixels around each part in an atlas
MARGIN = 2   # pixels added around the ink of a part


def svg_doc(width, height, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{defs}{body}</svg>\n')


def ink_box(svg):
    """The bounding box of what an SVG of the whole canvas draws, as (x, y, w, h)."""
    key = hashlib.sha256(svg.encode()).hexdigest()
    path = os.path.join(CACHE, key + ".box")
    if os.path.exists(path):
        with open(path) as f:
            return tuple(json.load(f))
    png = subprocess.run(["rsvg-convert", "--format=png"], input=svg.encode(), capture_output=True, check=True).stdout
    alpha = Image.open(io.BytesIO(png)).getchannel("A")
    box = alpha.point(lambda a: 255 if a > 2 else 0).getbbox()
    if box is None:
        raise ValueError("a part draws nothing")
    x0, y0, x1, y1 = box
    x0, y0 = max(x0 - MARGIN, 0), max(y0 - MARGIN, 0)
    x1, y1 = min(x1 + MARGIN, kit.CANVAS), min(y1 + MARGIN, kit.CANVAS)
    result = (x0, y0, x1 - x0, y1 - y0)
    os.makedirs(CACHE, exist_ok=True)
    with open(path, "w") as f:
        json.dump(result, f)
    return result


def measure(defs, parts):
    """{name: box} for (name, markup) parts, each measured alone."""
    with ThreadPoolExecutor(max_workers=6) as pool:
        boxes = pool.map(lambda p: ink_box(svg_doc(kit.CANVAS, kit.CANVAS, defs, p[1])), parts)
        return {name: box for (name, _), box in zip(parts, boxes)}


def pack(boxes, width=2048):
    """Shelf packing: {name: (u, v)} and the atlas size."""
    order = sorted(boxes, key=lambda n: (-boxes[n][3], n))
    places, x, y, shelf = {}, PAD, PAD, 0
    for name in order:
        w, h = boxes[name][2], boxes[name][3]
        if x + w + PAD > width:
            x, y, shelf = PAD, y + shelf + PAD, 0
        places[name] = (x, y)
        x += w + PAD
        shelf = max(shelf, h)
    height = y + shelf + PAD
    return places, width, (height + 15) // 16 * 16


def atlas_svg(defs, parts, boxes, places, size):
    body = ""
    for name, markup in parts:
        bx, by, bw, bh = boxes[name]
        u, v = places[name]
        # clipped to its box: ink beyond the canvas's edge must not reach the next part
        body += (f'<clipPath id="box{name}"><rect x="{u}" y="{v}" width="{bw}" height="{bh}"/></clipPath>'
                 f'<g id="{name}" clip-path="url(#box{name})"><g transform="translate({u - bx} {v - by})">{markup}</g></g>')
    return svg_doc(size[0], size[1], defs, body)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class Atlas:
    def __init__(self, name, defs, parts):
        self.name = name
        self.parts = parts
        self.boxes = measure(defs, parts)
        self.places, w, h = pack(self.boxes)
        self.size = (w, h)

    def svg(self, defs, parts=None):
        return atlas_svg(defs, parts or self.parts, self.boxes, self.places, self.size)

    def drawable(self, name):
        x, y, w, h = self.boxes[name]
        u, v = self.places[name]
        return {"texture": self.name, "uv": [u, v, w, h], "rect": [x, y, w, h]}


def accessory_atlases(chara, fig):
    """Every accessory of one character: {(slot, category, look): Atlas}, and writes their
    pictures with their colour variants."""
    out = {}
    for (slot, cat), (part, draw, has_six) in accessories.ACCESSORIES.items():
        colours = accessories.COLOURS[(slot, cat)]
        looks = ["01"] + (["06"] if has_six else [])
        for look in looks:
            defs = kit.Defs()
            first = 6 if look == "06" else 1
            name = f"{chara:02d}_acc_tex_{slot}{cat:02d}{look}"
            atlas = Atlas(name, defs.markup(), [(part, draw(fig, colours[first], look))])
            out[(slot, cat, look)] = atlas
            variants = [first] if look == "06" else [c for c in colours if c != 6]
            for colour in variants:
                picture = f"{chara:02d}_acc_tex_{slot}{cat:02d}{colour:02d}"
                write(os.path.join(OUT, "textures", picture + ".svg"),
                      atlas.svg(defs.markup(), [(part, draw(fig, colours[colour], look))]))
    return out


def model_json(chara, costume, fig, c, base, clothes, accs):
    name = f"0{chara}01{costume:02d}01"
    anim = f"chara{chara:02d}_"
    params = [{"id": p, "min": lo, "max": hi, "default": d} for p, lo, hi, d in rig.PARAMETERS]
    for (slot, cat, look) in sorted(accs):
        params.append({"id": f"Param000{slot}{cat:02d}{look}", "min": 0, "max": 1, "default": 1})
    if chara == 3:
        params.append({"id": "ParamMegane1", "min": 0, "max": 1, "default": 0})
    if chara == 5:
        params.append({"id": "ParamEarring", "min": 0, "max": 1, "default": 0})

    drawables = []

    def add(part, atlas, extra=None):
        d = {"id": part}
        d.update(atlas.drawable(part))
        r = rig.part_rig(part, fig, d["rect"]) if extra is None else extra
        d.update(r)
        d["order"] = (rig.ORDER.index(part) + 1) * 10
        drawables.append(d)
        return d

    for part, _ in base.parts:
        add(part, base)
    for part, _ in clothes.parts:
        add(part, clothes)["components"] = {"TextureSetting": {"checkID": True, "loadEndCheck": True}}
    for (slot, cat, look), atlas in sorted(accs.items()):
        part = atlas.parts[0][0]
        d = {"id": f"{part}{look}"}
        d.update(atlas.drawable(part))
        d.update(rig.accessory_rig(slot, f"Param000{slot}{cat:02d}{look}", d["rect"]))
        d["order"] = (rig.ORDER.index(part) + 1) * 10 + (1 if look == "06" else 0)
        d["components"] = {"AccessoryTextureChange": {}}
        drawables.append(d)

    def union(*names):
        boxes = [next(d["rect"] for d in drawables if d["id"] == n) for n in names]
        x0 = min(b[0] for b in boxes)
        y0 = min(b[1] for b in boxes)
        x1 = max(b[0] + b[2] for b in boxes)
        y1 = max(b[1] + b[3] for b in boxes)
        return [x0, y0, x1 - x0, y1 - y0]

    head = union("Face", "HairFront")
    drawables.append({"id": "HitHead", "rect": [head[0] + 20, head[1] + 10, head[2] - 40, head[3] - 20],
                      "parent": "Head", "tag": "Head", "hit": True, "order": 1000})
    torso = union("Torso")
    drawables.append({"id": "HitBody", "rect": [torso[0] + 10, torso[1], torso[2] - 20, min(torso[3], 2048 - torso[1] - 1)],
                      "parent": "Upper", "tag": "Body", "hit": True, "order": 990})

    motion_list = []
    for n, make in enumerate(motions.MOTIONS, start=1):
        m = make()
        state = {"name": f"{anim}{n:03d}", "length": m["length"], "loop": m.get("loop", False),
                 "speedParameter": "Speed", "fadeIn": 0.25 if n > 1 else 0.4}
        if n > 1:
            state["events"] = [{"time": motions.LOOP_START, "name": "LoopStart"},
                               {"time": motions.LOOP_END, "name": "LoopEnd"},
                               {"time": motions.MOTION_END, "name": "MotionEnd"}]
        state["curves"] = [{"parameter": p, "interpolation": "smooth", "keys": [list(k) for k in keys]}
                           for p, keys in m["curves"].items()]
        motion_list.append(state)

    animator = {"default": f"{anim}001",
                "parameters": [{"name": f"AnimTrigger_{n}", "type": "trigger"} for n in range(1, 11)]
                + [{"name": "Speed", "type": "float", "default": 1}],
                "transitions": [{"from": "*", "to": f"{anim}{n:03d}",
                                 "conditions": [{"parameter": f"AnimTrigger_{n}", "mode": "if"}]}
                                for n in range(1, 11)]}
    table = [{"name": f"motion{n + 1}" if n < 10 else "hold", "time": t} for n, t in enumerate(motions.end_times())]
    textures = [base.name, clothes.name] + [a.name for _, a in sorted(accs.items())]
    return name, {
        "format": 1,
        "canvas": {"width": kit.CANVAS, "height": kit.CANVAS, "origin": [1024, 1024], "pixelsPerUnit": 1024},
        "textures": textures,
        "parameters": params,
        "groups": rig.groups(fig),
        "drawables": drawables,
        "motions": motion_list,
        "animator": animator,
        "expressions": motions.EXPRESSIONS,
        "mouth": {"parameter": "ParamMouthOpenY", "gain": 8, "smoothing": 0.4, "blend": "max"},
        "blink": {"parameters": ["ParamEyeLOpen", "ParamEyeROpen"], "interval": 4.0, "closing": 0.08,
                  "closed": 0.05, "opening": 0.12},
        "breath": [
            {"parameter": "ParamBreath", "period": 3.6, "amplitude": 0.5, "center": 0.5, "blend": "overwrite"},
            {"parameter": "ParamHairSide", "period": 4.4, "amplitude": 0.22, "center": 0, "blend": "add"},
            {"parameter": "ParamHairBack", "period": 5.2, "amplitude": 0.18, "center": 0, "blend": "add"},
            {"parameter": "ParamArmLA", "period": 3.6, "amplitude": 0.12, "center": 0, "blend": "add"},
            {"parameter": "ParamArmRA", "period": 3.6, "amplitude": 0.12, "center": 0, "blend": "add"},
        ],
        "components": {
            "MotionManager": {"defaultAnimName": anim, "animationData": table},
            "SetModelParameter": {"cheekID": "ParamCheek"},
        },
    }


def make_character(chara, preview=None):
    c = importlib.import_module(f"chara{chara:02d}")
    fig = Figure(**c.FIGURE)
    accs = accessory_atlases(chara, fig)
    base_atlas = None
    for costume, colours in c.COLOURS.items():
        model = companions.build(chara, costume)
        defs = model.defs.markup()
        base_parts = [(p.name, p.markup) for p in model.parts if p.group == "base"]
        clothes_parts = [(p.name, p.markup) for p in model.parts if p.group == "clothes"]
        if base_atlas is None:
            base_atlas = Atlas(f"{chara:02d}_base", defs, base_parts)
            write(os.path.join(OUT, "textures", base_atlas.name + ".svg"), base_atlas.svg(defs))
        name = f"0{chara}01{costume:02d}01"
        clothes = Atlas(f"{name}_01", defs, clothes_parts)
        folder = os.path.join(OUT, name)
        if os.path.isdir(folder):
            shutil.rmtree(folder)
        for colour in colours:
            variant = companions.build(chara, costume, colour)
            parts = [(p.name, p.markup) for p in variant.parts if p.group == "clothes"]
            write(os.path.join(folder, f"{name}_{colour:02d}.svg"), clothes.svg(variant.defs.markup(), parts))
        name, desc = model_json(chara, costume, fig, c, base_atlas, clothes, accs)
        write(os.path.join(folder, "model.json"), json.dumps(desc, ensure_ascii=False, indent=1) + "\n")
        print(f"{name}: {len(desc['drawables'])} drawables, textures {', '.join(desc['textures'][:2])} ...")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("characters", nargs="*", type=int, default=[1, 2, 3, 4, 5])
    args = ap.parse_args()
    for chara in args.characters:
        make_character(chara)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    main()
