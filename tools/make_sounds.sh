#!/usr/bin/env bash
# Makes the app's sample sounds in content/resources/Sound: music loops, effects and the
# companions' sleeping breath from generated tones and noise (sox). All of it is our own. The
# results are committed, so the build never needs these tools; run this again after changing
# it. The spoken lines come from tools/make_voices.sh.
#   tools/make_sounds.sh [output folder]   (default: content/resources/Sound)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/content/resources/Sound}"
for tool in sox; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/Bgm" "$out/Se" "$out/Voice"

rate=22050
# -R: the same noise and dither on every run.
sx() { sox -R -V1 "$@"; }

# A melody: notes of equal length, as "type:note" words ("pluck:C4", "rest").
melody() {
  local file="$1" len="$2"; shift 2
  local parts=() i=0
  for n in "$@"; do
    local part="$work/m$i.wav"
    if [ "$n" = rest ]; then
      sx -n -r $rate -c 1 "$part" trim 0 "$len"
    else
      sx -n -r $rate -c 1 "$part" synth "$len" "${n%%:*}" "${n#*:}" fade 0.01 "$len" 0.2 gain -8
    fi
    parts+=("$part")
    i=$((i + 1))
  done
  sx "${parts[@]}" "$file"
}

# Chords of equal length under a melody, each note a soft sine: "C3,E3,G3" words.
pad() {
  local file="$1" len="$2"; shift 2
  local parts=() i=0
  for chord in "$@"; do
    local notes=() j=0
    for note in ${chord//,/ }; do
      sx -n -r $rate -c 1 "$work/p$i-$j.wav" synth "$len" sine "$note" fade 0.2 "$len" 0.3 gain -16
      notes+=("$work/p$i-$j.wav")
      j=$((j + 1))
    done
    sx -m "${notes[@]}" "$work/p$i.wav"
    parts+=("$work/p$i.wav")
    i=$((i + 1))
  done
  sx "${parts[@]}" "$file"
}

# Music: melody over chords, stereo, looping seamlessly (every part fades at its ends).
music() {
  local name="$1"
  sx -m "$work/melody.wav" "$work/pad.wav" -c 2 "$work/$name.wav" gain -n -3
  sx "$work/$name.wav" -C 1 "$out/Bgm/$name.ogg"
}

# Title: bright plucked arpeggios, 8 s.
melody "$work/melody.wav" 0.5 pluck:C5 pluck:E5 pluck:G5 pluck:E5 pluck:A4 pluck:C5 pluck:E5 pluck:C5 \
  pluck:F4 pluck:A4 pluck:C5 pluck:A4 pluck:G4 pluck:B4 pluck:D5 pluck:G5
pad "$work/pad.wav" 2 C3,E3,G3 A2,C3,E3 F2,A2,C3 G2,B2,D3
music MERLO_M01

# Home: a calm triangle tune, 8 s.
melody "$work/melody.wav" 1 triangle:A4 triangle:F4 triangle:G4 triangle:C5 triangle:A4 triangle:D5 triangle:C5 rest
pad "$work/pad.wav" 2 F2,A2,C3 C3,E3,G3 D3,F3,A3 A#2,D3,F3
music MERLO_M02

# Sleep: slow soft pads in F under a few far-apart bell notes, 32 s, seamless at its loop
# point (tools/sleep_music.py).
python3 "$root/tools/sleep_music.py" "$work/MERLO_M12.wav"
# Quality 4: at lower qualities the codec leaves a step at the loop point.
sx "$work/MERLO_M12.wav" -C 4 "$out/Bgm/MERLO_M12.ogg"

# Effects. Short ones as WAV, the rest as Ogg Vorbis: both formats ship.
effect() {
  local file="$1"; shift
  sx -n -r $rate -c 1 "$work/se.wav" "$@"
  case "$file" in
    *.wav) sx "$work/se.wav" -b 16 "$out/Se/$file" ;;
    *.ogg) sx "$work/se.wav" -C 2 "$out/Se/$file" ;;
  esac
}
# The alarm ring, looped while it rings: a gentle chime, a rising and falling phrase of soft
# bell tones over a warm hum, 2.4 s; each note dies away inside its own slot, so the loop
# joins without a click.
chime() {  # FILE NOTE
  sx -n -r $rate -c 1 "$work/c1.wav" synth 0.3 sine "$2" fade 0.004 0.3 0.26 gain -9
  sx -n -r $rate -c 1 "$work/c2.wav" synth 0.3 sine "$2" synth 0.3 sine amod 3.5 fade 0.004 0.3 0.22 gain -21
  sx -m "$work/c1.wav" "$work/c2.wav" "$1"
}
i=0
for note in E5 G5 C6 G5 E5 G5 D6 B5; do chime "$work/n$i.wav" "$note"; i=$((i + 1)); done
sx "$work"/n0.wav "$work"/n1.wav "$work"/n2.wav "$work"/n3.wav "$work"/n4.wav "$work"/n5.wav "$work"/n6.wav \
  "$work"/n7.wav "$work/phrase.wav"
