"""Pixel-art drawing kit for the 32x32 maze tiles.

A Tile is an RGBA image; shapes are drawn into transparent layers that get a light-from-top-
left shading and a dark outline, then are dropped onto a ground texture with a soft shadow.
Randomness is a fixed hash of (x, y, seed), so every run draws the same pixels.
"""
import math

from imagelib import Image

T = 32
CLEAR = (0, 0, 0, 0)


def noise(x, y, seed=0):
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65536.0


def shade(c, k):
    """k > 0 lightens towards white, k < 0 darkens towards black."""
    if k >= 0:
        return tuple(round(v + (255 - v) * k) for v in c[:3])
    return tuple(round(v * (1 + k)) for v in c[:3])


def blend(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def tile(fill=(0, 0, 0)):
    return Image(T, T, fill)


def layer():
    return Image(T, T, CLEAR)


# --------------------------------------------------------------- grounds

def speckle(img, base, marks, seed, wrap=True):
    """Fills with `base` and scatters (colour, probability) marks; a pure per-pixel pattern
    has no features that cross an edge, so copies of the tile join without a seam."""
    for y in range(img.h):
        for x in range(img.w):
            c = base
            r = noise(x, y, seed)
            acc = 0.0
            for col, p in marks:
                acc += p
                if r < acc:
                    c = col
                    break
            img.set(x, y, c)


def tufts(img, colors, seed, count, margin=2):
    """Little two-pixel grass blades placed away from the edges."""
    for i in range(count):
        x = margin + int(noise(i, 1, seed) * (T - 2 * margin))
        y = margin + 1 + int(noise(i, 2, seed) * (T - 2 * margin - 1))
        img.set(x, y, colors[0])
        img.set(x, y - 1, colors[1])
        img.set(x + 1, y, colors[0])


# --------------------------------------------------------------- shapes

def ellipse(lay, cx, cy, rx, ry, color, light=0.25, dark=-0.3, band=0.35):
    """A filled ellipse lit from the top left: a light crescent and a dark lower right."""
    for y in range(T):
        for x in range(T):
            dx = (x + 0.5 - cx) / rx
            dy = (y + 0.5 - cy) / ry
            d = dx * dx + dy * dy
            if d <= 1.0:
                lx, ly = dx + 0.45, dy + 0.45
                if lx * lx + ly * ly < band and d < 0.8:
                    c = shade(color, light)
                elif dx * 0.7 + dy * 0.7 > 0.55:
                    c = shade(color, dark)
                else:
                    c = color
                lay.set(x, y, (*c, 255))


def rect(lay, x0, y0, x1, y1, color):
    """Filled rectangle, right and bottom exclusive."""
    for y in range(max(0, y0), min(lay.h, y1)):
        for x in range(max(0, x0), min(lay.w, x1)):
            lay.set(x, y, (*color[:3], 255))


def bevel_rect(lay, x0, y0, x1, y1, color, k=0.3):
    rect(lay, x0, y0, x1, y1, color)
    for x in range(x0, x1):
        lay.set(x, y0, (*shade(color, k), 255))
        lay.set(x, y1 - 1, (*shade(color, -k), 255))
    for y in range(y0, y1):
        lay.set(x0, y, (*shade(color, k), 255))
        lay.set(x1 - 1, y, (*shade(color, -k), 255))


def line(lay, x0, y0, x1, y1, color):
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(n + 1):
        x = round(x0 + (x1 - x0) * i / n)
        y = round(y0 + (y1 - y0) * i / n)
        lay.set(x, y, (*color[:3], 255))


def poly(lay, pts, color):
    """Filled polygon by the even-odd rule at pixel centres."""
    for y in range(T):
        yc = y + 0.5
        xs = []
        for i in range(len(pts)):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
            if (ay <= yc < by) or (by <= yc < ay):
                xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            for x in range(math.ceil(a - 0.5), math.floor(b - 0.5) + 1):
                lay.set(x, y, (*color[:3], 255))


def outline(lay, color):
    """Rings every shape of the layer with a one-pixel line (4-neighbourhood)."""
    add = []
    for y in range(T):
        for x in range(T):
            if lay.get(x, y)[3]:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < T and 0 <= ny < T and lay.get(nx, ny)[3]:
                    add.append((x, y))
                    break
    for x, y in add:
        lay.set(x, y, (*color[:3], 255))
    return lay


def drop(img, lay, shadow=0.35, dx=1, dy=2):
    """Puts a layer on the ground with a soft shadow below and to the right."""
    if shadow:
        for y in range(T):
            for x in range(T):
                sx, sy = x - dx, y - dy
                if 0 <= sx < T and 0 <= sy < T and lay.get(sx, sy)[3] and not lay.get(x, y)[3]:
                    img.set(x, y, shade(img.get(x, y), -shadow))
    img.over(lay, 0, 0)
    return img


# --------------------------------------------------------------- text grids

def read_grids(path):
    """Reads a palette and named 32x32 character grids:

        palette
        k 20 18 30        one character, then red green blue
        end
        tile 50 any words  followed by 32 rows of 32 characters
        mirror 56 54       tile 56 is tile 54 flipped left to right
    """
    pal, tiles, mirrors = {}, {}, []
    with open(path, encoding='utf-8') as f:
        lines = [l.rstrip('\n') for l in f]
    i = 0
    while i < len(lines):
        l = lines[i]
        if not l.strip() or l.startswith('#'):
            i += 1
        elif l == 'palette':
            i += 1
            while lines[i] != 'end':
                ch, r, g, b = lines[i].split()[:4]
                pal[ch] = (int(r), int(g), int(b))
                i += 1
            i += 1
        elif l.startswith('tile '):
            num = int(l.split()[1])
            rows = lines[i + 1:i + 1 + T]
            if len(rows) != T or any(len(r) != T for r in rows):
                raise ValueError(f'{path}: tile {num} must be {T} rows of {T} characters')
            img = tile()
            for y, row in enumerate(rows):
                for x, ch in enumerate(row):
                    if ch not in pal:
                        raise ValueError(f'{path}: tile {num} row {y}: unknown colour {ch!r}')
                    img.set(x, y, pal[ch])
            tiles[num] = img
            i += 1 + T
        elif l.startswith('mirror '):
            _, dst, src = l.split()
            mirrors.append((int(dst), int(src)))
            i += 1
        else:
            raise ValueError(f'{path}: cannot read line {i + 1}: {l!r}')
    for dst, src in mirrors:
        s = tiles[src]
        img = tile()
        for y in range(T):
            for x in range(T):
                img.set(x, y, s.get(T - 1 - x, y))
        tiles[dst] = img
    return tiles
