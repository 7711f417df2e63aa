"""Drawing code of the maze tiles (everything of the tile sheet but the hero, which is
pixel art in hero.txt). One function per tile; TILES lists which function draws which code.
The meaning of every code is in ../TILES.md. Edit a function and run tools/art/build.sh.

Rules that keep the maze readable and seamless:
- floors are flat, low-contrast textures; walls stand out with outlines and shadows;
- nothing crosses a tile edge except textures whose period divides 32, so tiles join cleanly;
- the wall tiles of a stage share one ground, so two walls side by side join too.
"""
from pixel import (T, tile, layer, speckle, tufts, ellipse, rect, bevel_rect, line, poly,
                   outline, drop, shade, blend, noise)

INK = (30, 34, 52)          # outline colour of objects


# ------------------------------------------------------------------ grounds

def pavers():
    """Sandstone pavers in a running bond: 16x8 stones, every second course shifted by 8."""
    img = tile()
    base, grout = (228, 208, 166), (186, 160, 118)
    for y in range(T):
        for x in range(T):
            course = y // 8
            sx = (x + (8 if course % 2 else 0)) % 16
            if y % 8 == 7 or sx == 15:
                c = grout
            else:
                r = noise(x, y, 7)
                c = shade(base, 0.18) if r < 0.06 else shade(base, -0.06) if r < 0.18 else base
                if y % 8 == 0 or sx == 0:
                    c = shade(base, 0.12)
                stone = noise(x // 16 + course * 5, course, 3)
                c = shade(c, (stone - 0.5) * 0.08)
            img.set(x, y, c)
    return img


def park_grass():
    img = tile()
    g = (104, 186, 76)
    speckle(img, g, [(shade(g, -0.14), 0.14), (shade(g, 0.16), 0.07)], seed=11)
    tufts(img, (shade(g, -0.25), shade(g, 0.25)), seed=12, count=6)
    return img


def mountain_grass():
    img = tile()
    g = (118, 152, 78)
    speckle(img, g, [(shade(g, -0.16), 0.16), (shade(g, 0.14), 0.08), ((150, 140, 96), 0.03)], 21)
    tufts(img, (shade(g, -0.3), shade(g, 0.2)), seed=22, count=5)
    return img


def dirt():
    img = tile()
    d = (196, 154, 104)
    speckle(img, d, [(shade(d, -0.12), 0.16), (shade(d, 0.15), 0.08), ((150, 120, 90), 0.02)], 31)
    for i in range(4):   # pebbles
        x, y = 3 + int(noise(i, 5, 32) * 26), 3 + int(noise(i, 6, 32) * 26)
        img.set(x, y, (236, 222, 196))
        img.set(x + 1, y, (168, 140, 110))
    return img


def bank_grass():
    img = tile()
    g = (128, 204, 100)
    speckle(img, g, [(shade(g, -0.12), 0.13), (shade(g, 0.18), 0.07), ((240, 240, 160), 0.006)], 41)
    tufts(img, (shade(g, -0.25), shade(g, 0.25)), seed=42, count=5)
    return img


def concrete():
    img = tile()
    c = (200, 202, 206)
    speckle(img, c, [(shade(c, -0.08), 0.18), (shade(c, 0.1), 0.08)], 51)
    for i in range(T):   # expansion joints every 16 pixels
        img.set(i, 0, shade(c, -0.18))
        img.set(0, i, shade(c, -0.18))
        img.set(i, 16, shade(c, -0.12))
        img.set(16, i, shade(c, -0.12))
    return img


def cloud_floor():
    img = tile()
    base = (246, 246, 255)
    for y in range(T):
        for x in range(T):
            # soft puffs on a 16-pixel lattice, periodic in 32
            px, py = (x % 16) - 8, (y % 16) - 8
            d = (px * px + py * py) / 64.0
            k = -0.06 * d
            if noise(x, y, 61) < 0.05:
                k -= 0.04
            c = shade(base, k)
            c = blend(c, (220, 226, 252), 0.25 * d)
            img.set(x, y, c)
    for x, y in ((6, 6), (22, 22)):
        img.set(x, y, (255, 255, 255))
    return img


def water(base=(64, 150, 224), seed=71):
    img = tile()
    speckle(img, base, [(shade(base, -0.1), 0.2), (shade(base, 0.08), 0.1)], seed)
    return img


# ------------------------------------------------------------------ stage 1: the park

def t_path():
    return pavers()


def t_hedge():
    img = park_grass()
    lay = layer()
    dark, mid = (40, 124, 58), (62, 158, 74)
    for y in range(3, 29):
        for x in range(2, 30):
            # a box hedge with rounded corners
            cx = min(x - 2, 29 - x)
            cy = min(y - 3, 28 - y)
            if cx + cy < 3:
                continue
            r = noise(x, y, 101)
            c = mid if r < 0.55 else dark if r < 0.85 else shade(mid, 0.3)
            if y < 7:
                c = shade(c, 0.15)
            if y > 24:
                c = shade(c, -0.2)
            lay.set(x, y, (*c, 255))
    outline(lay, (22, 70, 36))
    return drop(img, lay)


def t_fence():
    img = park_grass()
    lay = layer()
    wire = (46, 112, 84)
    for y in range(4, 30):
        for x in range(T):
            if (x + y) % 6 == 0 or (x - y) % 6 == 0:
                lay.set(x, y, (*wire, 255))
    rect(lay, 0, 2, 32, 5, (70, 150, 110))
    rect(lay, 0, 2, 32, 3, (120, 196, 150))
    rect(lay, 14, 2, 18, 31, (60, 130, 96))
    rect(lay, 14, 2, 15, 31, (110, 186, 140))
    rect(lay, 0, 29, 32, 31, (60, 130, 96))
    return drop(img, lay, shadow=0.25, dx=1, dy=1)


def tree(img, crown, crown_dark, trunk=(132, 86, 52), cy=12, r=12):
    lay = layer()
    rect(lay, 14, 20, 19, 30, trunk)
    rect(lay, 14, 20, 15, 30, shade(trunk, 0.25))
    outline(lay, INK)
    top = layer()
    ellipse(top, 16, cy, r + 1, r - 1, crown, light=0.3, dark=-0.25)
    for i in range(26):   # leaf clusters
        x, y = 5 + int(noise(i, 1, 111) * 22), cy - 9 + int(noise(i, 2, 111) * 17)
        if top.get(x, y)[3]:
            top.set(x, y, (*(crown_dark if noise(i, 3, 111) < 0.5 else shade(crown, 0.35)), 255))
    outline(top, shade(crown_dark, -0.4))
    drop(img, lay, shadow=0.3)
    return drop(img, top, shadow=0.3, dx=2, dy=3)


def t_tree():
    return tree(park_grass(), (76, 170, 70), (44, 120, 52))


def t_flowerbed():
    img = park_grass()
    lay = layer()
    bevel_rect(lay, 3, 5, 29, 28, (150, 100, 64))
    rect(lay, 5, 7, 27, 26, (110, 72, 48))
    colors = [(240, 70, 90), (255, 210, 60), (250, 140, 190), (255, 255, 255)]
    for i, (x, y) in enumerate([(8, 11), (15, 10), (22, 12), (11, 18), (19, 19), (25, 20), (7, 23), (16, 23)]):
        line(lay, x, y + 1, x, y + 3, (60, 150, 60))
        c = colors[i % 4]
        for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1)):
            lay.set(x + dx, y + dy, (*c, 255))
        lay.set(x, y - 1, (*shade(c, 0.4), 255))
    outline(lay, INK)
    return drop(img, lay)


