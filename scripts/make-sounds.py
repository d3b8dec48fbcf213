#!/usr/bin/env python3
"""Synthesises the game's sound effects into data/sounds/ (22050 Hz, 16-bit mono WAV).

Every sound is made here from sine waves, noise and envelopes: nothing is recorded or taken
from elsewhere. The output is the same on every run (fixed seeds), so the committed files only
change when this script does. Only the standard library is needed:

    python3 scripts/make-sounds.py            # writes data/sounds/*.wav

The game asks for some effects under an .mp3 name ("failliet.mp3"); the shipped set holds all of
them as WAV under the same base name, and the game's lookup matches the base name.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


# --- building blocks: each returns a list of floats in -1..1 --------------------------------

def silence(dur):
    return [0.0] * int(dur * RATE)


def envelope(samples, attack=0.005, release=0.05, decay=None):
    """Linear attack and release; `decay` (seconds) adds an exponential fade over the body."""
    n = len(samples)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i, s in enumerate(samples):
        g = 1.0
        if i < a:
            g = i / a
        if i > n - r:
            g = min(g, max(0.0, (n - i) / r))
        if decay:
            g *= math.exp(-i / (decay * RATE))
        out.append(s * g)
    return out


def tone(freq, dur, shape="sine", vibrato=0.0, harmonics=(1.0,)):
    """A tone; `freq` may be a function of time (seconds) for glides."""
    n = int(dur * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        if vibrato:
            f *= 1.0 + 0.01 * vibrato * math.sin(2 * math.pi * 6.0 * t)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = sum(h * math.sin((k + 1) * phase) for k, h in enumerate(harmonics))
            v /= sum(harmonics)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        elif shape == "saw":
            v = 2.0 * ((phase / (2 * math.pi)) % 1.0) - 1.0
        elif shape == "triangle":
            v = 2.0 * abs(2.0 * ((phase / (2 * math.pi)) % 1.0) - 1.0) - 1.0
        else:
            raise ValueError(shape)
        out.append(v)
    return out


def noise(dur, rng, colour=0.0):
    """White noise; `colour` 0..1 low-passes it (higher is darker)."""
    out = []
    prev = 0.0
    for _ in range(int(dur * RATE)):
        v = rng.uniform(-1.0, 1.0)
        prev = colour * prev + (1.0 - colour) * v
        out.append(prev)
    return out


def mix(*parts):
    """Mixes (offset seconds, samples, gain) triples into one track."""
    n = max(int(off * RATE) + len(s) for off, s, _ in parts)
    out = [0.0] * n
    for off, s, gain in parts:
        start = int(off * RATE)
        for i, v in enumerate(s):
            out[start + i] += gain * v
    return out


def note(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def bell(freq, dur, decay=0.25):
    return envelope(tone(freq, dur, harmonics=(1.0, 0.5, 0.25, 0.12)), 0.002, 0.03, decay)


def pluck(freq, dur, decay=0.12):
    return envelope(tone(freq, dur, "triangle"), 0.002, 0.02, decay)


def click(rng, dur=0.025, colour=0.3):
    return envelope(noise(dur, rng, colour), 0.001, 0.01, dur / 3)


def sequence(notes, step, make):
    return mix(*[(i * step, make(f), 1.0) for i, f in enumerate(notes)])


# --- the sounds ------------------------------------------------------------------------------

def dobbelsteen(rng):
    # Two dice rattling in a hand and tumbling on the table.
    parts = []
    t = 0.0
    for _ in range(14):
        parts.append((t, click(rng, 0.02, 0.2), rng.uniform(0.4, 1.0)))
        t += rng.uniform(0.02, 0.06)
    for k in range(5):
        parts.append((t, click(rng, 0.035, 0.5), 0.9 - 0.15 * k))
        t += 0.09 - 0.012 * k
    return mix(*parts)


def langs_start(rng):
    # A bright rising arpeggio with coin clinks on top.
    arp = sequence([note(m) for m in (72, 76, 79, 84)], 0.07, lambda f: bell(f, 0.35, 0.15))
    coins = mix(*[(0.3 + 0.05 * i, bell(note(96 + i % 2 * 3), 0.12, 0.04), 0.4) for i in range(4)])
    return mix((0, arp, 1.0), (0, coins, 1.0))


def station(rng):
    # A two-tone train whistle with a little steam.
    whistle = tone(lambda t: 620 + 15 * math.sin(2 * math.pi * 5 * t), 0.7,
                   harmonics=(1.0, 0.3))
    whistle2 = tone(lambda t: 780 + 15 * math.sin(2 * math.pi * 5 * t), 0.7,
                    harmonics=(1.0, 0.3))
    steam = envelope(noise(0.7, rng, 0.1), 0.05, 0.3, 0.4)
    return mix((0, envelope(whistle, 0.05, 0.2), 0.5), (0, envelope(whistle2, 0.05, 0.2), 0.4),
               (0, steam, 0.15))


def electriciteit(rng):
    # A humming buzz that crackles and dies with a zap.
    hum = envelope(tone(100, 0.6, "saw"), 0.02, 0.1)
    crackle = mix(*[(rng.uniform(0.05, 0.5), click(rng, 0.01, 0.0), 0.6) for _ in range(9)])
    zap = envelope(tone(lambda t: 1800 - 2400 * t, 0.15, "square"), 0.002, 0.05, 0.05)
    return mix((0, hum, 0.35), (0, crackle, 1.0), (0.5, zap, 0.3))


def waterleiding(rng):
    # Bubbles: short rising sine chirps.
    parts = []
    t = 0.0
    for _ in range(8):
        base = rng.uniform(400, 900)
        chirp = envelope(tone(lambda x, b=base: b * (1 + 6 * x), 0.06), 0.003, 0.02, 0.03)
        parts.append((t, chirp, rng.uniform(0.5, 0.9)))
        t += rng.uniform(0.05, 0.1)
    return mix(*parts)


def huur_betalen(rng):
    # Coins counted out: falling clinks.
    return mix(*[(0.09 * i, bell(note(91 - 2 * i), 0.15, 0.05), 0.7) for i in range(5)])


def belasting(rng):
    # A stern descending minor figure.
    return sequence([note(m) for m in (62, 58, 55)], 0.18,
                    lambda f: envelope(tone(f, 0.3, harmonics=(1.0, 0.6, 0.3)), 0.01, 0.1))


def naar_de_gevangenis(rng):
    # A falling siren and the clang of a cell door.
    siren = envelope(tone(lambda t: 900 - 500 * t, 0.6, "triangle"), 0.02, 0.1)
    clang = mix((0, bell(180, 0.5, 0.2), 1.0), (0, bell(271, 0.5, 0.15), 0.6),
                (0, click(rng, 0.04, 0.1), 0.8))
    return mix((0, siren, 0.5), (0.62, clang, 0.9))


def pot(rng):
    # A jackpot: quick rising run, then a shower of coins.
    run = sequence([note(60 + 2 * i) for i in range(10)], 0.04, lambda f: pluck(f, 0.1, 0.05))
    shower = mix(*[(0.4 + rng.uniform(0, 0.5), bell(rng.uniform(2000, 3500), 0.1, 0.03), 0.35)
                   for _ in range(14)])
    return mix((0, run, 0.8), (0, shower, 1.0))


def kans(rng):
    # A questioning rise: two notes, the second bent upwards.
    first = envelope(tone(note(67), 0.15, harmonics=(1.0, 0.4)), 0.01, 0.05)
    second = envelope(tone(lambda t: note(72) * (1 + 0.12 * t), 0.35, harmonics=(1.0, 0.4),
                           vibrato=1.5), 0.01, 0.12)
    return mix((0, first, 0.7), (0.17, second, 0.7))


def algemeen_fonds(rng):
    # A soft three-note chime.
    return sequence([note(m) for m in (76, 72, 79)], 0.14, lambda f: bell(f, 0.6, 0.3))


def ga_naar(rng):
    # A whoosh: a noise sweep that swells and fades, with a gliding tone under it.
    sweep = envelope(noise(0.45, rng, 0.6), 0.15, 0.25)
    glide = envelope(tone(lambda t: 300 + 900 * t, 0.45), 0.15, 0.2)
    return mix((0, sweep, 0.8), (0, glide, 0.25))


def kopen(rng):
    # A cash register: a mechanical clack and a bell.
    return mix((0, click(rng, 0.03, 0.4), 0.8), (0.05, click(rng, 0.02, 0.4), 0.6),
               (0.1, bell(note(88), 0.6, 0.25), 0.8), (0.1, bell(note(95), 0.6, 0.2), 0.4))


def hypotheek(rng):
    # A rubber stamp on paper, then a low settling tone.
    thud = envelope(tone(lambda t: 120 - 60 * t, 0.2), 0.002, 0.05, 0.06)
    return mix((0, click(rng, 0.03, 0.7), 0.7), (0, thud, 0.9),
               (0.15, envelope(tone(note(50), 0.4, harmonics=(1.0, 0.5)), 0.02, 0.15), 0.4))


def hypotheek_weg(rng):
    # The stamp lifted: a tone that rises and brightens.
    return mix((0, envelope(tone(lambda t: note(50) * (1 + 1.0 * t), 0.45,
                                 harmonics=(1.0, 0.5)), 0.02, 0.1), 0.5),
               (0.35, bell(note(74), 0.4, 0.2), 0.6))


def huizenbouw(rng):
    # A hammer: three knocks, the last one a little higher.
    knock = lambda f: mix((0, click(rng, 0.03, 0.5), 0.6),
                          (0, envelope(tone(f, 0.12), 0.001, 0.03, 0.03), 0.8))
    return mix((0, knock(420), 1.0), (0.2, knock(420), 1.0), (0.4, knock(520), 1.0))


def huizenweg(rng):
    # Something coming down: a falling tone over crumbling noise.
    rumble = envelope(noise(0.6, rng, 0.85), 0.01, 0.3)
    fall = envelope(tone(lambda t: 500 - 500 * t, 0.5, "triangle"), 0.01, 0.1)
    return mix((0, rumble, 1.0), (0, fall, 0.4))


def ruilen(rng):
    # A swap: two figures answering each other.
    up = sequence([note(m) for m in (67, 71)], 0.1, lambda f: pluck(f, 0.2))
    down = sequence([note(m) for m in (71, 67)], 0.1, lambda f: pluck(f * 1.5, 0.2))
    return mix((0, up, 0.8), (0.25, down, 0.7))


def weggeven(rng):
    # A resigned downward slide.
    return envelope(tone(lambda t: note(72) * (1 - 0.45 * t), 0.6, harmonics=(1.0, 0.4),
                         vibrato=1.0), 0.02, 0.2)


def geld_tekort(rng):
    # A short alarm: three buzzing beeps.
    beep = lambda f: envelope(tone(f, 0.14, "square"), 0.005, 0.03)
    return mix((0, beep(440), 0.35), (0.2, beep(440), 0.35), (0.4, beep(330), 0.35))


def failliet(rng):
    # A sad trombone: four falling notes, the last one wobbling.
    notes = [(0.0, note(58), 0.3), (0.32, note(57), 0.3), (0.64, note(56), 0.3),
             (0.96, note(55), 0.8)]
    parts = []
    for off, f, dur in notes:
        wob = 4.0 if dur > 0.5 else 0.0
        parts.append((off, envelope(tone(f, dur, "saw", vibrato=wob), 0.02, 0.1), 0.3))
    return mix(*parts)


def winnen(rng):
    # A short fanfare.
    return mix((0, sequence([note(m) for m in (67, 72, 76)], 0.12,
                            lambda f: envelope(tone(f, 0.14, harmonics=(1, 0.6, 0.3)), 0.01,
                                               0.03)), 0.6),
               (0.36, envelope(tone(note(79), 0.6, harmonics=(1, 0.6, 0.3), vibrato=1.0),
                               0.01, 0.25), 0.6))


def menswint(rng):
    # A bigger fanfare with a final chord, for a person's win.
    figure = sequence([note(m) for m in (60, 64, 67, 72, 67, 72)], 0.11,
                      lambda f: envelope(tone(f, 0.13, harmonics=(1, 0.6, 0.3)), 0.01, 0.03))
    chord = mix(*[(0, envelope(tone(note(m), 0.9, harmonics=(1, 0.5, 0.25), vibrato=1.0),
                               0.02, 0.4), 0.35) for m in (72, 76, 79, 84)])
    return mix((0, figure, 0.6), (0.7, chord, 1.0))


SOUNDS = {
    "Dobbelsteen": dobbelsteen,
    "Langs start": langs_start,
    "station": station,
    "Electriciteit": electriciteit,
    "Waterleiding": waterleiding,
    "Huur betalen": huur_betalen,
    "Belasting": belasting,
    "Naar de gevangenis": naar_de_gevangenis,
    "Pot": pot,
    "Kans": kans,
    "Algemeen fonds": algemeen_fonds,
    "Ga naar": ga_naar,
    "Kopen": kopen,
    "Hypotheek": hypotheek,
    "Hypotheek weg": hypotheek_weg,
    "Huizenbouw": huizenbouw,
    "Huizenweg": huizenweg,
    "ruilen": ruilen,
    "weggeven": weggeven,
    "Geld tekort": geld_tekort,
    "failliet": failliet,
    "winnen": winnen,
    "menswint": menswint,
}


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak  # every effect peaks at the same level
    tail = silence(0.02)  # a short silent tail so no player clips the last sample
    frames = b"".join(struct.pack("<h", int(round(32767 * max(-1.0, min(1.0, s * scale)))))
                      for s in samples + tail)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "data", "sounds")
    os.makedirs(out, exist_ok=True)
    for i, (name, make) in enumerate(SOUNDS.items()):
        samples = make(random.Random(1000 + i))
        path = os.path.join(out, name + ".wav")
        write_wav(path, samples)
        print(f"{path}: {len(samples) / RATE:.2f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
