"""Draws one companion's parts in place into one SVG, to look at while drawing.
   python3 tools/companions/preview.py CHARA COSTUME OUT.png [all]"""

import subprocess
import sys

import companions

REST_HIDDEN = {"EyeClosedL", "EyeClosedR", "EyeSmileL", "EyeSmileR", "MouthFlat", "MouthSad", "MouthPout",
               "MouthWavy", "MouthOpen", "ArmRWaveUpper", "ArmRWaveFore", "ArmLChest"}


def main():
    chara, costume, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    model = companions.build(int(chara), costume)
    everything = len(sys.argv) > 4
    only = None if everything else {p.name for p in model.parts if p.name not in REST_HIDDEN}
    svg = model.composed_svg(only)
    path = out.replace(".png", ".svg")
    with open(path, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", "1024", "-o", out, path], check=True)


if __name__ == "__main__":
    main()
