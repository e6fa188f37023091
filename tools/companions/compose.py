#!/usr/bin/env python3
"""Puts a model back together from its description and pictures, with its parameters at
their defaults or as given: offsets, rotations, scales, opacity and visibility are applied
(warps are not), to check the atlases and the rig while drawing.
   python3 tools/companions/compose.py MODEL OUT.png [Param=value ...] [--texture OLD=NEW]"""

import io
import json
import os
import subprocess
import sys

from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MODELS = os.path.join(ROOT, "content", "models")


def picture(folder, name, cache={}):
    if name not in cache:
        for base in (folder, os.path.join(MODELS, "textures")):
            path = os.path.join(base, name + ".svg")
            if os.path.exists(path):
                png = subprocess.run(["rsvg-convert", path], capture_output=True, check=True).stdout
                cache[name] = Image.open(io.BytesIO(png)).convert("RGBA")
                break
        else:
            raise FileNotFoundError(name)
    return cache[name]


def value_at(keys, v, step=False):
    if v <= keys[0][0]:
        return keys[0][1]
    if v >= keys[-1][0]:
        return keys[-1][1]
    for (a, x), (b, y) in zip(keys, keys[1:]):
        if a <= v <= b:
            if step:
                return x
            return x + (y - x) * (v - a) / (b - a)
    return keys[-1][1]


def compose(model, values=None, swaps=None):
    folder = os.path.join(MODELS, model)
    desc = json.load(open(os.path.join(folder, "model.json")))
    params = {p["id"]: p["default"] for p in desc["parameters"]}
    params.update(values or {})
    nodes = {n["id"]: n for n in desc["groups"] + desc["drawables"]}

    def alpha(node):
        a, shown = node.get("opacity", 1), True
        for bnd in node.get("bind", []):
            v = params[bnd["parameter"]]
            if "opacity" in bnd:
                a *= value_at(bnd["opacity"], v)
            if "visible" in bnd and value_at(bnd["visible"], v, step=True) < 0.5:
                shown = False
        parent = node.get("parent")
        if parent:
            pa, ps = alpha(nodes[parent])
            a, shown = a * pa, shown and ps
        return a, shown

    import math

    def matrix(node):
        """Canvas to canvas: the node's scale and rotation about its pivot and its offset,
        then its parent's (warps are left out)."""
        dx = dy = ang = 0.0
        sx = sy = 1.0
        for bnd in node.get("bind", []):
            v = params[bnd["parameter"]]
            dx += value_at(bnd["x"], v) if "x" in bnd else 0
            dy += value_at(bnd["y"], v) if "y" in bnd else 0
            ang += value_at(bnd["angle"], v) if "angle" in bnd else 0
            for key in ("scale", "scaleX"):
                sx *= value_at(bnd[key], v) if key in bnd else 1
            for key in ("scale", "scaleY"):
                sy *= value_at(bnd[key], v) if key in bnd else 1
        px, py = node.get("pivot", [0, 0])
        c, s_ = math.cos(math.radians(ang)), math.sin(math.radians(ang))
        # p' = pivot + R * S * (p - pivot) + offset
        m = [[c * sx, -s_ * sy, 0], [s_ * sx, c * sy, 0]]
        m[0][2] = px + dx - (m[0][0] * px + m[0][1] * py)
        m[1][2] = py + dy - (m[1][0] * px + m[1][1] * py)
        parent = node.get("parent")
        if parent:
            q = matrix(nodes[parent])
            m = [[q[0][0] * m[0][0] + q[0][1] * m[1][0], q[0][0] * m[0][1] + q[0][1] * m[1][1],
                  q[0][0] * m[0][2] + q[0][1] * m[1][2] + q[0][2]],
                 [q[1][0] * m[0][0] + q[1][1] * m[1][0], q[1][0] * m[0][1] + q[1][1] * m[1][1],
                  q[1][0] * m[0][2] + q[1][1] * m[1][2] + q[1][2]]]
        return m

    out = Image.new("RGBA", (desc["canvas"]["width"], desc["canvas"]["height"]), (0, 0, 0, 0))
    for d in sorted(desc["drawables"], key=lambda d: d.get("order", 0)):
        if "texture" not in d:
            continue
        a, shown = alpha(d)
        if not shown or a <= 0:
            continue
        tex = (swaps or {}).get(d["texture"], d["texture"])
        u, v, w, h = d["uv"]
        x, y, rw, rh = d["rect"]
        part = picture(folder, tex).crop((u, v, u + w, v + h)).resize((rw, rh))
        if a < 1:
            part.putalpha(part.getchannel("A").point(lambda p: int(p * a)))
        m = matrix(d)
        # from the part's own pixels to the canvas, then inverted for Pillow
        a, b_, c = m[0][0], m[0][1], m[0][0] * x + m[0][1] * y + m[0][2]
        d_, e, f = m[1][0], m[1][1], m[1][0] * x + m[1][1] * y + m[1][2]
        det = a * e - b_ * d_
        inv = (e / det, -b_ / det, (b_ * f - e * c) / det, -d_ / det, a / det, (d_ * c - a * f) / det)
        layer = part.transform(out.size, Image.AFFINE, inv, resample=Image.BILINEAR)
        out.alpha_composite(layer)
    return out


def main():
    model, out = sys.argv[1], sys.argv[2]
    values, swaps = {}, {}
    for arg in sys.argv[3:]:
        if arg.startswith("--texture="):
            old, new = arg[len("--texture="):].split("=")
            swaps[old] = new
        else:
            k, v = arg.split("=")
            values[k] = float(v)
    compose(model, values, swaps).save(out)


if __name__ == "__main__":
    main()
