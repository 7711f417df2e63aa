#!/usr/bin/env python3
"""Builds the stage maps map/lmza1.lzm .. map/lmza5.lzm from the ASCII sources in
assets/maps/stage1.txt .. stage5.txt.  Run from anywhere:  python3 tools/maps/make_maps.py

A source has a 'name:' line, a 'legend:' block of lines '<char> <code> <meaning>' (one
character per tile code; two characters may share a code, e.g. 'S' marks the start on the
floor) and, after 'map:', the rows of the map, top row first, all of one width.
'#' starts a comment line.

The map file is little-endian: 4 reserved bytes, width, height, a reserved 16-bit field and
the name length (16 bits each), the name bytes, then width x height cell codes row by row.
The output depends only on the sources, so the same sources always give the same bytes.
"""
import pathlib
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def parse(path):
    name, legend, rows, section = None, {}, [], None
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        where = f'{path.name}:{number}'
        if section != 'map' and (not line.strip() or line.startswith('#')):
            continue
        if line.startswith('name:'):
            name = line[5:].strip()
        elif line.rstrip() == 'legend:':
            section = 'legend'
        elif line.rstrip() == 'map:':
            section = 'map'
        elif section == 'legend':
            parts = line.split(None, 2)
            if len(parts) < 2 or len(parts[0]) != 1 or not parts[1].isdigit() or int(parts[1]) > 255:
                sys.exit(f'{where}: a legend line is "<char> <code 0..255> <meaning>"')
            if parts[0] in legend:
                sys.exit(f'{where}: {parts[0]!r} is in the legend twice')
            legend[parts[0]] = int(parts[1])
        elif section == 'map':
            if not line:
                continue
            unknown = sorted(set(line) - set(legend))
            if unknown:
                sys.exit(f'{where}: characters not in the legend: {"".join(unknown)!r}')
            rows.append(line)
        else:
            sys.exit(f'{where}: unexpected line {line!r}')
    if name is None or not rows:
        sys.exit(f'{path.name}: needs a name: line and a map: block')
    if len({len(r) for r in rows}) != 1:
        sys.exit(f'{path.name}: rows differ in width')
    return name, legend, rows


def encode(name, legend, rows):
    name_bytes = name.encode('ascii')
    w, h = len(rows[0]), len(rows)
    header = bytes(4) + struct.pack('<HHHH', w, h, 0, len(name_bytes))
    cells = bytes(legend[ch] for row in rows for ch in row)
    return header + name_bytes + cells


def main():
    out_dir = ROOT / 'map'
    out_dir.mkdir(exist_ok=True)
    for stage in range(1, 6):
        src = ROOT / 'assets' / 'maps' / f'stage{stage}.txt'
        data = encode(*parse(src))
        (out_dir / f'lmza{stage}.lzm').write_bytes(data)
        print(f'map/lmza{stage}.lzm: {len(data)} bytes from {src.relative_to(ROOT)}')


if __name__ == '__main__':
    main()