def t_bench():
    img = park_grass()
    lay = layer()
    wood = (196, 128, 64)
    for y0 in (8, 13, 18):
        bevel_rect(lay, 3, y0, 29, y0 + 4, wood, 0.25)
    rect(lay, 5, 22, 8, 28, (70, 74, 90))
    rect(lay, 24, 22, 27, 28, (70, 74, 90))
    outline(lay, INK)
    return drop(img, lay)


def t_court():
    """Green hard court. Courts are built of many cells, so the tile carries no line of its
    own that would repeat in stripes; a faint sheen keeps it from looking flat."""
    img = tile()
    c = (58, 146, 112)
    speckle(img, c, [(shade(c, -0.06), 0.2), (shade(c, 0.06), 0.1)], 131)
    for i in range(6):
        x, y = 2 + int(noise(i, 1, 132) * 28), 2 + int(noise(i, 2, 132) * 28)
        img.set(x, y, shade(c, 0.18))
    return img


def t_lamp():
    img = park_grass()
    lay = layer()
    post = (64, 72, 96)
    rect(lay, 15, 10, 18, 29, post)
    rect(lay, 15, 10, 16, 29, shade(post, 0.3))
    rect(lay, 12, 27, 21, 30, post)
    ellipse(lay, 16.5, 7, 6, 5, (255, 236, 150), light=0.5)
    rect(lay, 11, 2, 22, 4, post)
    outline(lay, INK)
    return drop(img, lay)


