#!/usr/bin/env python3
"""Synthesises the game's sound effects from short recipes.

    effects.py NAME OUT.wav

Voices are made the way a throat makes them: a pulse train at the voice's
pitch through three formant resonators, with a little jitter so that no two
voices of a crowd are alike. Knocks and claps are noise bursts through
resonant filters. Each effect starts with 100 ms of silence, which the game
skips when it plays an effect.
"""
import array
import math
import random
import sys
import wave

RATE = 22050
LEAD_IN = 0.1  # seconds of silence before every effect

# Formant frequencies (Hz) and bandwidths of the vowels the voices use.
VOWELS = {
    "u": ((300, 60), (870, 90), (2240, 120)),
    "i": ((270, 60), (2290, 100), (3010, 140)),
    "a": ((730, 90), (1090, 110), (2440, 140)),
    "o": ((570, 80), (840, 90), (2410, 130)),
    "e": ((530, 70), (1840, 100), (2480, 130)),
}


class Resonator:
    """A two-pole band-pass filter at one frequency."""

    def __init__(self, freq, bandwidth):
        self.set(freq, bandwidth)
        self.y1 = self.y2 = 0.0

    def set(self, freq, bandwidth):
        r = math.exp(-math.pi * bandwidth / RATE)
        self.b1 = 2 * r * math.cos(2 * math.pi * freq / RATE)
        self.b2 = -r * r
        self.a0 = 1 - r

    def __call__(self, x):
        y = self.a0 * x + self.b1 * self.y1 + self.b2 * self.y2
        self.y2, self.y1 = self.y1, y
        return y


def envelope(t, length, attack, release):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def voice(length, pitch_at, vowel_at, rng, breath=0.05, attack=0.03, release=0.12):
    """One voice: pitch_at(t) in Hz, vowel_at(t) a vowel name or a blend pair."""
    n = int(length * RATE)
    out = [0.0] * n
    filters = [Resonator(f, b) for f, b in VOWELS[vowel_at(0.0)]]
    phase = 0.0
    wobble = rng.uniform(4.5, 6.5)
    for i in range(n):
        t = i / RATE
        if i % 64 == 0:
            v = VOWELS[vowel_at(t)]
            for flt, (f, b) in zip(filters, v):
                flt.set(f, b)
        f0 = pitch_at(t) * (1 + 0.012 * math.sin(2 * math.pi * wobble * t))
        f0 *= 1 + rng.uniform(-0.01, 0.01)
        phase += f0 / RATE
        src = 0.0
        if phase >= 1.0:
            phase -= 1.0
            src = 1.0
        src += breath * rng.uniform(-1, 1)
        s = filters[0](src) * 1.0 + filters[1](src) * 0.6 + filters[2](src) * 0.25
        out[i] = s * envelope(t, length, attack, release)
    return out


def mix(into, sound, at, gain=1.0):
    start = int(at * RATE)
    need = start + len(sound)
    if need > len(into):
        into.extend([0.0] * (need - len(into)))
    for i, x in enumerate(sound):
        into[start + i] += x * gain


def noise_burst(length, freq, bandwidth, rng, decay):
    flt = Resonator(freq, bandwidth)
    n = int(length * RATE)
    return [flt(rng.uniform(-1, 1)) * math.exp(-i / RATE / decay) for i in range(n)]


