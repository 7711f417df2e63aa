#!/usr/bin/env python3
"""Draws a whole stage map with the tiles of pic/lmza1.bmp, for looking at a map while
editing it:  python3 tools/maps/preview.py 3 out.ppm   (codes past the sheet show black;
in stage 3 the river is shown still)."""
import pathlib
import struct
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_maps import ROOT, parse  # noqa: E402


def load_sheet():
    data = (ROOT / 'pic' / 'lmza1.bmp').read_bytes()
    offset = struct.unpack_from('<I', data, 10)[0]
    w, h, _, bits = struct.unpack_from('<iiHH', data, 18)
    assert bits == 24, 'the tile sheet is a 24-bit bitmap'
    stride = (w * 3 + 3) & ~3
    rows = []
    for y in range(abs(h)):
        src = (abs(h) - 1 - y) if h > 0 else y
        line = data[offset + src * stride: offset + src * stride + w * 3]
        rows.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(w)])
    return rows


def main():
    stage, out = int(sys.argv[1]), sys.argv[2]
    _, legend, rows = parse(ROOT / 'assets' / 'maps' / f'stage{stage}.txt')
    sheet = load_sheet()
    W, H = len(rows[0]) * 32, len(rows) * 32
    pix = bytearray(W * H * 3)
    for my, row in enumerate(rows):
        for mx, ch in enumerate(row):
            code = legend[ch]
            if code >= 100:
                continue
            for k in range(32):
                for l in range(32):
                    r, g, b = sheet[32 * (code // 10) + k][32 * (code % 10) + l]
                    i = ((32 * my + k) * W + 32 * mx + l) * 3
                    pix[i:i + 3] = bytes((r, g, b))
    with open(out, 'wb') as f:
        f.write(b'P6 %d %d 255\n' % (W, H) + bytes(pix))


if __name__ == '__main__':
    main()