def t_pond():
    """Still pond water: soft ripples at scattered places, so a whole pond of these cells
    shows no grid."""
    img = water((70, 150, 214), 141)
    for x, y, n in ((5, 6, 4), (19, 12, 5), (9, 22, 3), (24, 26, 4)):
        for d in range(n):
            img.set(x + d, y, (170, 220, 250))
        img.set(x + 1, y + 1, (110, 180, 230))
    return img


def sparkle(img, x, y, color=(255, 255, 255)):
    for d in (1, 2):
        for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)):
            img.set(x + dx, y + dy, color if d == 1 else shade(color, -0.05))
    img.set(x, y, (255, 255, 255))


def t_ball():
    img = pavers()
    lay = layer()
    ellipse(lay, 16, 17, 8, 8, (214, 236, 60), light=0.35, dark=-0.22)
    for y in range(T):   # the ball's seam
        for x in range(T):
            dx, dy = x + 0.5 - 16, y + 0.5 - 17
            if lay.get(x, y)[3] and abs((dx * dx) / 10.0 - dy - 0.5) < 0.9 and abs(dx) < 7:
                lay.set(x, y, (250, 252, 240, 255))
    outline(lay, INK)
    drop(img, lay, shadow=0.3)
    sparkle(img, 25, 7)
    sparkle(img, 6, 24, (255, 250, 200))
    return img


# ------------------------------------------------------------------ stage 2: the mountain

def t_trail():
    return dirt()


def t_rockface():
    img = tile()
    base = (146, 142, 150)
    for y in range(T):
        for x in range(T):
            # slabs in horizontal strata, lighter at the top of each
            band = y % 11
            k = 0.22 if band == 0 else -0.22 if band == 10 else 0.0
            r = noise(x, y, 201)
            k += 0.1 if r < 0.08 else -0.08 if r < 0.25 else 0
            img.set(x, y, shade(base, k))
    for (x0, y0, x1, y1) in ((6, 2, 9, 8), (20, 13, 24, 19), (12, 24, 15, 30), (27, 3, 25, 8)):
        line(img, x0, y0, x1, y1, (96, 90, 104))
    return img


def t_pine():
    img = mountain_grass()
    lay = layer()
    rect(lay, 14, 24, 18, 30, (120, 76, 48))
    needles = (38, 112, 72)
    for top, half, bottom in ((2, 5, 10), (6, 8, 16), (11, 11, 25)):
        poly(lay, [(16, top), (16 + half, bottom), (16 - half, bottom)], needles)
    for y in range(T):
        for x in range(T):
            c = lay.get(x, y)
            if c[3] and c[:3] == needles:
                k = 0.22 if x < 15 and noise(x, y, 211) < 0.45 else -0.18 if x > 18 else 0
                lay.set(x, y, (*shade(needles, k), 255))
    outline(lay, (20, 50, 40))
    return drop(img, lay, shadow=0.3, dx=2, dy=2)


def t_boulder():
    img = dirt()
    lay = layer()
    ellipse(lay, 16, 17, 12, 10, (160, 156, 166), light=0.3, dark=-0.3)
    line(lay, 12, 12, 16, 17, (112, 106, 120))
    line(lay, 16, 17, 15, 22, (112, 106, 120))
    outline(lay, INK)
    return drop(img, lay)


def t_bush():
    img = mountain_grass()
    lay = layer()
    for cx, cy, r in ((10, 18, 8), (22, 17, 8), (16, 11, 8), (16, 21, 9)):
        ellipse(lay, cx, cy, r, r - 1, (70, 136, 62), light=0.25, dark=-0.2)
    for i in range(20):
        x, y = 4 + int(noise(i, 1, 221) * 24), 4 + int(noise(i, 2, 221) * 24)
        if lay.get(x, y)[3]:
            lay.set(x, y, (*shade((70, 136, 62), 0.35), 255))
    outline(lay, (30, 70, 36))
    return drop(img, lay)


def t_cliff():
    img = tile()
    for y in range(T):
        for x in range(T):
            r = noise(x, y, 231)
            c = (54, 50, 70) if r < 0.7 else (68, 64, 86) if r < 0.93 else (90, 86, 110)
            img.set(x, y, c)
    for i in range(6):   # faint rocks far below
        x, y = 3 + int(noise(i, 1, 232) * 25), 3 + int(noise(i, 2, 232) * 25)
        img.set(x, y, (104, 100, 124))
        img.set(x + 1, y, (80, 76, 98))
    return img


