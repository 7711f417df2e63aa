"""Renders the SVG illustrations of assets/art/pictures with rsvg-convert.

Pictures use the figures and colours (gradients such as url(#skin)) of cast.svg through <use xlink:href="cast.svg#name"/>. librsvg does
not carry gradients across files, so before rendering the cast's <defs> are copied into the
picture and the references made local; the sources stay plain SVG that any editor opens.
"""
import os
import re
import subprocess
import tempfile

from imagelib import read_png

PICTURES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), 'assets', 'art', 'pictures')


def cast_defs():
    with open(os.path.join(PICTURES, 'cast.svg'), encoding='utf-8') as f:
        text = f.read()
    m = re.search(r'<defs>(.*)</defs>', text, re.S)
    return m.group(1)


def inline(svg_text):
    svg_text = svg_text.replace('cast.svg#', '#')
    head = re.search(r'<svg[^>]*>', svg_text)
    return svg_text[:head.end()] + '\n<defs>' + cast_defs() + '</defs>\n' + svg_text[head.end():]


def render(name, w, h):
    """Renders assets/art/pictures/<name>.svg at w x h and returns the RGBA image."""
    with open(os.path.join(PICTURES, name + '.svg'), encoding='utf-8') as f:
        text = inline(f.read())
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(PICTURES, '.render-' + name + '.svg')
        out = os.path.join(tmp, 'out.png')
        # written beside the sources so that relative references still resolve
        with open(src, 'w', encoding='utf-8') as f:
            f.write(text)
        try:
            subprocess.run(['rsvg-convert', '-w', str(w), '-h', str(h), '-o', out, src], check=True)
        finally:
            os.remove(src)
        img = read_png(out)
    if (img.w, img.h) != (w, h):
        raise ValueError(f'{name}.svg rendered at {img.w}x{img.h}, wanted {w}x{h}')
    return img
