#!/usr/bin/env bash
# Synthesises one effect and encodes it.   render_effect.sh NAME OUT.mp3 WORKDIR
set -euo pipefail
name="$1" out="$2" work="$3"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$work"
python3 "$here/effects.py" "$name" "$work/$name.raw.wav"
seconds=$(soxi -D "$work/$name.raw.wav")
python3 "$here/master.py" "$work/$name.raw.wav" "$work/$name.wav" --seconds "$seconds" \
  --rms -19 --peak -6.5
lame --quiet -q 2 -b 128 "$work/$name.wav" "$out"