def t_stream():
    img = water((72, 160, 220), 241)
    for i in range(7):
        x, y = 2 + int(noise(i, 1, 242) * 26), 2 + int(noise(i, 2, 242) * 28)
        for d in range(3):
            img.set(x + d, y, (226, 246, 255))
    return img


def t_signpost():
    img = mountain_grass()
    lay = layer()
    wood = (176, 118, 66)
    rect(lay, 15, 8, 18, 30, shade(wood, -0.15))
    poly(lay, [(5, 7), (24, 7), (28, 11), (24, 15), (5, 15)], wood)
    for x in range(8, 22, 3):
        lay.set(x, 11, (*shade(wood, -0.45), 255))
        lay.set(x + 1, 11, (*shade(wood, -0.45), 255))
    line(lay, 6, 8, 23, 8, shade(wood, 0.3))
    outline(lay, INK)
    return drop(img, lay)


def t_stump():
    img = mountain_grass()
    lay = layer()
    bark = (130, 84, 50)
    rect(lay, 8, 14, 24, 26, bark)
    ellipse(lay, 16, 14, 8, 4, (214, 172, 112), light=0.1, dark=-0.1)
    ellipse(lay, 16, 14, 4, 2, (186, 140, 90), light=0, dark=0)
    for x in range(9, 24, 3):
        line(lay, x, 18, x, 25, shade(bark, -0.25))
    for cx, cy in ((6, 24), (26, 26)):
        ellipse(lay, cx, cy - 2, 3, 2, (226, 64, 56), light=0.3, dark=-0.2)
        rect(lay, cx - 1, cy - 1, cx + 1, cy + 2, (244, 236, 220))
        lay.set(cx - 1, cy - 3, (255, 255, 255, 255))
    outline(lay, INK)
    return drop(img, lay)


def t_nest():
    img = dirt()
    lay = layer()
    ellipse(lay, 16, 21, 12, 6, (150, 106, 60), light=0.2, dark=-0.3)
    for i in range(30):
        x, y = 5 + int(noise(i, 1, 251) * 22), 16 + int(noise(i, 2, 251) * 10)
        if lay.get(x, y)[3]:
            lay.set(x, y, (*((196, 150, 92) if i % 2 else (110, 76, 40)), 255))
    ellipse(lay, 16, 14, 6, 8, (250, 246, 226), light=0.3, dark=-0.12)
    for i in range(8):
        x, y = 12 + int(noise(i, 3, 252) * 8), 9 + int(noise(i, 4, 252) * 10)
        if lay.get(x, y)[3]:
            lay.set(x, y, (120, 170, 200, 255))
    outline(lay, INK)
    drop(img, lay)
    sparkle(img, 25, 6)
    return img


# ------------------------------------------------------------------ stage 3: the riverside

def t_bank():
    return bank_grass()


def t_river():
    """Flowing water. The game scrolls it down a pixel a frame, wrapping bottom to top, so
    every streak is periodic in 32 vertically and the top row joins the bottom row."""
    img = tile()
    deep, mid, light = (40, 118, 200), (58, 142, 222), (150, 208, 246)
    for y in range(T):
        for x in range(T):
            # gentle vertical ripples: a wave that drifts with the current
            import math
            w = math.sin((y + 6 * math.sin(x * 2 * math.pi / 32)) * 2 * math.pi / 16)
            c = mid if w > -0.3 else deep
            img.set(x, y, c)
    for i, (x, y, n) in enumerate([(4, 3, 5), (13, 11, 6), (24, 6, 4), (8, 20, 6), (20, 24, 5), (28, 17, 4)]):
        for d in range(n):   # foam streaks along the current
            img.set(x, (y + d) % T, light if d < n - 1 else (210, 236, 255))
    return img


