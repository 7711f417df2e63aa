#!/usr/bin/env python3
"""Compiles the game's music from the text scores in assets/music/ into Standard MIDI Files.

    python3 tools/music/make_music.py          # every score: bgm/<gm>.mid and bgm/<xg>.mid

Each score gives two files: one for General MIDI sound sources (starting with GM System On)
and one for XG sound sources (starting with XG System On, with XG voices and drum kits).
The output is deterministic: the same score always gives the same bytes.

A score is lines of text; '#' after a space starts a comment (c# is a note). Lines at the left margin are headings,
indented lines belong to the heading above them.

    files lmz_m1s lmz_m1xg      the GM and the XG file name (in bgm/, without .mid)
    title Stage                 the sequence name
    tempo 132                   quarter notes per minute at the start
    meter 4/4
    chordslot 4                 the length of one chord symbol (a note length, see below)
    form intro A A B A^2 end    sections in order; ^n transposes pitched parts by n semitones,
                                *n repeats (A*2)
    xg_reverb hall1             XG effect types (hall1 hall2 room1 room2 stage1 plate)
    xg_chorus chorus1           (chorus1 chorus2 celeste1 flanger1)

    chords A                    the harmony of section A, one symbol per chord slot,
      | Am . F . | G . C E7 |   '.' holds the chord before, 'x' is no chord; bars are checked

    track lead                  a part: its settings, then its sections
      kind notes                notes | comp | bass | drums
      channel 1                 MIDI channel 1..16 (10 is the drum channel)
      gm flute                  General MIDI program (tools/music/gm_names.py), or a kit
      xg 0 0 flute              XG bank MSB, bank LSB and program (MSB 127: a drum kit)
      volume 100   pan 64   reverb 40   chorus 0      (controller values 0..127)
      vel 90                    base velocity
      gate 0.9                  how much of its length a note sounds
      play A B                  comp and bass parts: sections they accompany (default: all)
      pattern ...               comp and bass parts: their rhythm when a section has none
      grid 8                    comp, bass and drum patterns: the step (8 = eighth notes)
      center 60                 comp and bass: the middle of the part's register

    section A B                 the part's content for sections A and B

Notes parts use a compact notation:  o4 (octave; c in o4 is middle C)  > <  (octave up,
down)  l8 (default length)  c d e f g a b with # or - (sharp, flat), a length (1 2 4 8 16 32,
or 3 6 12 24 for triplets) and dots, ~ ties into the next note  r (rest)  (c e g)4 (a chord)
v90 (velocity)  x100 (expression)  T120 (tempo from here)  | (bar line, checked).

Comp parts play the section's chords in a pattern of steps: c (the whole chord), digits
(voices from the lowest, 0..), b (the bass note below), combined freely (b02); _ holds, -
is silent. Bass parts: r (root, or the bass of a slash chord), f (fifth), o (octave), t
(third), s (seventh, or sixth), d (fifth below), a (a step leading to the next chord); _ -.
Drum sections: rows 'name pattern' (x hit, X accent, o soft, . rest), one step per grid
unit, cycled to fill the section; 'bars N' starts a block of N bars with its own rows.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gm_names import DRUMS, KITS, PROGRAM  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PPQ = 480
LEAD = PPQ // 2  # silence before the first note: sound sources need a moment after a reset
GM_ON = bytes([0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7])
XG_ON = bytes([0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7])
XG_REVERB = {"hall1": (1, 0), "hall2": (1, 1), "room1": (2, 0), "room2": (2, 1), "stage1": (3, 0), "plate": (4, 0)}
XG_CHORUS = {"chorus1": (0x41, 0), "chorus2": (0x41, 1), "celeste1": (0x42, 0), "flanger1": (0x43, 0)}

PITCH = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
QUALITY = {
    "": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "maj7": [0, 4, 7, 11], "m7": [0, 3, 7, 10],
    "dim": [0, 3, 6], "dim7": [0, 3, 6, 9], "m7b5": [0, 3, 6, 10], "aug": [0, 4, 8], "sus4": [0, 5, 7],
    "sus2": [0, 2, 7], "7sus4": [0, 5, 7, 10], "6": [0, 4, 7, 9], "m6": [0, 3, 7, 9], "add9": [0, 4, 7, 14],
    "madd9": [0, 3, 7, 14], "9": [0, 4, 7, 10, 14], "maj9": [0, 4, 7, 11, 14], "m9": [0, 3, 7, 10, 14],
    "5": [0, 7], "mmaj7": [0, 3, 7, 11],
}


class ScoreError(Exception):
    pass


def length_ticks(text, where):
    """A note length such as 4, 8., 12 (eighth triplet) in ticks."""
    digits = text.rstrip(".")
    if not digits.isdigit() or int(digits) == 0 or (PPQ * 4) % int(digits):
        raise ScoreError(f"{where}: bad length '{text}'")
    ticks = PPQ * 4 // int(digits)
    add = ticks
    for _ in range(len(text) - len(digits)):
        add //= 2
        ticks += add
    return ticks


# ---------------------------------------------------------------------------- reading


class Track:
    def __init__(self, name):
        self.name = name
        self.set = {}
        self.sections = {}  # section name -> content lines


class Score:
    def __init__(self):
        self.head = {}
        self.chords = {}  # section -> list of (tick, length, symbol or None)
        self.tracks = []


def read_score(path):
    score = Score()
    block, track, sections = None, None, None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            where = f"{os.path.basename(path)}:{number}"
            line = re.sub(r"(^|\s)#.*", "", raw.rstrip("\n")).rstrip()
            if not line.strip():
                continue
            if not line[0].isspace():
                key, *vals = line.split()
                if key == "chords":
                    block, sections = "chords", vals
                    for s in vals:
                        score.chords[s] = []
                elif key == "track":
                    block, track = "track", Track(vals[0])
                    score.tracks.append(track)
                elif key == "section":
                    if track is None:
                        raise ScoreError(f"{where}: section outside a track")
                    block, sections = "section", vals
                    for s in vals:
                        track.sections[s] = []
                else:
                    block = None
                    score.head[key] = vals
                continue
            text = line.strip()
            if block == "chords":
                for s in sections:
                    score.chords[s].append((text, where))
            elif block == "track":
                key, *vals = text.split()
                track.set[key] = vals
            elif block == "section":
                for s in sections:
                    track.sections[s].append((text, where))
            else:
                raise ScoreError(f"{where}: indented line under no heading")
    return score


def bar_ticks(score):
    num, den = score.head.get("meter", ["4/4"])[0].split("/")
    return int(num) * PPQ * 4 // int(den)


def beat_ticks(score):
    """The felt beat: a dotted quarter in compound meters (6/8, 9/8, 12/8)."""
    num, den = (int(x) for x in score.head.get("meter", ["4/4"])[0].split("/"))
    if den == 8 and num % 3 == 0:
        return PPQ * 3 // 2
    return PPQ * 4 // den


def parse_chord(symbol, where):
    if symbol == "x":
        return None
    main, _, bass = symbol.partition("/")
    root_name = main[0].lower()
    if root_name not in PITCH:
        raise ScoreError(f"{where}: bad chord '{symbol}'")
    i = 1
    root = PITCH[root_name]
    while i < len(main) and main[i] in "#b":
        root += 1 if main[i] == "#" else -1
        i += 1
    quality = main[i:]
    if quality not in QUALITY:
        raise ScoreError(f"{where}: unknown chord quality '{quality}' in '{symbol}'")
    tones = [(root + q) % 12 for q in QUALITY[quality]]
    bass_pc = root % 12
    if bass:
        b = PITCH[bass[0].lower()] + sum(1 if c == "#" else -1 for c in bass[1:])
        bass_pc = b % 12
    return {"root": root % 12, "tones": tones, "bass": bass_pc, "ivals": QUALITY[quality]}


def chord_lists(score):
    """Each section's chords as (start, length, chord) in ticks from the section's start."""
    bar = bar_ticks(score)
    slot = length_ticks(score.head.get("chordslot", ["4"])[0], "chordslot")
    out = {}
    for section, lines in score.chords.items():
        seq, t, bar_start = [], 0, 0
        for text, where in lines:
            for tok in text.split():
                if tok == "|":
                    if t - bar_start not in (0, bar):
                        raise ScoreError(f"{where}: bar of {t - bar_start} ticks in chords {section}")
                    bar_start = t
                    continue
                if tok == ".":
                    if not seq:
                        raise ScoreError(f"{where}: '.' before any chord")
                    s, n, c = seq[-1]
                    seq[-1] = (s, n + slot, c)
                else:
                    seq.append((t, slot, parse_chord(tok, where)))
                t += slot
        out[section] = seq
    return out


# ---------------------------------------------------------------------------- parts


class Events:
    """A part's notes and controls, in absolute ticks."""

    def __init__(self):
        self.notes = []  # (start, length, key, velocity)
        self.other = []  # (tick, order, bytes) for controllers, tempo


