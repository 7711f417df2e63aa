"""Draws a review sheet of all the game's art: every tile enlarged with its number, every
picture at its own size, every sprite cut out on a dark and on a light ground.
Not shipped with the game; tools/art/build.sh --contact writes build-art/contact.png."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from imagelib import Image, write_png  # noqa: E402
from make_pictures import JPEGS, SPRITES, read_jpeg  # noqa: E402

# 3x5 glyphs, rows top to bottom, '#' set
FONT = {
    '0': '###,#.#,#.#,#.#,###', '1': '.#.,##.,.#.,.#.,###', '2': '###,..#,###,#..,###',
    '3': '###,..#,.##,..#,###', '4': '#.#,#.#,###,..#,..#', '5': '###,#..,###,..#,###',
    '6': '###,#..,###,#.#,###', '7': '###,..#,.#.,.#.,.#.', '8': '###,#.#,###,#.#,###',
    '9': '###,#.#,###,..#,###', 'A': '.#.,#.#,###,#.#,#.#', 'B': '##.,#.#,##.,#.#,##.',
    'C': '.##,#..,#..,#..,.##', 'D': '##.,#.#,#.#,#.#,##.', 'E': '###,#..,##.,#..,###',
    'F': '###,#..,##.,#..,#..', 'G': '.##,#..,#.#,#.#,.##', 'H': '#.#,#.#,###,#.#,#.#',
    'I': '###,.#.,.#.,.#.,###', 'J': '..#,..#,..#,#.#,.#.', 'K': '#.#,##.,#..,##.,#.#',
    'L': '#..,#..,#..,#..,###', 'M': '#.#,###,###,#.#,#.#', 'N': '##.,#.#,#.#,#.#,#.#',
    'O': '.#.,#.#,#.#,#.#,.#.', 'P': '##.,#.#,##.,#..,#..', 'Q': '.#.,#.#,#.#,##.,.##',
    'R': '##.,#.#,##.,#.#,#.#', 'S': '.##,#..,.#.,..#,##.', 'T': '###,.#.,.#.,.#.,.#.',
    'U': '#.#,#.#,#.#,#.#,###', 'V': '#.#,#.#,#.#,#.#,.#.', 'W': '#.#,#.#,###,###,#.#',
    'X': '#.#,#.#,.#.,#.#,#.#', 'Y': '#.#,#.#,.#.,.#.,.#.', 'Z': '###,..#,.#.,#..,###',
    '_': '...,...,...,...,###', '.': '...,...,...,...,.#.', ' ': '...,...,...,...,...',
}

DARK, LIGHT, INK = (28, 28, 40), (228, 228, 236), (250, 250, 250)


def text(img, x, y, s, color=INK, k=2):
    for ch in s.upper():
        rows = FONT.get(ch, FONT[' ']).split(',')
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit == '#':
                    for dy in range(k):
                        for dx in range(k):
                            img.set(x + gx * k + dx, y + gy * k + dy, color)
        x += 4 * k


def read_bmp24(path):
    with open(path, 'rb') as f:
        data = f.read()
    return dib_image(data, 14)


def read_sdib(path):
    with open(path, 'rb') as f:
        data = f.read()
    return dib_image(data, 5)


def dib_image(data, at):
    import struct
    _, w, h = struct.unpack('<Iii', data[at:at + 12])
    stride = (w * 3 + 3) & ~3
    base = at + 40
    img = Image(w, h)
    for y in range(h):
        row = base + (h - 1 - y) * stride
        for x in range(w):
            b, g, r = data[row + x * 3:row + x * 3 + 3]
            img.set(x, y, (r, g, b))
    return img


def cut(img, key):
    out = Image(img.w, img.h, (0, 0, 0, 0))
    for y in range(img.h):
        for x in range(img.w):
            c = img.get(x, y)
            if c[:3] != key:
                out.set(x, y, c)
    return out


def main(path):
    sheet = read_bmp24(os.path.join(ROOT, 'pic', 'lmza1.bmp'))
    k, cell = 3, 3 * 32 + 10
    out = Image(1600, 1560, DARK)
    text(out, 10, 8, 'TILE SHEET PIC/LMZA1.BMP  X3', k=3)
    for t in range(100):
        if t >= 60 and all(sheet.get(32 * (t % 10) + x, 32 * (t // 10) + y)[:3] == (0, 0, 0)
                           for x in range(32) for y in range(32)):
            continue
        x0, y0 = 10 + (t % 10) * cell, 40 + (t // 10) * (cell + 14)
        out.paste(sheet.crop(32 * (t % 10), 32 * (t // 10), 32, 32).scaled(k), x0, y0)
        text(out, x0, y0 + 98, str(t), k=2)
    # a 3x3 patch of each stage's floor and walls side by side, to check the joins
    y = 40 + 6 * (cell + 14) + 10
    text(out, 10, y, 'JOINS', k=3)
    for i, codes in enumerate([(0, 1, 2, 3), (10, 11, 12, 15), (20, 21, 22, 25), (0, 30, 31, 34), (41, 40, 42, 46)]):
        for j, c in enumerate(codes):
            for dy in range(2):
                for dx in range(2):
                    out.paste(sheet.crop(32 * (c % 10), 32 * (c // 10), 32, 32),
                              10 + i * 150 + (j % 2) * 64 + dx * 32, y + 30 + (j // 2) * 64 + dy * 32)
    # pictures
    x, y = 1090, 10
    for name, w, h in JPEGS:
        img = read_jpeg(os.path.join(ROOT, 'pic', name + '.jpg'))
        if x + w > 1590:
            x, y = 1090, y + 300
        text(out, x, y, name, k=2)
        out.paste(img, x, y + 14)
        x += w + 10
    y = 960
    gbc = read_bmp24(os.path.join(ROOT, 'pic', 'vaz_gbc.bmp'))
    text(out, 10, y, 'VAZ_GBC', k=2)
    out.paste(gbc, 10, y + 14)
    # sprites on dark and light
    x = 120
    for name, w, h, key, keyed in SPRITES:
        img = read_sdib(os.path.join(ROOT, 'app', 'form_data', name + '.sdib'))
        shown = cut(img, key) if keyed else img
        text(out, x, y, name, k=2)
        out.over(shown, x, y + 14)
        panel = Image(w, h, LIGHT)
        panel.over(shown, 0, 0)
        out.paste(panel, x, y + 24 + h)
        out.paste(img, x, y + 34 + 2 * h)
        x += w + 20
    write_png(path, out)


if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build-art', 'contact.png')
    os.makedirs(os.path.dirname(out), exist_ok=True)
    main(out)