def t_planks():
    img = tile()
    wood = (188, 132, 78)
    for y in range(T):
        for x in range(T):
            board = y // 8
            k = (noise(board, 0, 301) - 0.5) * 0.12
            if y % 8 == 7:
                c = shade(wood, -0.45)
            elif y % 8 == 0:
                c = shade(wood, 0.2)
            else:
                c = shade(wood, k + (-0.08 if noise(x // 3, y, 302) < 0.2 else 0))
            img.set(x, y, c)
    for y0 in range(0, T, 8):
        for x in (3, 28):
            img.set(x, y0 + 3, (90, 70, 60))
    return img


def t_reeds():
    img = bank_grass()
    lay = layer()
    for i, x in enumerate((5, 9, 13, 17, 21, 25, 28)):
        top = 4 + int(noise(i, 1, 311) * 8)
        line(lay, x, top, x + (1 if i % 2 else -1), 29, (90, 150, 64))
        rect(lay, x - 1, top, x + 1, top + 5, (140, 96, 56))
    outline(lay, (40, 70, 36))
    return drop(img, lay, shadow=0.2)


def t_willow():
    img = bank_grass()
    lay = layer()
    rect(lay, 14, 16, 19, 30, (120, 90, 60))
    outline(lay, INK)
    drop(img, lay)
    top = layer()
    ellipse(top, 16, 11, 12, 9, (120, 186, 84), light=0.3, dark=-0.2)
    for x in range(5, 28, 2):   # hanging fronds
        n = 14 + int(noise(x, 1, 321) * 8)
        line(top, x, 10, x, n, (96, 164, 70) if x % 4 else (140, 204, 100))
    outline(top, (40, 90, 40))
    return drop(img, top, shadow=0.3)


def t_shallows():
    img = water((80, 160, 214), 331)
    lay = layer()
    for cx, cy, r in ((10, 11, 6), (22, 20, 7), (9, 24, 4)):
        ellipse(lay, cx, cy, r, r - 1, (150, 146, 156), light=0.35, dark=-0.3)
    outline(lay, INK)
    drop(img, lay, shadow=0.2)
    for x, y in ((15, 6), (28, 10), (4, 17)):
        img.set(x, y, (220, 240, 255))
        img.set(x + 1, y, (220, 240, 255))
    return img


def t_burrow():
    img = bank_grass()
    lay = layer()
    ellipse(lay, 16, 19, 13, 9, (156, 116, 78), light=0.25, dark=-0.25)
    ellipse(lay, 16, 21, 6, 4, (40, 28, 24), light=0, dark=0)
    outline(lay, INK)
    drop(img, lay)
    for x, y in ((10, 28), (13, 29), (20, 28)):   # little paw prints
        img.set(x, y, (96, 70, 50))
    return img


def t_postfence():
    img = bank_grass()
    lay = layer()
    wood = (170, 120, 72)
    rect(lay, 0, 10, 32, 13, wood)
    rect(lay, 0, 19, 32, 22, wood)
    rect(lay, 0, 10, 32, 11, shade(wood, 0.3))
    rect(lay, 0, 19, 32, 20, shade(wood, 0.3))
    for x0 in (4, 20):
        bevel_rect(lay, x0, 6, x0 + 5, 28, shade(wood, -0.1))
    return drop(img, lay, shadow=0.25)


def t_berries():
    img = bank_grass()
    lay = layer()
    for cx, cy, r in ((11, 17, 9), (21, 16, 9), (16, 11, 8)):
        ellipse(lay, cx, cy, r, r - 1, (58, 140, 76), light=0.25, dark=-0.2)
    outline(lay, (26, 70, 40))
    for i in range(9):
        x, y = 7 + int(noise(i, 1, 341) * 18), 8 + int(noise(i, 2, 341) * 14)
        lay.set(x, y, (120, 60, 170, 255))
        lay.set(x, y - 1, (190, 140, 230, 255))
    return drop(img, lay)


def t_tangerine():
    img = bank_grass()
    lay = layer()
    ellipse(lay, 16, 18, 9, 8, (255, 150, 30), light=0.35, dark=-0.22)
    for x, y in ((13, 15), (18, 20), (20, 15), (12, 21)):
        lay.set(x, y, (*shade((255, 150, 30), -0.12), 255))
    outline(lay, INK)
    leaf = layer()
    poly(leaf, [(16, 10), (22, 6), (25, 8), (19, 11)], (60, 160, 60))
    line(leaf, 16, 9, 16, 11, (90, 70, 40))
    outline(leaf, (26, 70, 36))
    drop(img, lay)
    drop(img, leaf, shadow=0)
    sparkle(img, 6, 7)
    sparkle(img, 27, 25, (255, 240, 200))
    return img


# ------------------------------------------------------------------ stage 4: the town

def t_brickwall():
    img = tile()
    brick, mortar = (178, 86, 66), (214, 200, 184)
    for y in range(T):
        for x in range(T):
            course = y // 8
            sx = (x + (8 if course % 2 else 0)) % 16
            if y % 8 == 7 or sx == 15:
                c = mortar
            else:
                k = (noise(x // 16 + course * 3, course, 401) - 0.5) * 0.2
                c = shade(brick, k + (0.15 if y % 8 == 0 else 0))
            img.set(x, y, c)
    lay = layer()
    bevel_rect(lay, 8, 6, 24, 24, (236, 232, 220), 0.2)
    rect(lay, 10, 8, 22, 22, (120, 180, 232))
    rect(lay, 15, 8, 17, 22, (236, 232, 220))
    rect(lay, 10, 14, 22, 16, (236, 232, 220))
    for d in range(4):
        lay.set(11 + d, 12 - d, (220, 240, 255, 255))
    return drop(img, lay, shadow=0.2)


def t_mesh():
    img = concrete()
    lay = layer()
    for y in range(4, 30):
        for x in range(T):
            if (x + y) % 5 == 0 or (x - y) % 5 == 0:
                lay.set(x, y, (60, 110, 190, 255))
    rect(lay, 0, 3, 32, 5, (50, 90, 170))
    rect(lay, 6, 3, 9, 31, (50, 90, 170))
    rect(lay, 22, 3, 25, 31, (50, 90, 170))
    rect(lay, 6, 3, 7, 31, (120, 160, 230))
    rect(lay, 22, 3, 23, 31, (120, 160, 230))
    return drop(img, lay, shadow=0.2, dx=1, dy=1)


def t_streettree():
    img = concrete()
    lay = layer()
    ellipse(lay, 16, 26, 10, 4, (150, 150, 160), light=0.25, dark=-0.25)
    outline(lay, INK)
    drop(img, lay, shadow=0.2)
    return tree(img, (92, 178, 80), (52, 128, 58), cy=11, r=11)


def t_vending():
    img = concrete()
    lay = layer()
    bevel_rect(lay, 6, 2, 26, 30, (220, 60, 70), 0.25)
    rect(lay, 8, 4, 24, 14, (230, 240, 250))
    for i, c in enumerate([(60, 140, 230), (250, 200, 40), (70, 190, 90), (250, 120, 40)]):
        rect(lay, 9 + i * 4, 6, 11 + i * 4, 12, c)
        lay.set(9 + i * 4, 6, (*shade(c, 0.5), 255))
    rect(lay, 8, 16, 24, 18, (60, 40, 50))
    rect(lay, 19, 20, 23, 24, (250, 240, 120))
    rect(lay, 9, 25, 23, 28, (60, 40, 50))
    outline(lay, INK)
    return drop(img, lay)


def t_track():
    img = tile()
    c = (196, 88, 66)
    speckle(img, c, [(shade(c, -0.08), 0.25), (shade(c, 0.1), 0.1)], 441)
    for y in range(T):
        img.set(0, y, (246, 240, 236))
        img.set(1, y, (236, 230, 226))
    return img


def t_cursor():
    """The battle command cursor: a winged arrow pointing at the command, on black."""
    img = tile()
    lay = layer()
    poly(lay, [(8, 6), (27, 16), (8, 26), (12, 16)], (255, 214, 64))
    poly(lay, [(10, 9), (23, 16), (12, 16)], (255, 246, 176))
    outline(lay, (150, 80, 20))
    img.over(lay, 0, 0)
    for x, y in ((4, 12), (3, 20), (5, 16)):
        img.set(x, y, (120, 240, 255))
    return img


def t_border():
    """The frame around the maze view: a bevelled indigo panel with a gold rim and a gem."""
    img = tile()
    base = (58, 64, 130)
    for y in range(T):
        for x in range(T):
            k = 0.0
            if x < 2 or y < 2:
                k = 0.35
            elif x > 29 or y > 29:
                k = -0.45
            elif noise(x, y, 361) < 0.1:
                k = -0.06
            img.set(x, y, shade(base, k))
    for i in range(4, 28):
        for (x, y) in ((i, 4), (i, 27), (4, i), (27, i)):
            img.set(x, y, (230, 188, 80))
    lay = layer()
    poly(lay, [(16, 10), (22, 16), (16, 22), (10, 16)], (90, 220, 240))
    poly(lay, [(16, 11), (19, 14), (16, 17), (13, 14)], (200, 250, 255))
    outline(lay, (20, 40, 80))
    img.over(lay, 0, 0)
    return img


def t_bleachers():
    img = tile()
    for y in range(T):
        step = y // 8
        for x in range(T):
            if y % 8 < 2:
                c = (236, 236, 240)
            else:
                c = (70, 110, 200) if step % 2 == 0 else (240, 190, 60)
                if y % 8 == 7:
                    c = shade(c, -0.35)
            img.set(x, y, c)
    for y0 in range(0, T, 8):
        for x in range(0, T, 8):
            img.set(x, y0 + 4, (40, 50, 80))
    return img


def t_planter():
    img = concrete()
    lay = layer()
    bevel_rect(lay, 3, 14, 29, 29, (168, 130, 96), 0.25)
    for cx, cy in ((9, 12), (16, 10), (23, 12)):
        ellipse(lay, cx, cy, 5, 4, (84, 170, 80), light=0.3, dark=-0.2)
    for x, y, c in ((8, 10, (255, 220, 60)), (16, 8, (250, 110, 150)), (23, 10, (255, 255, 255))):
        lay.set(x, y, (*c, 255))
        lay.set(x + 1, y, (*c, 255))
    outline(lay, INK)
    return drop(img, lay)


def t_medal():
    img = pavers()
    lay = layer()
    poly(lay, [(10, 3), (15, 3), (18, 14), (13, 14)], (220, 50, 60))
    poly(lay, [(22, 3), (17, 3), (14, 14), (19, 14)], (40, 90, 200))
    ellipse(lay, 16, 20, 8, 8, (250, 200, 50), light=0.4, dark=-0.25)
    ellipse(lay, 16, 20, 4, 4, (236, 170, 30), light=0.2, dark=0.15)
    outline(lay, INK)
    drop(img, lay)
    sparkle(img, 26, 14)
    sparkle(img, 6, 26, (255, 240, 180))
    return img


# ------------------------------------------------------------------ stage 5: above the clouds

def t_sky():
    img = tile()
    base = (116, 176, 244)
    speckle(img, base, [(shade(base, 0.08), 0.05), ((255, 255, 255), 0.004)], 501)
    for x0, y0, n in ((3, 9, 7), (18, 24, 9)):   # faint wisps far below
        for d in range(n):
            img.set(x0 + d, y0, shade(base, 0.3))
            if 1 < d < n - 2:
                img.set(x0 + d, y0 - 1, shade(base, 0.18))
    return img


def t_cloud():
    return cloud_floor()


def t_cloudbank():
    img = cloud_floor()
    lay = layer()
    for cx, cy, r in ((9, 18, 8), (23, 18, 8), (16, 11, 9), (16, 21, 10)):
        ellipse(lay, cx, cy, r, r - 1, (255, 255, 255), light=0.0, dark=-0.1)
    for y in range(T):
        for x in range(T):
            c = lay.get(x, y)
            if c[3] and y > 20:
                lay.set(x, y, (*blend(c[:3], (200, 206, 240), (y - 20) / 14), 255))
    outline(lay, (150, 160, 210))
    return drop(img, lay, shadow=0.12)


def t_rainbow():
    img = cloud_floor()
    lay = layer()
    bands = [(240, 80, 90), (250, 160, 60), (250, 230, 80), (90, 200, 110), (80, 150, 240), (150, 100, 220)]
    import math
    for y in range(T):
        for x in range(T):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 30)
            i = int((d - 8) // 2.5)
            if 0 <= i < len(bands) and y < 30:
                lay.set(x, y, (*bands[i], 255))
    outline(lay, (120, 110, 170))
    return drop(img, lay, shadow=0.1)


def t_pillar():
    img = cloud_floor()
    lay = layer()
    marble = (240, 238, 248)
    bevel_rect(lay, 9, 7, 23, 27, marble, 0.0)
    for x in (11, 14, 17, 20):
        line(lay, x, 8, x, 26, (206, 204, 226))
    bevel_rect(lay, 6, 3, 26, 7, (250, 222, 140), 0.25)
    bevel_rect(lay, 6, 27, 26, 30, (250, 222, 140), 0.25)
    outline(lay, (110, 110, 150))
    return drop(img, lay, shadow=0.15)


def t_star():
    """A star shard twinkling in the open sky: part of the sky around the cloud paths (a wall
    like the sky itself), so it sits on the sky's blue with a soft glow and casts no shadow
    on any floor."""
    img = t_sky()
    import math
    glow = (150, 196, 246)
    for y in range(T):
        for x in range(T):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 16)
            if d < 13:
                img.set(x, y, blend(img.get(x, y), glow, 0.55 * (1 - d / 13)))
    lay = layer()
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 9 if i % 2 == 0 else 4
        pts.append((16 + r * math.cos(a), 16 + r * math.sin(a)))
    poly(lay, pts, (255, 236, 150))
    outline(lay, (214, 170, 70))
    img.over(lay, 0, 0)
    for x, y in ((5, 7), (26, 24), (24, 6)):
        sparkle(img, x, y)
    return img


def t_lattice():
    img = cloud_floor()
    lay = layer()
    gold = (236, 190, 70)
    rect(lay, 0, 4, 32, 7, gold)
    rect(lay, 0, 26, 32, 29, gold)
    for x in range(T):
        for y in range(7, 26):
            if (x + y) % 8 == 0 or (x - y) % 8 == 0:
                lay.set(x, y, (*shade(gold, 0.15), 255))
    rect(lay, 0, 4, 32, 5, shade(gold, 0.45))
    return drop(img, lay, shadow=0.15, dx=1, dy=1)


def t_fountain():
    img = cloud_floor()
    lay = layer()
    ellipse(lay, 16, 23, 12, 6, (236, 236, 248), light=0.1, dark=-0.15)
    ellipse(lay, 16, 22, 9, 3, (110, 190, 246), light=0.3, dark=0)
    rect(lay, 15, 6, 18, 22, (236, 236, 248))
    ellipse(lay, 16.5, 7, 5, 2, (110, 190, 246), light=0.4, dark=0)
    outline(lay, (110, 110, 150))
    drop(img, lay, shadow=0.15)
    for x, y in ((10, 10), (23, 11), (8, 15), (25, 16)):
        img.set(x, y, (170, 220, 255))
    return img


def t_lantern():
    """A paper lantern floating in the open sky beside the palace's gates: drawn on the sky,
    hung from a thread, so it reads as part of the sky and not as something on the path."""
    img = t_sky()
    import math
    for y in range(T):
        for x in range(T):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 17)
            if d < 14:
                img.set(x, y, blend(img.get(x, y), (255, 214, 150), 0.45 * (1 - d / 14)))
    lay = layer()
    line(lay, 16, 0, 16, 5, (90, 70, 60))
    ellipse(lay, 16, 16, 7, 9, (255, 170, 80), light=0.35, dark=-0.2)
    rect(lay, 12, 6, 21, 8, (170, 60, 50))
    rect(lay, 12, 25, 21, 27, (170, 60, 50))
    for y in (12, 16, 20):
        line(lay, 10, y, 22, y, (230, 120, 60))
    outline(lay, INK)
    img.over(lay, 0, 0)
    return img


def t_gate():
    img = cloud_floor()
    lay = layer()
    import math
    for y in range(T):
        for x in range(T):
            dx = x + 0.5 - 16
            inner = (y > 12 and abs(dx) < 7) or (y <= 12 and math.hypot(dx, y - 12) < 7)
            outer = (y > 12 and abs(dx) < 11) or (y <= 12 and math.hypot(dx, y - 12) < 11)
            if y > 30:
                continue
            if inner and y > 5:
                t = min(1.0, max(0.0, (y - 5) / 25))
                lay.set(x, y, (*blend((255, 255, 230), (170, 220, 255), t), 255))
            elif outer and y > 1:
                lay.set(x, y, (*(250, 206, 70), 255))
    outline(lay, (150, 100, 30))
    drop(img, lay, shadow=0.15)
    sparkle(img, 16, 16)
    sparkle(img, 4, 6, (255, 246, 190))
    sparkle(img, 28, 25, (210, 240, 255))
    return img


TILES = {
    0: t_path, 1: t_hedge, 2: t_fence, 3: t_tree, 4: t_flowerbed, 5: t_bench, 6: t_court,
    7: t_lamp, 8: t_pond, 9: t_ball,
    10: t_trail, 11: t_rockface, 12: t_pine, 13: t_boulder, 14: t_bush, 15: t_cliff,
    16: t_stream, 17: t_signpost, 18: t_stump, 19: t_nest,
    20: t_bank, 21: t_river, 22: t_planks, 23: t_reeds, 24: t_willow, 25: t_shallows,
    26: t_burrow, 27: t_postfence, 28: t_berries, 29: t_tangerine,
    30: t_brickwall, 31: t_mesh, 32: t_streettree, 33: t_vending, 34: t_track, 35: t_cursor,
    36: t_border, 37: t_bleachers, 38: t_planter, 39: t_medal,
    40: t_sky, 41: t_cloud, 42: t_cloudbank, 43: t_rainbow, 44: t_pillar, 45: t_star,
    46: t_lattice, 47: t_fountain, 48: t_lantern, 49: t_gate,
}
