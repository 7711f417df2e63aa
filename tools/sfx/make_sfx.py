#!/usr/bin/env python3
"""Synthesises the game's four sound effects from their recipes in assets/sfx/.

    python3 tools/sfx/make_sfx.py            # writes app/form_data/se0.wav .. se3.wav

A recipe is a text file: a head of settings, then one [layer NAME] block per sound source.

    frames 4026          sample frames of the finished effect (11,025 Hz, 16-bit)
    channels 1           1 or 2
    fmt 18               size of the format chunk: 16, or 18 (with a zero extension size)
    peak -4              loudest sample, in dB below full scale
    [layer thump]
    wave sine            sine | triangle | square | saw | noise
    freq 180 60          start and end pitch in Hz (an exponential glide over the layer)
    start 0.02           when the layer begins, in seconds
    length 0.2           how long it lasts
    attack 0.002         linear rise, seconds
    hold 0.01            full level, seconds; then it falls to silence by the layer's end
    curve 2              steepness of the fall (1 straight, higher dies away faster)
    gain 1.0             level against the other layers
    lowpass 4000 800     two-pole low-pass cutoff glide, Hz   (or: bandpass A B)
    q 1.5                filter resonance
    wobble 4 1.0         cutoff swing: rate Hz, depth in octaves
    vibrato 5 0.3        pitch swing: rate Hz, depth in semitones
    tremolo 3 0.4        level swing: rate Hz, depth 0..1
    drive 3              soft saturation
    pan -0.3             stereo place, -1 left .. 1 right
    spread 0.6           stereo: the right side's copy delayed by this many milliseconds
    seed 7               noise generator seed

Everything is deterministic: the same recipe gives the same bytes.
"""
import math
import os
import random
import struct
import sys

RATE = 11025
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def parse(path):
    head, layers, cur = {}, [], None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("[layer"):
                cur = {"name": line[6:].strip(" ]")}
                layers.append(cur)
                continue
            key, *vals = line.split()
            (cur if cur is not None else head)[key] = vals
    return head, layers


def num(d, key, default, i=0):
    v = d.get(key)
    return float(v[i]) if v and len(v) > i else default


class Filter:
    """A state-variable filter; cutoff may change every sample."""

    def __init__(self, q):
        self.low = self.band = 0.0
        self.damp = 1.0 / max(q, 0.5)

    def step(self, x, cutoff):
        f = 2.0 * math.sin(math.pi * min(cutoff, RATE / 6.5) / RATE)
        self.low += f * self.band
        high = x - self.low - self.damp * self.band
        self.band += f * high
        return self.low, self.band


