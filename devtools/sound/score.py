#!/usr/bin/env python3
"""Turns a plain-text score into a standard MIDI file.

A score names its tempo, its instruments and its sections; each section has a
chord line, from which the band's accompaniment is played in the score's style,
and a melody line written note by note. Every note is ended inside the loop, so
the renderer stops by itself once the reverb dies away.

    tempo 112
    swing 0.64              # share of a beat taken by the first of two eighths
    style shuffle           # shuffle | boogie: how bass, piano and drums play
    lead 22 100             # General MIDI program and volume of each part
    piano 3 84
    bass 33 104
    drums 96
    section A
    chords C7 C7 F7 C7 ...  # one chord a bar ("-" holds the previous one)
    melody c5.e e5.e g5.q | a5.h r.q ...   # "|" marks bars (checked)
    form A B A

A melody note is pitch.duration: pitch a to g with b or # and an octave
(c4 is middle C) or r for a rest; duration w h q e s (whole to sixteenth),
a leading d dots it, t makes an eighth triplet; "~" after a duration ties
into the next note of the same pitch. Eighths are swung by the score's swing.
"""
import re
import struct
import sys

TICKS = 480  # per beat
NOTE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
DUR = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25, "t": 1.0 / 3}
CHORD = {
    "7": [0, 4, 7, 10], "maj": [0, 4, 7], "m": [0, 3, 7], "m7": [0, 3, 7, 10],
    "6": [0, 4, 7, 9], "9": [0, 4, 7, 10, 14], "dim": [0, 3, 6, 9],
}
KICK, SNARE, HAT, RIDE, CRASH, CLAP, SIDESTICK = 36, 38, 42, 51, 49, 39, 37


class ScoreError(Exception):
    pass


def pitch(tok):
    name = tok[0].lower()
    if name not in NOTE:
        raise ScoreError(f"bad pitch '{tok}'")
    rest = tok[1:]
    acc = 0
    while rest and rest[0] in "b#":
        acc += -1 if rest[0] == "b" else 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE[name] + acc


def chord(sym):
    root = sym[0].lower()
    i = 1
    acc = 0
    if len(sym) > 1 and sym[1] in "b#":
        acc = -1 if sym[1] == "b" else 1
        i = 2
    kind = sym[i:] or "maj"
    if kind not in CHORD:
        raise ScoreError(f"bad chord '{sym}'")
    return NOTE[root] + acc, CHORD[kind]


class Song:
    def __init__(self):
        self.tempo = 120
        self.swing = 0.5
        self.style = "shuffle"
        self.parts = {}
        self.drum_volume = 100
        self.sections = {}
        self.form = []
        self.events = {}  # channel -> list of (tick, kind, a, b)

    def swung(self, beats):
        """Moves the off-beat eighth of each beat to the swing point."""
        whole = int(beats)
        frac = beats - whole
        if abs(frac - 0.5) < 1e-6:
            frac = self.swing
        return whole + frac

    def note(self, ch, start, length, key, vel):
        t0 = round(self.swung(start) * TICKS)
        t1 = round(self.swung(start + length) * TICKS) - 12
        t1 = max(t1, t0 + 24)
        ev = self.events.setdefault(ch, [])
        ev.append((t0, 1, key, vel))
        ev.append((t1, 0, key, 0))


def parse(text):
    song = Song()
    current = None
    for n, raw in enumerate(text.splitlines(), 1):
        # A comment starts with "#" at the start of a line or after a space;
        # a sharp ("f#5") follows its letter directly.
        line = re.split(r"(?:^|\s)#", raw, maxsplit=1)[0].strip()
        if not line:
            continue
        word, _, rest = line.partition(" ")
        args = rest.split()
        try:
            if word == "tempo":
                song.tempo = float(args[0])
            elif word == "swing":
                song.swing = float(args[0])
            elif word == "style":
                song.style = args[0]
            elif word in ("lead", "piano", "bass", "pad"):
                song.parts[word] = (int(args[0]), int(args[1]))
            elif word == "drums":
                song.drum_volume = int(args[0])
            elif word == "section":
                current = {"chords": [], "melody": ""}
                song.sections[args[0]] = current
            elif word == "chords":
                current["chords"] += args
            elif word == "melody":
                current["melody"] += " " + rest
            elif word == "form":
                song.form = args
            else:
                raise ScoreError(f"unknown word '{word}'")
        except (ScoreError, IndexError, ValueError, TypeError) as e:
            raise ScoreError(f"line {n}: {e}") from None
    for name in song.form:
        if name not in song.sections:
            raise ScoreError(f"form names unknown section '{name}'")
    return song


def play_melody(song, ch, melody, bar0, bars, vel_base):
    t = 0.0
    tied = None
    bar_marks = 0
    for tok in melody.split():
        if tok == "|":
            bar_marks += 1
            if abs(t - 4 * bar_marks) > 1e-6:
                raise ScoreError(f"bar {bar_marks} holds {t - 4 * (bar_marks - 1)} beats")
            continue
        p, _, d = tok.partition(".")
        tie = d.endswith("~")
        d = d.rstrip("~")
        dots = d.startswith("d")
        d = d.lstrip("d")
        if d not in DUR:
            raise ScoreError(f"bad duration in '{tok}'")
        length = DUR[d] * (1.5 if dots else 1.0)
        if p != "r":
            key = pitch(p)
            accent = 10 if abs(t - round(t)) < 1e-6 and int(t) % 2 == 0 else 0
            if tied and tied[0] == key:
                tied = (key, tied[1], tied[2] + length)
            else:
                tied = (key, t, length)
            if not tie:
                song.note(ch, bar0 * 4 + tied[1], tied[2], key, min(127, vel_base + accent))
                tied = None
        t += length
    if abs(t - 4 * bars) > 1e-6:
        raise ScoreError(f"melody holds {t} beats for {bars} bars")


