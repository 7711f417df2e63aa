#!/usr/bin/env python3
"""Prints every character the game can draw: printable ASCII, the replacement character a cut
text shows, and every other character written in the game's sources (the story, the screens
and the launcher all live there). Usage: game_chars.py REPO"""
import pathlib
import sys

root = pathlib.Path(sys.argv[1])
chars = {chr(c) for c in range(0x20, 0x7F)} | {"\ufffd"}
for folder in ("app", "maze", "story", "battle", "sound", "media"):
    for path in (root / folder).rglob("*"):
        if path.suffix in (".cpp", ".h") and "web" not in path.relative_to(root).parts:
            chars |= {c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F}
# Full-width digits: numbers on screen are built from them one by one.
chars |= {chr(0xFF10 + d) for d in range(10)}
print("".join(sorted(chars)))
