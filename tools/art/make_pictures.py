"""Builds the pictures in pic/ and the sprites in app/form_data/ from assets/art/pictures/.

JPEGs go through cjpeg with a fixed quality, BMPs and sprites through our own writers, so a
second run writes the same bytes. Sprites are cut out with a hard alpha threshold onto their
key colour: no half-blended key colour can survive around a shape.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from imagelib import Image, flatten, key_onto, write_bmp, write_ppm, write_sdib  # noqa: E402
from svg import render  # noqa: E402

# ART_OUT redirects the outputs to another tree (used to check that a rebuild is identical)
OUT = os.environ.get('ART_OUT', ROOT)
PIC = os.path.join(OUT, 'pic')
FORM = os.path.join(OUT, 'app', 'form_data')
JPEG_QUALITY = '92'

# name, width, height of the pictures the game loads from pic/
JPEGS = [('lmza_t1', 400, 145), ('lmza_s1x', 240, 250), ('lmza_s2x', 240, 250),
         ('lmza_s3x', 240, 250), ('lmza_s4x', 240, 250), ('lmza_s5x', 240, 250),
         ('vaz_b', 474, 260)]  # 260 high: the boss's introduction writes from y 260 on black
GBC_AT = (175, 102)       # where the game draws vaz_gbc over the battle background
GBC_SIZE = (84, 80)

# name, width, height, key or background colour, cut out onto the key?
SPRITES = [('ruzav0', 133, 129, (174, 0, 255), True), ('ruzav1', 133, 129, (174, 0, 255), True),
           ('gold', 74, 75, (0, 127, 249), False), ('mist2', 238, 169, (0, 107, 229), True)]


def supersampled(name, w, h, k=2):
    """Renders at k times the size and averages k x k blocks (premultiplied), for clean edges."""
    big = render(name, w * k, h * k)
    out = Image(w, h, (0, 0, 0, 0))
    for y in range(h):
        for x in range(w):
            acc = [0, 0, 0, 0]
            for dy in range(k):
                for dx in range(k):
                    r, g, b, a = big.get(x * k + dx, y * k + dy)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            if acc[3]:
                out.set(x, y, (round(acc[0] / acc[3]), round(acc[1] / acc[3]),
                               round(acc[2] / acc[3]), round(acc[3] / (k * k))))
    return out


def write_jpeg(path, img):
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, 'in.ppm')
        write_ppm(ppm, img)
        subprocess.run(['cjpeg', '-quality', JPEG_QUALITY, '-sample', '1x1', '-optimize',
                        '-outfile', path, ppm], check=True)


def read_jpeg(path):
    """Decodes a JPEG with djpeg, as the game's libjpeg would see it."""
    data = subprocess.run(['djpeg', '-pnm', path], check=True, capture_output=True).stdout
    # header "P6 <w> <h> 255" and exactly one whitespace byte; the pixels may begin with
    # bytes that look like whitespace, so the header is read token by token
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    if fields[0] != b'P6':
        raise ValueError(f'{path}: djpeg gave {fields[0]!r}, not a colour picture')
    w, h = int(fields[1]), int(fields[2])
    body = data[pos + 1:]
    img = Image(w, h)
    for i in range(w * h):
        img.px[i * 4:i * 4 + 3] = body[i * 3:i * 3 + 3]
    return img


def build_jpegs():
    for name, w, h in JPEGS:
        write_jpeg(os.path.join(PIC, name + '.jpg'), flatten(render(name, w, h), (0, 0, 0)))


def build_gbc():
    """The hit flash is laid over the piece of the battle background it covers, so the
    rectangle the game copies blends into the scene."""
    back = read_jpeg(os.path.join(PIC, 'vaz_b.jpg'))
    piece = back.crop(GBC_AT[0], GBC_AT[1], *GBC_SIZE)
    piece.over(render('vaz_gbc', *GBC_SIZE), 0, 0)
    write_bmp(os.path.join(PIC, 'vaz_gbc.bmp'), piece)


def build_sprites():
    for name, w, h, key, keyed in SPRITES:
        img = supersampled(name, w, h)
        img = key_onto(img, key) if keyed else flatten(img, key)
        if img.get(0, h - 1)[:3] != key:
            raise ValueError(f'{name}: the first stored pixel must carry the key colour')
        write_sdib(os.path.join(FORM, name + '.sdib'), img)


if __name__ == '__main__':
    os.makedirs(PIC, exist_ok=True)
    os.makedirs(FORM, exist_ok=True)
    build_jpegs()
    build_gbc()
    build_sprites()
