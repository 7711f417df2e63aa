#!/usr/bin/env python3
"""Writes the page's LICENSES.html: the licence of every part the page ships.
Usage: licenses.py REPO NPM_DIR LIBRARY_LICENSES_DIR"""
import gzip
import html
import pathlib
import sys

repo, npm_dir, lib_dir = (pathlib.Path(a) for a in sys.argv[1:4])
fluid = npm_dir / "node_modules/js-synthesizer/externals/LICENSE.fluidsynth.txt"

# (what, where it is in the page, the licence in short, the files with the full text)
parts = [
    ("ルミエッタ (the game, its pictures, maps, music and sounds)", "lumietta.js, lumietta.wasm, lumietta.data",
     "MIT", [repo / "LICENSE"]),
    ("IPAPGothic (IPA フォント), cut down to the characters the game draws", "lumietta.data: fonts/ipagp.ttf",
     "IPA Font License Agreement v1.0", [pathlib.Path("/usr/share/doc/fonts-ipafont-gothic/copyright")]),
    ("TimGM6mb SoundFont", "lumietta.data: TimGM6mb.sf2", "GPL-2",
     [pathlib.Path("/usr/share/doc/timgm6mb-soundfont/copyright"), pathlib.Path("/usr/share/common-licenses/GPL-2")]),
    ("FluidSynth 2.3 (libfluidsynth compiled to WebAssembly, from js-synthesizer)", "libfluidsynth-2.3.0.js",
     "LGPL-2.1", [fluid]),
    ("SDL 2", "lumietta.wasm", "zlib", [lib_dir / "libsdl2"]),
    ("SDL_ttf 2", "lumietta.wasm", "zlib", [lib_dir / "libsdl2-ttf"]),
    ("SDL_mixer 2 (wave files only)", "lumietta.wasm", "zlib", [lib_dir / "libsdl2-mixer"]),
    ("FreeType", "lumietta.wasm", "FreeType License (FTL)", [lib_dir / "freetype"]),
    ("libjpeg-turbo", "lumietta.wasm", "IJG, BSD-3-Clause", [lib_dir / "libjpeg-turbo"]),
    ("Emscripten's runtime (musl libc, libc++, compiler-rt, JavaScript glue)", "lumietta.js, lumietta.wasm",
     "MIT, UIUC, Apache-2.0 WITH LLVM-exception", [pathlib.Path("/usr/share/doc/emscripten/copyright"),
                                                 pathlib.Path("/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT")]),
]


def read(path):
    data = path.read_bytes()
    if path.suffix == ".gz":
        data = gzip.decompress(data)
    return data.decode("utf-8", errors="replace")


out = ['<!DOCTYPE html>\n<html lang="ja"><head><meta charset="utf-8"><title>ルミエッタ — ライセンス / Licences</title>',
       '<style>body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em}'
       'pre{white-space:pre-wrap;background:#f4f4f4;padding:.5em;font-size:12px}</style></head><body>',
       '<h1>ルミエッタ — ライセンス / Licences</h1>',
       '<p>このページが配る部品と、そのライセンスです。 Everything this page ships, and its licence.</p><ul>']
for number, (what, where, short, _) in enumerate(parts):
    out.append(f'<li><a href="#part{number}">{html.escape(what)}</a> — {html.escape(short)}</li>')
out.append("</ul>")
for number, (what, where, short, files) in enumerate(parts):
    out.append(f'<h2 id="part{number}">{html.escape(what)}</h2>')
    out.append(f"<p>In: {html.escape(where)}. Licence: {html.escape(short)}.</p>")
    for f in files:
        out.append(f"<pre>{html.escape(read(f))}</pre>")
out.append("</body></html>")
print("\n".join(out))
