#!/usr/bin/env python3
"""Cuts a rendered track to its exact length, folds the tail that rang past
the end back onto the start (so the loop seam carries the reverb over, as
it would in a real room), and sets its level.

    master.py IN.wav OUT.wav --seconds S [--loop] --rms DBFS --peak DBFS

Without --loop the tail is simply cut at S seconds with a short fade.
The gain is the smaller of the one that reaches the RMS target and the one
that keeps the peak under the ceiling, so nothing clips.
"""
import argparse
import array
import math
import sys
import wave


def read(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            sys.exit(f"{path}: expected 16-bit samples")
        channels, rate = w.getnchannels(), w.getframerate()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return data, channels, rate


def write(path, data, channels, rate):
    out = array.array("h", data)
    if sys.byteorder == "big":
        out.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(out.tobytes())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("src")
    ap.add_argument("dst")
    ap.add_argument("--seconds", type=float, required=True)
    ap.add_argument("--loop", action="store_true")
    ap.add_argument("--rms", type=float, required=True)
    ap.add_argument("--peak", type=float, default=-1.0)
    a = ap.parse_args()

    data, channels, rate = read(a.src)
    n = round(a.seconds * rate) * channels
    samples = [float(x) for x in data[:n]]
    samples += [0.0] * (n - len(samples))
    tail = data[n:]
    if a.loop:
        for i, x in enumerate(tail[:n]):
            samples[i] += x
    else:
        fade = min(len(samples), int(0.02 * rate) * channels)
        for i in range(fade):
            samples[len(samples) - 1 - i] *= i / fade

    peak = max(1.0, max(abs(x) for x in samples))
    rms = max(1.0, math.sqrt(sum(x * x for x in samples) / len(samples)))
    full = 32767.0
    gain = min(full * 10 ** (a.rms / 20) / rms, full * 10 ** (a.peak / 20) / peak)
    out = [max(-32768, min(32767, round(x * gain))) for x in samples]
    write(a.dst, out, channels, rate)
    print(f"{a.dst}: gain {20 * math.log10(gain):+.1f} dB, "
          f"rms {20 * math.log10(rms * gain / full):.1f} dBFS, "
          f"peak {20 * math.log10(peak * gain / full):.1f} dBFS")


if __name__ == "__main__":
    main()
