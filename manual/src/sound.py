"""The sound clip: a two-tone vehicle horn, three short blasts, as 8-bit mono WAV."""

import math
import os
import wave

RATE = 11025
TONES = (392.0, 494.0)          # low and high horn, about G4 and B4


def horn_blast(seconds):
    n = int(RATE * seconds)
    fade = int(RATE * 0.02)
    for i in range(n):
        t = i / RATE
        # a horn is rich in odd harmonics: clipped sine waves of both tones
        v = sum(max(-0.6, min(0.6, math.sin(2 * math.pi * f * t))) for f in TONES) / 1.2
        envelope = min(1.0, i / fade, (n - i) / fade)
        yield v * envelope * 0.8


def samples():
    for blast, pause in ((0.45, 0.15), (0.45, 0.15), (1.1, 0.3)):
        yield from horn_blast(blast)
        yield from (0.0 for _ in range(int(RATE * pause)))


def build(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = bytes(int(128 + 127 * s) for s in samples())
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(data)
