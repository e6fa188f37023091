#!/usr/bin/env python3
"""Writes the sleep music (MERLO_M12) as a 16-bit stereo WAV: slow, soft pads of four chords
in F under a few quiet bell notes, 32 s, looping without a seam. Every pad partial completes
a whole number of cycles in the loop (its frequency is a multiple of 1/32 Hz) and every
envelope and bell note is laid on the loop's circle, so the last sample leads into the
first as any two neighbours do. Prints the loop-point check.

    tools/sleep_music.py OUT.wav
"""
import math
import struct
import sys
import wave

RATE = 22050
SECONDS = 32
N = RATE * SECONDS
CHORD_SECONDS = 8


def hz(note):
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semis = names[note[0]] + (1 if "#" in note else -1 if "b" in note[1:-1] else 0)
    octave = int(note[-1])
    f = 440 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12)
    return round(f * SECONDS) / SECONDS  # whole cycles in the loop


# Fmaj7, Dm9, Bbmaj7, Csus2: each held 8 s, fading across its neighbours.
CHORDS = [["F2", "C3", "A3", "E4"], ["D2", "A2", "F3", "E4"], ["Bb1", "F2", "D3", "A3"], ["C2", "G2", "D3", "E4"]]
# Bell notes (start second, note), soft and far apart.
BELLS = [(1.5, "A4"), (5.0, "C5"), (9.5, "F4"), (13.0, "A4"), (17.5, "F4"), (21.0, "D5"), (25.5, "E4"), (29.0, "G4")]
DETUNE = 5 / SECONDS  # Hz between the two sides' copies of a partial


def envelope(t, start, length, fade):
    """A raised-cosine swell over [start - fade, start + length + fade] on the loop's circle."""
    d = (t - start) % SECONDS
    if d > SECONDS - fade:
        d -= SECONDS
    if d < -fade or d > length + fade:
        return 0.0
    if d < fade:
        return 0.5 - 0.5 * math.cos(math.pi * (d + fade) / (2 * fade))
    if d > length - fade:
        return 0.5 + 0.5 * math.cos(math.pi * (d - (length - fade)) / (2 * fade))
    return 1.0


def main(out):
    two_pi = 2 * math.pi
    left = [0.0] * N
    right = [0.0] * N
    fade = 3.0
    for i, chord in enumerate(CHORDS):
        start = i * CHORD_SECONDS
        env = [envelope(n / RATE, start, CHORD_SECONDS, fade) for n in range(N)]
        for k, note in enumerate(chord):
            f = hz(note)
            pan = 0.35 + 0.3 * k / (len(chord) - 1)
            for partial, gain in ((1, 1.0), (2, 0.22), (3, 0.06)):
                fl, fr = f * partial - DETUNE, f * partial + DETUNE
                a = gain / len(chord)
                for n in range(N):
                    e = env[n]
                    if e == 0.0:
                        continue
                    t = n / RATE
                    left[n] += a * e * (1 - pan) * math.sin(two_pi * fl * t)
                    right[n] += a * e * pan * math.sin(two_pi * fr * t)
    for start, note in BELLS:
        f = hz(note)
        length = 6.0
        first = int(start * RATE)
        pan = 0.5 + 0.25 * math.sin(start)
        for m in range(int(length * RATE)):
            t = m / RATE
            e = min(1.0, t / 0.04) * math.exp(-t / 1.6)
            s = 0.16 * e * (math.sin(two_pi * f * t) + 0.12 * math.sin(two_pi * 2 * f * t))
            n = (first + m) % N
            left[n] += s * (1 - pan)
            right[n] += s * pan
    peak = max(max(abs(x) for x in left), max(abs(x) for x in right))
    scale = 10 ** (-4 / 20) / peak
    frames = bytearray()
    for a, b in zip(left, right):
        frames += struct.pack("<hh", int(round(a * scale * 32767)), int(round(b * scale * 32767)))
    with wave.open(out, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    # The step across the loop point against the largest step inside the loop.
    step = max(abs(left[0] - left[-1]), abs(right[0] - right[-1])) * scale
    inner = max(max(abs(left[n] - left[n - 1]) for n in range(1, N)), max(abs(right[n] - right[n - 1]) for n in range(1, N))) * scale
    print(f"sleep music: {SECONDS} s, loop step {step:.5f} (largest inner step {inner:.5f})")


if __name__ == "__main__":
    main(sys.argv[1])