def accompany(song, chords, bar0):
    prev = None
    for i, sym in enumerate(chords):
        sym = prev if sym == "-" else sym
        prev = sym
        root, tones = chord(sym)
        nxt = chords[i + 1] if i + 1 < len(chords) and chords[i + 1] != "-" else sym
        beat = (bar0 + i) * 4
        if song.style == "boogie":
            boogie_bar(song, beat, root, tones)
        else:
            shuffle_bar(song, beat, root, tones, chord(nxt)[0])
        drums_bar(song, beat, (bar0 + i) % 4 == 3, song.style == "boogie")


def shuffle_bar(song, beat, root, tones, next_root):
    bass = 36 + root
    walk = [0, 4, 7, 9] if 4 in tones else [0, 3, 7, 10]
    for k, step in enumerate(walk[:3]):
        song.note(2, beat + k, 0.9, bass + step, 100 if k == 0 else 86)
    # The fourth note leads by a half step into the next bar's root.
    lead_in = 36 + next_root - 1 if next_root != root else bass + 10
    song.note(2, beat + 3, 0.9, lead_in, 84)
    voicing = [60 + ((root + x) % 12) for x in tones[1:4]]
    for k in (0, 1, 2, 3):
        for key in voicing:
            song.note(1, beat + k + 0.5, 0.35, key, 70)
    if beat % 8 == 0:
        for key in voicing:
            song.note(1, beat, 0.45, key + 12, 58)


def boogie_bar(song, beat, root, tones):
    low = 36 + root
    figure = [0, 7, 9, 7, 10, 9, 7, 4] if 4 in tones else [0, 7, 8, 7, 10, 8, 7, 3]
    for k, step in enumerate(figure):
        song.note(2, beat + k * 0.5, 0.45, low + step, 96 if k % 2 == 0 else 80)
        song.note(1, beat + k * 0.5, 0.4, low + 12 + step, 62)
    voicing = [64 + ((root + x) % 12) for x in tones[1:4]]
    for k in (1, 3):
        for key in voicing:
            song.note(1, beat + k, 0.3, key, 76)
    for key in voicing:
        song.note(1, beat + 2.5, 0.3, key, 66)


def drums_bar(song, beat, fill, busy):
    for k in range(4):
        if k in (0, 2) or (busy and k == 3):
            song.note(9, beat + k, 0.2, KICK, 100 if k in (0, 2) else 72)
        song.note(9, beat + k, 0.2, RIDE, 78)
        song.note(9, beat + k + 0.5, 0.2, RIDE if not busy else HAT, 60)
        if k in (1, 3):
            song.note(9, beat + k, 0.2, SNARE, 92)
    if fill:
        for s in range(4):
            song.note(9, beat + 3 + s * 0.25, 0.2, SNARE, 60 + 8 * s)


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track(events, setup):
    data = bytearray(setup)
    last = 0
    for t, kind, a, b, ch in sorted(events, key=lambda e: (e[0], e[1])):
        data += vlq(t - last)
        last = t
        data += bytes([(0x90 if kind else 0x80) | ch, a, b])
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def render(song):
    bar = 0
    for name in song.form:
        sec = song.sections[name]
        bars = len(sec["chords"])
        accompany(song, sec["chords"], bar)
        play_melody(song, 0, sec["melody"], bar, bars, 92)
        bar += bars
    tempo = round(60_000_000 / song.tempo)
    conductor = b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big")
    conductor += b"\x00\xff\x58\x04\x04\x02\x18\x08"
    tracks = [track([], conductor)]
    programs = {0: song.parts.get("lead"), 1: song.parts.get("piano"), 2: song.parts.get("bass")}
    for ch, ev in sorted(song.events.items()):
        setup = bytearray()
        if ch == 9:
            setup += bytes([0, 0xB9, 7, song.drum_volume])
        else:
            prog, vol = programs[ch] or (0, 100)
            setup += bytes([0, 0xC0 | ch, prog, 0, 0xB0 | ch, 7, vol])
        # Light reverb and no chorus keep the tail short and the mix dry.
        setup += bytes([0, 0xB0 | ch, 91, 30, 0, 0xB0 | ch, 93, 0])
        tracks.append(track([(t, k, a, b, ch) for t, k, a, b in ev], setup))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    seconds = bar * 4 * 60.0 / song.tempo
    return header + b"".join(tracks), seconds


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: score.py SCORE OUT.mid OUT.seconds")
    try:
        with open(sys.argv[1], encoding="utf-8") as f:
            song = parse(f.read())
        midi, seconds = render(song)
    except ScoreError as e:
        sys.exit(f"{sys.argv[1]}: {e}")
    with open(sys.argv[2], "wb") as f:
        f.write(midi)
    with open(sys.argv[3], "w") as f:
        f.write(f"{seconds:.6f}\n")


if __name__ == "__main__":
    main()