def accent(tick, bar, beat):
    """A gentle metric accent so that parts breathe with the bar."""
    pos = tick % bar
    if pos == 0:
        return 6
    if pos % beat == 0:
        return 2
    return -3 if pos % (beat // 2 if beat == PPQ else PPQ // 2) == 0 else -5


def notes_part(lines, start, transpose, track, score, tempos):
    ev = Events()
    bar = bar_ticks(score)
    octave = int(track.set.get("octave", ["4"])[0])
    default = PPQ
    vel = int(track.set.get("vel", ["90"])[0])
    gate = float(track.set.get("gate", ["0.9"])[0])
    t = 0
    bar_start = 0
    voice = Voice(ev, gate, bar, beat_ticks(score))
    toks = []
    for text, where in lines:
        # '(' ... ')len' is a chord: keep it one token
        s = text.replace("(", " (").replace(")", ") ")
        parts = s.split()
        i = 0
        while i < len(parts):
            p = parts[i]
            if p.startswith("("):
                j = i
                while not parts[j].endswith(")"):
                    j += 1
                    if j >= len(parts):
                        raise ScoreError(f"{where}: unclosed chord")
                chord = " ".join(parts[i:j + 1])
                length = ""
                if j + 1 < len(parts) and (parts[j + 1][0].isdigit() or parts[j + 1][0] in ".~"):
                    length = parts[j + 1]
                    j += 1
                toks.append((("chord", chord[1:-1].split(), length), where))
                i = j + 1
            else:
                toks.append((p, where))
                i += 1
    for tok, where in toks:
        if isinstance(tok, tuple):
            _, names, lentext = tok
            tied = lentext.endswith("~")
            lentext = lentext.rstrip("~")
            n = length_ticks(lentext, where) if lentext else default
            keys, o = [], octave
            for name in names:
                while name.startswith(">") or name.startswith("<"):
                    o += 1 if name[0] == ">" else -1
                    name = name[1:]
                keys.append(pitch_of(name, o, where) + transpose)
            voice.note(t, n, keys, vel, tied)
            t += n
            continue
        if tok == "|":
            if t - bar_start not in (0, bar):
                raise ScoreError(f"{where}: bar of {t - bar_start} ticks in {track.name}")
            bar_start = t
            continue
        if tok in (">", "<"):
            octave += 1 if tok == ">" else -1
            continue
        # tokens may be glued: '>c4' or '<a8.'
        while tok and tok[0] in "<>":
            octave += 1 if tok[0] == ">" else -1
            tok = tok[1:]
        head = tok[0]
        if head == "o":
            octave = int(tok[1:])
        elif head == "l":
            default = length_ticks(tok[1:], where)
        elif head == "v":
            vel = int(tok[1:])
        elif head == "x":
            ev.other.append((start + t, 1, bytes([0xB0, 11, int(tok[1:])])))
        elif head == "T":
            tempos.append((start + t, float(tok[1:])))
        elif head == "r":
            n = length_ticks(tok[1:], where) if len(tok) > 1 else default
            voice.flush()
            t += n
        elif head in PITCH:
            i = 1
            while i < len(tok) and tok[i] in "#+-":
                i += 1
            name, rest = tok[:i], tok[i:]
            tied = rest.endswith("~")
            rest = rest.rstrip("~")
            n = length_ticks(rest, where) if rest else default
            key = pitch_of(name, octave, where) + transpose
            voice.note(t, n, [key], vel, tied)
            t += n
        else:
            raise ScoreError(f"{where}: unknown token '{tok}' in {track.name}")
    voice.flush()
    for k, (s, n, key, v) in enumerate(ev.notes):
        ev.notes[k] = (s + start, n, key, v)
    return ev, t


def pitch_of(name, octave, where):
    if name[0] not in PITCH:
        raise ScoreError(f"{where}: bad note '{name}'")
    key = 12 * (octave + 1) + PITCH[name[0]]
    for c in name[1:]:
        key += 1 if c in "#+" else -1
    if not 0 <= key <= 127:
        raise ScoreError(f"{where}: note '{name}' out of range")
    return key


class Voice:
    """Writes a notes part's notes, joining a tied note to the one after it."""

    def __init__(self, ev, gate, bar, beat):
        self.ev, self.gate, self.bar, self.beat = ev, gate, bar, beat
        self.pending = None  # (start, length, keys, velocity) waiting for its continuation

    def note(self, t, n, keys, vel, tied):
        p = self.pending
        if p and p[2] == keys and p[0] + p[1] == t:
            p = (p[0], p[1] + n, keys, p[3])
        else:
            self.flush()
            p = (t, n, keys, max(1, min(127, vel + accent(t, self.bar, self.beat))))
        self.pending = p
        if not tied:
            self.flush()

    def flush(self):
        if self.pending:
            s, n, keys, v = self.pending
            for key in keys:
                self.ev.notes.append((s, max(1, int(n * self.gate)), key, v))
            self.pending = None


def voicing(tones, count, center, previous):
    """Close voicing of the chord's tones around center, moving little from the last one."""
    pcs = list(dict.fromkeys(tones))
    if len(pcs) > count:  # drop the fifth first, then the root
        for drop in (2, 0):
            if len(pcs) > count and len(pcs) > drop:
                pcs.pop(drop)
    while len(pcs) < count:
        pcs.append(pcs[0])
    best, best_cost = None, None
    options = []
    for pc in pcs:
        options.append([k for k in range(center - 12, center + 13) if k % 12 == pc])
    def walk(i, chosen):
        nonlocal best, best_cost
        if i == len(options):
            notes = sorted(chosen)
            if len(set(notes)) < len(notes) or notes[-1] - notes[0] > 14:
                return
            cost = abs(sum(notes) / len(notes) - center) * 0.6
            if previous:
                cost += sum(abs(a - b) for a, b in zip(notes, previous)) / len(notes)
            if best_cost is None or cost < best_cost:
                best, best_cost = notes, cost
            return
        for k in options[i]:
            walk(i + 1, chosen + [k])
    walk(0, [])
    return best


def steps_of(text, grid, where):
    step = length_ticks(grid, where)
    return step, text.split()


def pattern_part(lines, start, length, transpose, track, score, chords, kind):
    ev = Events()
    bar = bar_ticks(score)
    grid = track.set.get("grid", ["8"])[0]
    pattern = " ".join(track.set.get("pattern", []))
    vel = int(track.set.get("vel", ["80"])[0])
    gate = float(track.set.get("gate", ["0.9"])[0])
    center = int(track.set.get("center", ["60" if kind == "comp" else "40"])[0])
    count = int(track.set.get("voices", ["4"])[0])
    for text, where in lines:
        key, *vals = text.split()
        if key == "pattern":
            pattern = " ".join(vals)
        elif key == "grid":
            grid = vals[0]
        elif key == "vel":
            vel = int(vals[0])
        elif key == "center":
            center = int(vals[0])
        elif key == "rest":
            return ev
        else:
            raise ScoreError(f"{where}: unknown line '{key}' in {track.name}")
    if not pattern:
        raise ScoreError(f"{track.name}: no pattern")
    step, toks = steps_of(pattern, grid, track.name)
    if len(toks) * step % bar:
        raise ScoreError(f"{track.name}: pattern of {len(toks)} steps is not whole bars")

    def chord_at(t):
        for s, n, c in chords:
            if s <= t < s + n:
                return c, s + n
        return None, length

    def next_root(t):
        for s, n, c in chords:
            if s > t and c:
                return c["bass"]
        return None

    # Steps -> (onset, duration, token), a held step extending the one before it.
    hits = []
    t = 0
    k = 0
    while t < length:
        tok = toks[k % len(toks)]
        if tok == "_" and hits and hits[-1][0] + hits[-1][1] == t:
            hits[-1][1] += step
        elif tok not in ("_", "-"):
            hits.append([t, step, tok])
        t += step
        k += 1
    previous = None
    for onset, dur, tok in hits:
        t = onset
        end = min(onset + dur, length)
        while t < end:  # a held step is struck again when the chord changes under it
            chord, chord_end = chord_at(t)
            piece = min(end, chord_end) - t
            if chord:
                keys = []
                if kind == "comp":
                    voiced = voicing([(p + transpose) % 12 for p in chord["tones"]], count, center, previous)
                    previous = voiced
                    for ch in tok:
                        if ch == "c":
                            keys += voiced
                        elif ch == "b":
                            keys.append(nearest((chord["bass"] + transpose) % 12, voiced[0] - 9))
                        elif ch.isdigit():
                            keys.append(voiced[min(int(ch), len(voiced) - 1)])
                        else:
                            raise ScoreError(f"{track.name}: bad comp step '{tok}'")
                else:
                    keys = [bass_key(tok, chord, transpose, center, next_root(t), track.name)]
                v = max(1, min(127, vel + accent(t, bar, beat_ticks(score))))
                for key in dict.fromkeys(keys):
                    ev.notes.append((start + t, max(1, int(piece * gate)), key, v))
            t += piece
    return ev


def nearest(pc, around):
    return min((k for k in range(around - 6, around + 7) if k % 12 == pc), key=lambda k: abs(k - around))


def bass_key(tok, chord, transpose, center, next_bass, name):
    root = nearest((chord["bass"] + transpose) % 12, center)
    real_root = root - ((chord["bass"] - chord["root"]) % 12)
    if real_root < root - 6:
        real_root += 12
    iv = chord["ivals"]
    if tok == "r":
        return root
    if tok == "f":
        return real_root + (iv[2] if len(iv) > 2 and iv[2] in (6, 7, 8) else 7)
    if tok == "d":
        return real_root + (iv[2] if len(iv) > 2 and iv[2] in (6, 7, 8) else 7) - 12
    if tok == "o":
        return root + 12
    if tok == "t":
        return real_root + iv[1]
    if tok == "s":
        return real_root + (iv[3] if len(iv) > 3 and iv[3] < 12 else 12)
    if tok == "a":
        if next_bass is None:
            return real_root + 7
        target = nearest((next_bass + transpose) % 12, root)
        return target - 1 if target != root else real_root + 7
    raise ScoreError(f"{name}: bad bass step '{tok}'")


def drums_part(lines, start, length, track, score):
    ev = Events()
    bar = bar_ticks(score)
    grid = track.set.get("grid", ["16"])[0]
    vel = int(track.set.get("vel", ["90"])[0])
    step = length_ticks(grid, track.name)
    blocks = []  # (bars or None, rows)
    current = [None, []]
    for text, where in lines:
        key, *vals = text.split()
        if key == "bars":
            if current[1]:
                blocks.append(current)
            current = [int(vals[0]), []]
        elif key == "rest":
            return ev
        else:
            if key not in DRUMS:
                raise ScoreError(f"{where}: unknown drum '{key}'")
            cells = "".join(vals)
            if len(cells) * step % bar:
                raise ScoreError(f"{where}: drum row of {len(cells)} steps is not whole bars")
            current[1].append((DRUMS[key], cells))
    if current[1]:
        blocks.append(current)
    t0 = 0
    for bars, rows in blocks:
        span = bars * bar if bars else length - t0
        for key, cells in rows:
            t = 0
            while t < span:
                c = cells[(t // step) % len(cells)]
                if c in "xXo":
                    v = vel + (25 if c == "X" else -30 if c == "o" else 0) + accent(t0 + t, bar, beat_ticks(score)) // 2
                    ev.notes.append((start + t0 + t, step // 2, key, max(1, min(127, v))))
                t += step
        t0 += span
    if t0 != length:
        raise ScoreError(f"{track.name}: drum blocks cover {t0} of {length} ticks")
    return ev


# ---------------------------------------------------------------------------- the piece


def form_of(score):
    out = []
    for item in score.head["form"]:
        times = 1
        if "*" in item:
            item, n = item.split("*")
            times = int(n)
        name, _, tr = item.partition("^")
        for _ in range(times):
            out.append((name, int(tr) if tr else 0))
    return out


def arrange(score):
    """All parts laid out along the form: {track: Events}, tempo changes, end tick."""
    chords = chord_lists(score)
    tempos = [(0, float(score.head["tempo"][0]))]
    lengths = {}
    for name, seq in chords.items():
        lengths[name] = sum(n for _, n, _ in seq)
    # The length of a section is that of its chords, else of its written notes.
    for track in score.tracks:
        if track.set.get("kind", ["notes"])[0] == "notes":
            for name, lines in track.sections.items():
                _, n = notes_part(lines, 0, 0, track, score, [])
                if name in lengths and lengths[name] != n:
                    raise ScoreError(f"{track.name}: section {name} is {n} ticks, not {lengths[name]}")
                lengths[name] = n
    parts = {t.name: Events() for t in score.tracks}
    t = LEAD
    for name, transpose in form_of(score):
        if name not in lengths:
            raise ScoreError(f"section {name} has no chords and no notes")
        length = lengths[name]
        for track in score.tracks:
            kind = track.set.get("kind", ["notes"])[0]
            play = track.set.get("play", None)
            lines = track.sections.get(name)
            if kind == "notes":
                if lines is None:
                    continue
                ev, _ = notes_part(lines, t, transpose, track, score, tempos)
            elif kind in ("comp", "bass"):
                if lines is None and play is not None and name not in play:
                    continue
                if name not in chords:
                    continue
                ev = pattern_part(lines or [], t, length, transpose, track, score, chords[name], kind)
                ev.notes = [(s + 0, n, k, v) for s, n, k, v in ev.notes]
            elif kind == "drums":
                if lines is None:
                    continue
                ev = drums_part(lines, t, length, track, score)
            else:
                raise ScoreError(f"{track.name}: unknown kind '{kind}'")
            parts[track.name].notes += ev.notes
            parts[track.name].other += ev.other
        t += length
    return parts, tempos, t


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    """events: (tick, order, bytes); sorted and written with delta times and an end."""
    data = bytearray()
    last = 0
    for tick, _, msg in sorted(events, key=lambda e: (e[0], e[1])):
        data += varlen(tick - last) + msg
        last = tick
    data += b"\x00\xFF\x2F\x00"
    return b"MTrk" + len(data).to_bytes(4, "big") + bytes(data)


def meta(kind, payload):
    return bytes([0xFF, kind]) + varlen(len(payload)) + payload


def sysex(message):
    return b"\xF0" + varlen(len(message) - 1) + message[1:]


def channel_setup(track, xg):
    ch = int(track.set["channel"][0]) - 1
    out = []
    if xg and "xg" in track.set:
        msb, lsb, prog = track.set["xg"]
    else:
        msb, lsb, prog = "0", "0", track.set.get("gm", ["acoustic_grand_piano"])[0]
    program = KITS[prog] if prog in KITS else PROGRAM[prog] if prog in PROGRAM else int(prog)
    if xg:
        out += [bytes([0xB0 | ch, 0, int(msb)]), bytes([0xB0 | ch, 32, int(lsb)])]
    if xg or ch != 9:
        out.append(bytes([0xC0 | ch, program]))
    for name, cc, default in (("volume", 7, 100), ("expression", 11, 127), ("pan", 10, 64),
                              ("reverb", 91, 40), ("chorus", 93, 0)):
        out.append(bytes([0xB0 | ch, cc, int(track.set.get(name, [default])[0])]))
    return ch, out


def write_midi(score, parts, tempos, end, xg):
    bar = bar_ticks(score)
    num, den = score.head.get("meter", ["4/4"])[0].split("/")
    conductor = [(0, 0, sysex(XG_ON if xg else GM_ON)),
                 (0, 1, meta(0x03, " ".join(score.head.get("title", ["untitled"])).encode("ascii"))),
                 (0, 2, meta(0x58, bytes([int(num), {1: 0, 2: 1, 4: 2, 8: 3, 16: 4}[int(den)], 24, 8])))]
    if xg:
        rev = XG_REVERB[score.head.get("xg_reverb", ["hall1"])[0]]
        cho = XG_CHORUS[score.head.get("xg_chorus", ["chorus1"])[0]]
        conductor.append((LEAD // 4, 3, sysex(bytes([0xF0, 0x43, 0x10, 0x4C, 0x02, 0x01, 0x00, *rev, 0xF7]))))
        conductor.append((LEAD // 4, 4, sysex(bytes([0xF0, 0x43, 0x10, 0x4C, 0x02, 0x01, 0x20, *cho, 0xF7]))))
    for tick, bpm in sorted(tempos):
        conductor.append((tick, 5, meta(0x51, round(60_000_000 / bpm).to_bytes(3, "big"))))
    tail = end + PPQ
    conductor.append((tail, 9, meta(0x01, b"fine")))
    chunks = [track_chunk(conductor)]
    for track in score.tracks:
        ch, setup = channel_setup(track, xg)
        ev = parts[track.name]
        events = [(LEAD // 2, 0, meta(0x03, track.name.encode("ascii")))]
        events += [(LEAD // 2, 1 + i, m) for i, m in enumerate(setup)]
        events += [(tick, 10 + order, bytes([m[0] | ch]) + m[1:]) for tick, order, m in ev.other]
        for s, n, key, v in ev.notes:
            events.append((s + n, 20, bytes([0x80 | ch, key, 0])))  # offs first at the same tick
            events.append((s, 30, bytes([0x90 | ch, key, v])))
        chunks.append(track_chunk(events))
    header = b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big") + len(chunks).to_bytes(2, "big") + PPQ.to_bytes(2, "big")
    del bar
    return header + b"".join(chunks)


def seconds(tempos, tick):
    total, last_t, bpm = 0.0, 0, None
    for t, b in sorted(tempos):
        if t > tick:
            break
        if bpm is not None:
            total += (t - last_t) / PPQ * 60 / bpm
        last_t, bpm = t, b
    return total + (tick - last_t) / PPQ * 60 / bpm


def build(path, out_dir):
    score = read_score(path)
    parts, tempos, end = arrange(score)
    last = max((s + n for ev in parts.values() for s, n, _, _ in ev.notes), default=end)
    gm_name, xg_name = score.head["files"]
    for name, xg in ((gm_name, False), (xg_name, True)):
        with open(os.path.join(out_dir, name + ".mid"), "wb") as f:
            f.write(write_midi(score, parts, tempos, max(end, last), xg))
    bars = (end - LEAD) / bar_ticks(score)
    print(f"{os.path.basename(path)}: {gm_name}.mid {xg_name}.mid, {bars:g} bars, {seconds(tempos, last):.1f} s")


def main():
    src = os.path.join(ROOT, "assets", "music")
    out = os.path.join(ROOT, "bgm")
    os.makedirs(out, exist_ok=True)
    names = sys.argv[1:] or sorted(f for f in os.listdir(src) if f.endswith(".score"))
    try:
        for name in names:
            build(os.path.join(src, name), out)
    except ScoreError as e:
        sys.exit(f"make_music: {e}")


if __name__ == "__main__":
    main()
