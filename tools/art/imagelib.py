"""Small, dependency-free image helpers for the art generators.

Images are RGBA, 8 bits per channel, kept in a bytearray row by row from the top.
Every writer here is byte-deterministic: no timestamps, no metadata that could vary.
"""
import struct
import zlib


class Image:
    def __init__(self, w, h, fill=(0, 0, 0, 255)):
        self.w, self.h = w, h
        if len(fill) == 3:
            fill = (*fill, 255)
        self.px = bytearray(bytes(fill) * (w * h))

    def get(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            if len(c) == 3:
                c = (*c, 255)
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(c)

    def copy(self):
        out = Image(self.w, self.h)
        out.px[:] = self.px
        return out

    def crop(self, x0, y0, w, h):
        out = Image(w, h)
        for y in range(h):
            src = ((y0 + y) * self.w + x0) * 4
            out.px[y * w * 4:(y + 1) * w * 4] = self.px[src:src + w * 4]
        return out

    def paste(self, other, x0, y0):
        """Copies `other` over this image, alpha ignored."""
        for y in range(other.h):
            ty = y0 + y
            if not 0 <= ty < self.h:
                continue
            for x in range(other.w):
                self.set(x0 + x, ty, other.get(x, y))

    def over(self, other, x0, y0):
        """Composites `other` (straight alpha) over this image."""
        for y in range(other.h):
            ty = y0 + y
            if not 0 <= ty < self.h:
                continue
            for x in range(other.w):
                tx = x0 + x
                if not 0 <= tx < self.w:
                    continue
                r, g, b, a = other.get(x, y)
                if a == 0:
                    continue
                if a == 255:
                    self.set(tx, ty, (r, g, b, 255))
                    continue
                R, G, B, A = self.get(tx, ty)
                self.set(tx, ty, (mix(R, r, a), mix(G, g, a), mix(B, b, a), max(A, a)))

    def scaled(self, k):
        """Nearest-neighbour enlargement by an integer factor."""
        out = Image(self.w * k, self.h * k)
        for y in range(out.h):
            sy = y // k
            row = bytearray()
            for x in range(self.w):
                row += bytes(self.px[(sy * self.w + x) * 4:(sy * self.w + x) * 4 + 4]) * k
            out.px[y * out.w * 4:(y + 1) * out.w * 4] = row
        return out

    def rgb_rows(self):
        for y in range(self.h):
            row = self.px[y * self.w * 4:(y + 1) * self.w * 4]
            yield bytes(b for i, b in enumerate(row) if i % 4 != 3)


def mix(a, b, alpha):
    return (a * (255 - alpha) + b * alpha + 127) // 255


# ---------------------------------------------------------------- PNG

def read_png(path):
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{path}: not a PNG file')
    pos, idat, w = 8, b'', 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b'IHDR':
            w, h, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError(f'{path}: only 8-bit RGB/RGBA non-interlaced PNG is read')
        elif kind == b'IDAT':
            idat += body
        elif kind == b'IEND':
            break
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    img = Image(w, h)
    prev = bytearray(stride)
    p = 0
    for y in range(h):
        ft = raw[p]
        line = bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        unfilter(ft, line, prev, bpp)
        if bpp == 4:
            img.px[y * w * 4:(y + 1) * w * 4] = line
        else:
            out = bytearray()
            for x in range(w):
                out += line[x * 3:x * 3 + 3] + b'\xff'
            img.px[y * w * 4:(y + 1) * w * 4] = out
        prev = line
    return img


def unfilter(ft, line, prev, bpp):
    n = len(line)
    if ft == 0:
        return
    if ft == 1:
        for i in range(bpp, n):
            line[i] = (line[i] + line[i - bpp]) & 255
    elif ft == 2:
        for i in range(n):
            line[i] = (line[i] + prev[i]) & 255
    elif ft == 3:
        for i in range(n):
            left = line[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
    elif ft == 4:
        for i in range(n):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
            pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            line[i] = (line[i] + pred) & 255
    else:
        raise ValueError(f'bad PNG filter {ft}')


def write_png(path, img):
    raw = bytearray()
    for y in range(img.h):
        raw.append(0)
        raw += img.px[y * img.w * 4:(y + 1) * img.w * 4]

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))

    out = b'\x89PNG\r\n\x1a\n'
    out += chunk(b'IHDR', struct.pack('>IIBBBBB', img.w, img.h, 8, 6, 0, 0, 0))
    out += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    out += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(out)


# ---------------------------------------------------------------- BMP, SDIB, PPM

def dib_rows(img):
    """Rows bottom-up, BGR, each padded with zeros to a multiple of 4 bytes."""
    pad = (-img.w * 3) % 4
    out = bytearray()
    for y in range(img.h - 1, -1, -1):
        for x in range(img.w):
            r, g, b, _ = img.get(x, y)
            out += bytes((b, g, r))
        out += b'\0' * pad
    return bytes(out)


def info_header(img, image_size):
    return struct.pack('<IiiHHIIiiII', 40, img.w, img.h, 1, 24, 0, image_size, 0, 0, 0, 0)


def write_bmp(path, img):
    rows = dib_rows(img)
    head = b'BM' + struct.pack('<IHHI', 14 + 40 + len(rows), 0, 0, 14 + 40)
    with open(path, 'wb') as f:
        f.write(head + info_header(img, len(rows)) + rows)


def write_sdib(path, img):
    rows = dib_rows(img)
    with open(path, 'wb') as f:
        f.write(b'\x04SDIB' + info_header(img, len(rows)) + rows)


def write_ppm(path, img):
    with open(path, 'wb') as f:
        f.write(b'P6\n%d %d\n255\n' % (img.w, img.h))
        for row in img.rgb_rows():
            f.write(row)


# ---------------------------------------------------------------- sprites

def key_onto(img, key, threshold=128):
    """Hard-edged cut-out: pixels at least `threshold` opaque keep their own colour at full
    strength, all others become exactly the key colour, so no blend with the key survives."""
    out = Image(img.w, img.h)
    for y in range(img.h):
        for x in range(img.w):
            r, g, b, a = img.get(x, y)
            out.set(x, y, (r, g, b, 255) if a >= threshold else (*key, 255))
    return out


def flatten(img, bg):
    """Composites the image over a solid background colour."""
    out = Image(img.w, img.h, bg)
    out.over(img, 0, 0)
    return out