def knock(rng, freq=1900, decay=0.012):
    n = int(0.06 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        body = math.sin(2 * math.pi * freq * t) * math.exp(-t / decay)
        click = rng.uniform(-1, 1) * math.exp(-t / 0.002)
        out.append(0.8 * body + 0.5 * click)
    return out


# The recipes.

def open_can(rng):
    out = []
    mix(out, noise_burst(0.05, 2600, 900, rng, 0.008), 0.0, 3.0)
    mix(out, noise_burst(0.03, 900, 400, rng, 0.01), 0.004, 2.0)
    fizz = Resonator(6500, 5000)
    n = int(1.3 * RATE)
    hiss = []
    for i in range(n):
        t = i / RATE
        crackle = rng.uniform(-1, 1) if rng.random() < 0.02 else 0.0
        hiss.append((fizz(rng.uniform(-1, 1)) * 0.6 + crackle * 0.5) * math.exp(-t / 0.45))
    mix(out, hiss, 0.03, 1.0)
    return out


def ball_on_table(rng):
    out = []
    at, gain = 0.0, 1.0
    for gap in (0.20, 0.14, 0.10, 0.07):
        mix(out, knock(rng), at, gain)
        at += gap
        gain *= 0.62
    return out


def ooh(rng):
    return voice(0.65, lambda t: 170 + 70 * math.sin(math.pi * min(t / 0.5, 1)),
                 lambda t: "u", rng, attack=0.05, release=0.2)


def yippee(rng):
    out = []
    mix(out, voice(0.16, lambda t: 280, lambda t: "i", rng, release=0.04), 0.0)
    mix(out, noise_burst(0.02, 1500, 1500, rng, 0.005), 0.2, 0.4)
    mix(out, voice(0.5, lambda t: 300 + 160 * min(t / 0.3, 1), lambda t: "i", rng,
                   attack=0.02, release=0.18), 0.21)
    return out


def beep(rng):
    n = int(0.14 * RATE)
    return [0.5 * math.sin(2 * math.pi * 1320 * i / RATE) * envelope(i / RATE, 0.14, 0.005, 0.03)
            for i in range(n)]


def crowd(rng, voices, length, pitch, vowels, spread=0.12):
    out = []
    for _ in range(voices):
        base = rng.uniform(*pitch)
        start = rng.uniform(0, spread)
        v0, v1 = vowels

        def vowel_at(t, v0=v0, v1=v1, mid=rng.uniform(0.3, 0.6) * length):
            return v0 if t < mid else v1

        mix(out, voice(length - start, lambda t, b=base: b * (1 - 0.08 * t / length),
                       vowel_at, rng, breath=0.15, attack=0.12, release=0.35), start, 0.5)
    return out


def boo(rng):
    return crowd(rng, 8, 1.4, (95, 150), ("u", "u"))


def burp(rng):
    def pitch(t):
        return 78 + 14 * math.sin(2 * math.pi * 3 * t) + rng.uniform(-12, 12)

    out = voice(0.7, pitch, lambda t: "o" if t < 0.45 else "a", rng, breath=0.3,
                attack=0.02, release=0.2)
    return [x * (0.6 + 0.4 * math.sin(2 * math.pi * 11 * i / RATE)) for i, x in enumerate(out)]


def cheers(rng):
    out = crowd(rng, 9, 1.5, (160, 300), ("e", "a"))
    mix(out, noise_burst(1.5, 3000, 3000, rng, 0.6), 0.0, 0.08)
    return out


def applause(rng):
    out = [0.0] * int(2.0 * RATE)
    t = 0.0
    while t < 1.9:
        density = 1 - abs(t - 0.6) / 1.4
        t += rng.expovariate(40 + 160 * max(0.0, density))
        clap = noise_burst(0.03, rng.uniform(900, 2200), 800, rng, rng.uniform(0.004, 0.008))
        mix(out, clap, t, rng.uniform(0.4, 1.0) * max(0.15, density))
    mix(out, voice(0.5, lambda t: 520 + 200 * t, lambda t: "u", rng, attack=0.05), 0.3, 0.4)
    return out


def aww(rng):
    return crowd(rng, 7, 1.1, (190, 260), ("a", "o"), spread=0.06)


RECIPES = {
    "opencan": open_can, "AI_miss": ball_on_table, "AI_oo": ooh, "AI_yipee": yippee,
    "beep": beep, "boo": boo, "burp": burp, "cheers": cheers, "final_claps": applause,
    "miss": aww,
}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in RECIPES:
        sys.exit("usage: effects.py {" + ",".join(RECIPES) + "} OUT.wav")
    name = sys.argv[1]
    rng = random.Random(name)  # the same recipe makes the same file
    body = RECIPES[name](rng)
    peak = max(1e-9, max(abs(x) for x in body))
    samples = [0.0] * int(LEAD_IN * RATE) + [x / peak * 0.9 for x in body]
    data = array.array("h", (max(-32768, min(32767, round(x * 32767))) for x in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(sys.argv[2], "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


if __name__ == "__main__":
    main()
