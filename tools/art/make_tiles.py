"""Builds pic/lmza1.bmp, the maze tile sheet, from assets/art/tiles/."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, 'assets', 'art', 'tiles'))

from imagelib import Image, write_bmp  # noqa: E402
from pixel import T, read_grids  # noqa: E402
import stage_tiles  # noqa: E402


def build_sheet():
    sheet = Image(320, 320, (0, 0, 0))
    tiles = {n: draw() for n, draw in stage_tiles.TILES.items()}
    tiles.update(read_grids(os.path.join(ROOT, 'assets', 'art', 'tiles', 'hero.txt')))
    for n, img in sorted(tiles.items()):
        if not 0 <= n < 100:
            raise ValueError(f'tile {n} lies outside the sheet')
        sheet.paste(img, T * (n % 10), T * (n // 10))
    return sheet


if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.environ.get('ART_OUT', ROOT), 'pic', 'lmza1.bmp')
    write_bmp(out, build_sheet())
