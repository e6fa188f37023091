#!/usr/bin/env python3
"""Writes the story player's own pictures into content/pictures/Sprite/Adv: the choice
buttons, the caption ribbon, the banner card, the full-voice mark, the backlog's voice
button, the auto and fast-forward marks and the blur frame. Run by hand after a change;
its output is committed.
   python3 tools/story_pictures/make_story_sprites.py"""

import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "pictures", "Sprite", "Adv")


def svg(w, h, comment, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} Written by tools/story_pictures/make_story_sprites.py. -->\n'
            f'  <defs>{defs}</defs>\n{body}\n</svg>\n')


def choice(on):
    top, bottom, rim = ("#fff3e6", "#ffd9bd", "#f19a6b") if on else ("#fffdf8", "#fff1e2", "#f3b48a")
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = (f'<rect x="6" y="14" width="244" height="108" rx="54" fill="#6b3f22" fill-opacity="0.18"/>'
            f'<rect x="6" y="6" width="244" height="108" rx="54" fill="{rim}"/>'
            f'<rect x="13" y="13" width="230" height="94" rx="47" fill="url(#g)"/>'
            f'<rect x="22" y="22" width="212" height="76" rx="38" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.8"/>'
            f'<path d="M40 60 l10 -10 l10 10 l-10 10 z" fill="{rim}"/><path d="M196 60 l10 -10 l10 10 l-10 10 z" fill="{rim}"/>')
    return svg(256, 128, "A choice of the story: a soft pill " + ("chosen, warmer" if on else "waiting") +
               ". Sliced: 56 pixels on every side stay.", body, defs)


def caption():
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#3b3a6b" stop-opacity="0"/>'
            '<stop offset="0.18" stop-color="#3b3a6b" stop-opacity="0.82"/><stop offset="0.82" stop-color="#3b3a6b" stop-opacity="0.82"/>'
            '<stop offset="1" stop-color="#3b3a6b" stop-opacity="0"/></linearGradient>')
    body = ('<rect x="0" y="10" width="480" height="80" fill="url(#g)"/>'
            '<rect x="40" y="14" width="400" height="2" fill="#ffe7b8" fill-opacity="0.8"/>'
            '<rect x="40" y="84" width="400" height="2" fill="#ffe7b8" fill-opacity="0.8"/>')
    return svg(480, 100, "The caption: a band of evening blue that fades at both ends, with two gold lines.", body, defs)


def banner():
    body = ('<rect x="8" y="14" width="464" height="172" rx="40" fill="#6b3f22" fill-opacity="0.2"/>'
            '<rect x="8" y="8" width="464" height="172" rx="40" fill="#f3b48a"/>'
            '<rect x="16" y="16" width="448" height="156" rx="33" fill="#fffaf2"/>'
            '<rect x="28" y="28" width="424" height="132" rx="24" fill="none" stroke="#f8d9c0" stroke-width="4" stroke-dasharray="2 10" stroke-linecap="round"/>'
            '<g fill="#f6b6b0"><circle cx="60" cy="94" r="8"/><circle cx="420" cy="94" r="8"/></g>')
    return svg(480, 192, "A banner card of the story (title, to be continued, the end). Sliced: 120 x 60 stay.", body)


def full_voice():
    body = ('<circle cx="48" cy="48" r="44" fill="#f19a6b"/><circle cx="48" cy="48" r="38" fill="#fffaf2"/>'
            '<path d="M26 40 h10 l14 -12 v40 l-14 -12 h-10 z" fill="#f19a6b"/>'
            '<path d="M58 36 q8 12 0 24 M64 30 q14 18 0 36" fill="none" stroke="#f19a6b" stroke-width="5" stroke-linecap="round"/>')
    return svg(96, 96, "The full-voice mark: a speaker in a peach ring.", body)


def log_voice():
    body = ('<circle cx="48" cy="50" r="44" fill="#6b3f22" fill-opacity="0.16"/><circle cx="48" cy="46" r="44" fill="#5fb3d9"/>'
            '<circle cx="48" cy="46" r="37" fill="#ffffff"/>'
            '<path d="M26 38 h10 l14 -12 v40 l-14 -12 h-10 z" fill="#5fb3d9"/>'
            '<path d="M58 34 q8 12 0 24 M64 28 q14 18 0 36" fill="none" stroke="#5fb3d9" stroke-width="5" stroke-linecap="round"/>')
    return svg(96, 96, "The backlog's voice button: tap to hear the line again.", body)


def mode_mark(label_path, colour, comment):
    body = (f'<rect x="4" y="4" width="112" height="64" rx="32" fill="{colour}"/>'
            f'<rect x="10" y="10" width="100" height="52" rx="26" fill="#ffffff" fill-opacity="0.25"/>{label_path}')
    return svg(120, 72, comment, body)


def blur_frame():
    defs = ('<radialGradient id="v" cx="0.5" cy="0.5" r="0.75"><stop offset="0.55" stop-color="#ffffff" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#fff4ea" stop-opacity="0.95"/></radialGradient>')
    body = '<rect width="540" height="960" fill="url(#v)"/>'
    return svg(540, 960, "The blur frame: a soft bright veil at the edges, for a memory or a dream.", body, defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    play = '<path d="M30 22 l22 14 l-22 14 z" fill="#ffffff"/><text x="84" y="48" font-family="Noto Sans CJK JP" font-size="26" font-weight="bold" text-anchor="middle" fill="#ffffff">AUTO</text>'
    fast = '<path d="M22 22 l18 14 l-18 14 z M42 22 l18 14 l-18 14 z" fill="#ffffff"/><text x="88" y="48" font-family="Noto Sans CJK JP" font-size="26" font-weight="bold" text-anchor="middle" fill="#ffffff">x2</text>'
    pictures = {
        "select_off.svg": choice(False),
        "select_on.svg": choice(True),
        "caption.svg": caption(),
        "banner.svg": banner(),
        "full_voice.svg": full_voice(),
        "log_voice.svg": log_voice(),
        "auto_mark.svg": mode_mark(play, "#5fb3d9", "The auto-reading mark."),
        "fast_mark.svg": mode_mark(fast, "#f19a6b", "The fast-forward mark."),
        "blur_frame.svg": blur_frame(),
    }
    for name, text in pictures.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
