#!/usr/bin/env bash
# Renders one score to a finished, loopable MP3.
#   render_music.sh SCORE OUT.mp3 WORKDIR SOUNDFONT
# FluidSynth renders until every note has ended, so the score tool ends every
# note inside the loop; the time and file-size limits catch a score that does not.
set -euo pipefail
score="$1" out="$2" work="$3" font="$4"
here="$(cd "$(dirname "$0")" && pwd)"
name="$(basename "$score" .score)"
mkdir -p "$work"
python3 "$here/score.py" "$score" "$work/$name.mid" "$work/$name.seconds"
(
  ulimit -f 102400  # 100 MiB at most
  timeout 120 fluidsynth -ni -q -F "$work/$name.raw.wav" -r 44100 -g 0.6 -O s16 -T wav \
    "$font" "$work/$name.mid" >/dev/null
)
python3 "$here/master.py" "$work/$name.raw.wav" "$work/$name.wav" \
  --seconds "$(cat "$work/$name.seconds")" --loop --rms -21 --peak -6.5
lame --quiet -q 2 -b 160 "$work/$name.wav" "$out"