sx -n -r $rate -c 1 "$work/hum.wav" synth 2.4 sine C4 synth 2.4 sine amod 0.42 fade q 0.3 2.4 0.3 gain -26
sx -m "$work/phrase.wav" "$work/hum.wav" "$work/ring.wav" gain -n -4
sx "$work/ring.wav" -C 2 "$out/Se/SE_001.ogg"
effect SE_004.ogg synth 0.6 sine 1568-1319 fade 0.01 0.6 0.4 gain -6        # sleep: a falling chime
effect SE_005.ogg synth 1.0 pluck C6 fade 0 1.0 0.8 gain -4                 # bath timer at zero: a bell
effect SE_006.ogg synth 0.3 sine 600-1200 fade 0.01 0.3 0.1 gain -6         # title tap: a rising sweep
effect SE_007.wav synth 0.06 sine 1800 fade 0 0.06 0.05 gain -6             # navigation: a tick
effect SE_008.ogg synth 0.15 sine 500-900 fade 0.01 0.15 0.08 gain -6       # a dialog opens: a pop
effect SE_010.wav synth 0.1 triangle 1320 fade 0.005 0.1 0.07 gain -8       # tab selection: a blip

# The sleeping breath of each companion ("vo_" + character id + "_2071"), looped while the
# companion sleeps: breathing in through filtered pink noise, out through softer brown noise,
# silent at both ends so the loop joins without a click. Each sleeps in a rhythm of their own:
# the breath's length, how long breathing in takes, the air's brightness and its loudness.
# Played as a sound effect, and listed with the voices.
breath() {  # ID SECONDS IN-SECONDS CUTOFF GAIN
  local id="$1" len="$2" in="$3" cutoff="$4" gain="$5"
  local out_len
  out_len=$(awk "BEGIN { print $len - $in }")
  sx -n -r $rate -c 1 "$work/in.wav" synth "$in" pinknoise lowpass "$cutoff" lowpass "$cutoff" \
    fade q "$(awk "BEGIN { print $in * 0.5 }")" "$in" "$(awk "BEGIN { print $in * 0.4 }")" gain "$gain"
  sx -n -r $rate -c 1 "$work/out.wav" synth "$out_len" brownnoise lowpass "$cutoff" \
    fade q 0.25 "$out_len" "$(awk "BEGIN { print $out_len * 0.7 }")" gain "$((gain + 4))"
  sx "$work/in.wav" "$work/out.wav" -C 1 "$out/Se/vo_${id}_2071.ogg"
  cp "$out/Se/vo_${id}_2071.ogg" "$out/Voice/vo_${id}_2071.ogg"
}
breath 01 3.2 1.2 700 -15   # ひより: light and even
breath 02 3.6 1.4 520 -16   # 澪: slow and hushed
breath 03 3.0 1.1 600 -14   # 蒼汰: steady
breath 04 2.8 1.0 820 -15   # 柚葉: quick and small
breath 05 4.0 1.6 420 -13   # 蓮: deep and slow

du -sh "$out"
