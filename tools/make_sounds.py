#!/usr/bin/env python3
"""Writes the game's five sound files: the four lane hit sounds and the tune.

    tools/make_sounds.py [OUTPUT_DIR]      (default: assets/sounds)

Everything is computed from the numbers below: no clock, no random numbers,
so every run writes the same bytes and the committed files can be checked.
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 48000  # what the game mixes at: the hits load without conversion
PEAK = 0.5  # -6 dBFS: leaves room for four lanes and the music together


# ---------------------------------------------------------------- hit sounds

# Lane notes form one C6 chord (C5 E5 G5 A5), so any hits sound well together
# and with the tune, which is in C major. Each lane has its own mallet colour:
# (frequency ratio, relative level, decay time in seconds) per partial.
LANES = [
    # kou1: marimba-like, a warm fundamental and its tuned fourth partial
    dict(freq=523.25, length=0.38, partials=[(1.0, 1.0, 0.12), (4.0, 0.35, 0.025), (10.0, 0.06, 0.008)]),
    # kou2: vibraphone-like, rounder with a soft octave
    dict(freq=659.26, length=0.34, partials=[(1.0, 1.0, 0.10), (2.0, 0.25, 0.05), (4.0, 0.20, 0.02)]),
    # kou3: kalimba-like, a plucked tine with a bright inharmonic ping
    dict(freq=783.99, length=0.28, partials=[(1.0, 1.0, 0.08), (3.0, 0.18, 0.03), (5.93, 0.22, 0.012)]),
    # kou4: small bell, clear and short
    dict(freq=880.00, length=0.24, partials=[(1.0, 1.0, 0.07), (2.0, 0.30, 0.04), (3.0, 0.12, 0.02)]),
]
ATTACK = 0.004  # a few ms of ramp: percussive but without a click


def decay_to_zero(t, tau, length):
    """Exponential decay bent so that it reaches exactly zero at `length`."""
    floor = math.exp(-length / tau)
    return (math.exp(-t / tau) - floor) / (1.0 - floor)


def hit_samples(freq, length, partials):
    count = int(round(length * RATE))
    raw = []
    for n in range(count):
        t = n / RATE
        attack = 0.5 - 0.5 * math.cos(math.pi * min(t / ATTACK, 1.0))
        value = sum(level * decay_to_zero(t, tau, length) * math.sin(2 * math.pi * freq * ratio * t)
                    for ratio, level, tau in partials)
        raw.append(attack * value)
    raw[-1] = 0.0
    scale = PEAK * 32767 / max(abs(v) for v in raw)
    return [int(round(v * scale)) for v in raw]


def write_wav(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


# ---------------------------------------------------------------------- tune

TICKS = 480          # per quarter note
EIGHTH = TICKS // 2
BAR = 8              # eighths per 4/4 bar
BPM = 132            # quick enough to carry the falling bars

MELODY, HARMONY, BASS, DRUMS = 0, 1, 2, 9   # MIDI channels (9 is GM drums)

# Chord name -> (root in the bass octave, voicing around middle C)
CHORDS = {
    "C": (36, [60, 64, 67]),
    "Dm": (38, [57, 62, 65]),
    "Em": (40, [55, 59, 64]),
    "F": (41, [57, 60, 65]),
    "G": (43, [55, 59, 62]),
    "Am": (45, [57, 60, 64]),
}

# Each section: one entry per bar, a bar being one chord or two half-bar chords.
INTRO = [["C"], ["Am"], ["F"], ["G"]]
VERSE = [["C"], ["Am"], ["F"], ["G"], ["C"], ["Am"], ["Dm", "G"], ["C"]]
BRIDGE = [["F"], ["G"], ["Em"], ["Am"], ["F"], ["G"], ["Am"], ["G"]]
OUTRO = [["C"], ["C"]]

# Melodies as (note, length in eighths); None is a rest. One list per bar.
VERSE_TUNE = [
    [(76, 2), (79, 1), (76, 1), (74, 2), (72, 2)],
    [(69, 3), (72, 1), (76, 2), (74, 1), (72, 1)],
    [(77, 2), (76, 1), (74, 1), (72, 2), (69, 2)],
    [(71, 3), (74, 1), (79, 4)],
    [(76, 1), (79, 1), (84, 2), (83, 1), (79, 1), (76, 2)],
    [(81, 2), (79, 1), (76, 1), (72, 2), (76, 2)],
    [(77, 2), (74, 2), (71, 2), (74, 1), (79, 1)],
    [(72, 6), (None, 2)],
]
BRIDGE_TUNE = [
    [(81, 4), (84, 2), (81, 2)],
    [(79, 3), (74, 1), (79, 2), (83, 2)],
    [(79, 4), (76, 2), (71, 2)],
    [(72, 2), (76, 2), (81, 4)],
    [(84, 3), (81, 1), (77, 2), (81, 2)],
    [(83, 2), (79, 2), (74, 2), (79, 2)],
    [(76, 3), (79, 1), (81, 2), (84, 2)],
    [(86, 4), (83, 2), (79, 2)],
]
# The return of the verse climbs to the high C instead of settling low.
LAST_VERSE_TUNE = VERSE_TUNE[:6] + [
    [(77, 1), (76, 1), (74, 2), (79, 2), (83, 2)],
    [(84, 8)],
]
OUTRO_TUNE = [
    [(79, 1), (76, 1), (72, 2), (79, 4)],
    [(72, 8)],
]


class Track:
    def __init__(self, name):
        self.name = name
        self.events = []  # (tick, order, bytes); order puts note-offs first

    def at(self, tick, data, order=1):
        self.events.append((tick, order, bytes(data)))

    def note(self, channel, start, length, key, velocity):
        self.at(start, [0x90 | channel, key, velocity])
        self.at(start + length, [0x80 | channel, key, 0], order=0)

    def encode(self):
        name = self.name.encode("ascii")
        body = bytearray(varlen(0) + b"\xff\x03" + varlen(len(name)) + name)
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += varlen(tick - now) + data
            now = tick
        body += varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def setup(track, channel, program, volume, pan):
    track.at(0, [0xC0 | channel, program])
    track.at(0, [0xB0 | channel, 7, volume])
    track.at(0, [0xB0 | channel, 10, pan])
    track.at(0, [0xB0 | channel, 91, 40])  # a little reverb


def play_tune(track, first_bar, bars, velocity):
    tick = first_bar * BAR * EIGHTH
    for bar in bars:
        for key, eighths in bar:
            length = eighths * EIGHTH
            if key is not None:
                track.note(MELODY, tick, length - 20, key, velocity)
            tick += length


# Comping rhythms per chord length: 3+3+2 drives a full bar, 2+2 a half bar.
STABS = {8: [(0, 3), (3, 3), (6, 2)], 4: [(0, 2), (2, 2)]}
SUSTAIN = {8: [(0, 8)], 4: [(0, 4)]}
# Bass figures as (offset, interval above the root, length) in eighths.
BASS_DRIVE = {8: [(0, 0, 2), (2, 0, 1), (3, 0, 1), (4, 7, 2), (6, 12, 1), (7, 0, 1)],
              4: [(0, 0, 2), (2, 0, 1), (3, 7, 1)]}
BASS_CALM = {8: [(0, 0, 4), (4, 7, 4)], 4: [(0, 0, 4)]}
BASS_SWAY = {8: [(0, 0, 3), (3, 0, 3), (6, 7, 2)], 4: [(0, 0, 2), (2, 7, 2)]}


def play_chords(harmony, bass, first_bar, bars, rhythm, bass_figure, velocity):
    for n, bar in enumerate(bars):
        start = (first_bar + n) * BAR
        span = BAR // len(bar)
        for half, name in enumerate(bar):
            root, voicing = CHORDS[name]
            at = start + half * span
            for offset, eighths in rhythm[span]:
                for key in voicing:
                    harmony.note(HARMONY, (at + offset) * EIGHTH, eighths * EIGHTH - 30, key, velocity)
            for offset, interval, eighths in bass_figure[span]:
                bass.note(BASS, (at + offset) * EIGHTH, eighths * EIGHTH - 20, root + interval, velocity + 10)


KICK, SNARE, CLOSED_HAT, OPEN_HAT, CRASH, RIDE, HIGH_TOM, LOW_TOM = 36, 38, 42, 46, 49, 51, 50, 45


def drum_bar(drums, bar, cymbal, full=True, crash=False):
    def hit(eighth, key, velocity):
        drums.note(DRUMS, (bar * BAR + eighth) * EIGHTH, EIGHTH // 2, key, velocity)

    for eighth in range(BAR):
        hit(eighth, cymbal, 80 if eighth % 2 == 0 else 58)
    hit(0, KICK, 100)
    if full:
        hit(3, KICK, 70)
        hit(4, KICK, 95)
        hit(2, SNARE, 96)
        hit(6, SNARE, 100)
    if crash:
        hit(0, CRASH, 100)


def drum_fill(drums, bar):
    """A bar that rolls into the next section: beat then a tom run."""
    drum_bar(drums, bar, CLOSED_HAT, full=False)
    for eighth, key in [(4, SNARE), (5, HIGH_TOM), (6, HIGH_TOM), (7, LOW_TOM)]:
        drums.note(DRUMS, (bar * BAR + eighth) * EIGHTH, EIGHTH // 2, key, 105)


def make_tune():
    tempo = Track("Nolu")
    tempo.at(0, b"\xff\x58\x04\x04\x02\x18\x08")                       # 4/4
    tempo.at(0, b"\xff\x51\x03" + struct.pack(">I", round(60e6 / BPM))[1:])

    melody, harmony, bass, drums = Track("Melody"), Track("Chords"), Track("Bass"), Track("Drums")
    setup(melody, MELODY, 80, 92, 64)     # square lead
    setup(harmony, HARMONY, 4, 80, 48)    # electric piano
    setup(bass, BASS, 33, 100, 64)        # finger bass
    setup(drums, DRUMS, 0, 96, 64)        # standard kit

    # Intro 4 bars, verse 8, bridge 8, verse again 8, outro 2.
    intro, verse, bridge, last_verse, outro = 0, 4, 12, 20, 28

    play_chords(harmony, bass, intro, INTRO[:2], SUSTAIN, BASS_CALM, 64)
    play_chords(harmony, bass, intro + 2, INTRO[2:], STABS, BASS_DRIVE, 70)
    play_chords(harmony, bass, verse, VERSE, STABS, BASS_DRIVE, 72)
    play_chords(harmony, bass, bridge, BRIDGE, SUSTAIN, BASS_SWAY, 66)
    play_chords(harmony, bass, last_verse, VERSE, STABS, BASS_DRIVE, 76)
    play_chords(harmony, bass, outro, OUTRO[:1], STABS, BASS_DRIVE, 72)
    play_chords(harmony, bass, outro + 1, OUTRO[1:], SUSTAIN, BASS_CALM, 70)

    play_tune(melody, verse, VERSE_TUNE, 96)
    play_tune(melody, bridge, BRIDGE_TUNE, 92)
    play_tune(melody, last_verse, LAST_VERSE_TUNE, 100)
    play_tune(melody, outro, OUTRO_TUNE, 96)

    drum_bar(drums, 0, CLOSED_HAT, full=False)
    drum_bar(drums, 1, CLOSED_HAT, full=False)
    drum_bar(drums, 2, CLOSED_HAT)
    drum_fill(drums, 3)
    for bar in range(verse, bridge):
        drum_bar(drums, bar, CLOSED_HAT, crash=bar == verse)
    for bar in range(bridge, last_verse - 1):
        drum_bar(drums, bar, RIDE, crash=bar == bridge)
    drum_fill(drums, last_verse - 1)
    for bar in range(last_verse, outro):
        drum_bar(drums, bar, CLOSED_HAT, crash=bar == last_verse)
    drum_bar(drums, outro, CLOSED_HAT, crash=True)
    for key in (CRASH, KICK):   # the closing hit, left to ring
        drums.note(DRUMS, (outro + 1) * BAR * EIGHTH, 4 * EIGHTH, key, 110)

    tracks = [tempo, melody, harmony, bass, drums]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    return header + b"".join(t.encode() for t in tracks)


def main():
    out_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    out_dir.mkdir(parents=True, exist_ok=True)
    for number, lane in enumerate(LANES, start=1):
        write_wav(out_dir / f"kou{number}.wav", hit_samples(**lane))
    (out_dir / "play1.mid").write_bytes(make_tune())


if __name__ == "__main__":
    main()