def render_layer(l, frames):
    out = [0.0] * frames
    start = int(round(num(l, "start", 0.0) * RATE))
    length = int(round(num(l, "length", frames / RATE) * RATE))
    length = max(1, min(length, frames - start))
    wave = l.get("wave", ["sine"])[0]
    f0, f1 = num(l, "freq", 440.0), num(l, "freq", num(l, "freq", 440.0), 1)
    attack = max(1, int(num(l, "attack", 0.002) * RATE))
    hold = int(num(l, "hold", 0.0) * RATE)
    curve = num(l, "curve", 2.0)
    gain = num(l, "gain", 1.0)
    rng = random.Random(int(num(l, "seed", 1)))
    kind = "lowpass" if "lowpass" in l else "bandpass" if "bandpass" in l else None
    c0 = num(l, kind, 1000.0) if kind else 0.0
    c1 = num(l, kind, c0, 1) if kind else 0.0
    flt = Filter(num(l, "q", 0.8))
    wob_rate, wob_depth = num(l, "wobble", 0.0), num(l, "wobble", 0.0, 1)
    vib_rate, vib_depth = num(l, "vibrato", 0.0), num(l, "vibrato", 0.0, 1)
    trem_rate, trem_depth = num(l, "tremolo", 0.0), num(l, "tremolo", 0.0, 1)
    drive = num(l, "drive", 0.0)
    phase = 0.0
    for i in range(length):
        t = i / RATE
        pos = i / max(1, length - 1)
        freq = f0 * (f1 / f0) ** pos
        if vib_depth:
            freq *= 2 ** (vib_depth * math.sin(2 * math.pi * vib_rate * t) / 12)
        phase = (phase + freq / RATE) % 1.0
        if wave == "sine":
            s = math.sin(2 * math.pi * phase)
        elif wave == "triangle":
            s = 4 * abs(phase - 0.5) - 1
        elif wave == "square":
            s = 1.0 if phase < 0.5 else -1.0
        elif wave == "saw":
            s = 2 * phase - 1
        else:
            s = rng.uniform(-1.0, 1.0)
        if kind:
            cut = c0 * (c1 / c0) ** pos
            if wob_depth:
                cut *= 2 ** (wob_depth * math.sin(2 * math.pi * wob_rate * t))
            low, band = flt.step(s, cut)
            s = low if kind == "lowpass" else band
        if drive:
            s = math.tanh(drive * s) / math.tanh(drive)
        if i < attack:
            env = i / attack
        elif i < attack + hold:
            env = 1.0
        else:
            fall = (i - attack - hold) / max(1, length - attack - hold)
            env = (1.0 - fall) ** curve
        if trem_depth:
            env *= 1 - trem_depth * 0.5 * (1 - math.cos(2 * math.pi * trem_rate * t))
        out[start + i] = s * env * gain
    return out


def render(head, layers):
    frames = int(num(head, "frames", 1000))
    channels = int(num(head, "channels", 1))
    left, right = [0.0] * frames, [0.0] * frames
    for l in layers:
        mono = render_layer(l, frames)
        pan = num(l, "pan", 0.0)
        gl, gr = math.cos((pan + 1) * math.pi / 4), math.sin((pan + 1) * math.pi / 4)
        delay = int(round(num(l, "spread", 0.0) * RATE / 1000))
        for i in range(frames):
            left[i] += mono[i] * gl
            j = i - delay
            right[i] += (mono[j] if j >= 0 else 0.0) * gr
    if channels == 1:
        left = [(a + b) * math.sqrt(0.5) for a, b in zip(left, right)]
        chans = [left]
    else:
        chans = [left, right]
    peak = max(max(abs(v) for v in c) for c in chans) or 1.0
    scale = 10 ** (num(head, "peak", -4.0) / 20) * 32767 / peak
    fade = min(frames, int(0.004 * RATE))
    for c in chans:
        for k in range(fade):  # the last few milliseconds fade out so the end never clicks
            c[frames - 1 - k] *= k / fade
    pcm = bytearray()
    for i in range(frames):
        for c in chans:
            pcm += struct.pack("<h", max(-32768, min(32767, int(round(c[i] * scale)))))
    return channels, pcm


def wave_image(channels, pcm, fmt_size):
    """The stored wave: its RIFF size field is the image's whole length + 3, and one zero
    byte follows it, as the effects have always been stored."""
    fmt = struct.pack("<HHIIHH", 1, channels, RATE, RATE * channels * 2, channels * 2, 16)
    if fmt_size == 18:
        fmt += struct.pack("<H", 0)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(pcm)) + bytes(pcm)
    length = 8 + len(body)
    return b"RIFF" + struct.pack("<I", length + 3) + body + b"\0"


def main():
    src = os.path.join(ROOT, "assets", "sfx")
    dst = os.path.join(ROOT, "app", "form_data")
    names = sys.argv[1:] or ["se0", "se1", "se2", "se3"]
    for name in names:
        head, layers = parse(os.path.join(src, name + ".txt"))
        channels, pcm = render(head, layers)
        image = wave_image(channels, pcm, int(num(head, "fmt", 18)))
        with open(os.path.join(dst, name + ".wav"), "wb") as f:
            f.write(image)
        print(f"{name}: {channels} ch, {len(pcm) // (2 * channels)} frames, {len(image)} bytes")


if __name__ == "__main__":
    main()
