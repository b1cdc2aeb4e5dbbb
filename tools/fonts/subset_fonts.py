#!/usr/bin/python3
"""The game's fallback fonts, cut down at build to the glyphs the language tables use: every
character of assets/Lang/*.json that the main font lacks is taken from the first fallback that
has it (Manrope for Cyrillic, M+ 1 for Japanese), plus whole small blocks a player's name may
need (basic Cyrillic, kana). Needs fontTools (Debian's python3-fonttools).

A cut-down font is a modified version under the SIL Open Font License, which forbids it the
original's Reserved Font Name: each subset is renamed "Tindalo NAME" (its copyright and licence
entries kept), and its timestamps are the source font's, so two builds write the same bytes.

usage: subset_fonts.py --lang DIR --main TTF --fallback NAME=FONT [--fallback ...] --out DIR
Writes DIR/NAME.ttf, always with TrueType (quadratic) outlines: the game's distance-field glyph
drawing reads no cubic curves, so a CFF source is converted. Fails when some character of a
table has no glyph in any of the fonts."""
import argparse
import glob
import json
import os
import sys

from fontTools import subset
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

EXTRA_BLOCKS = {"Cyrillic": [(0x0400, 0x045F)], "Japanese": [(0x3040, 0x30FF), (0x3000, 0x303F), (0xFF01, 0xFF5E)]}


def used_codepoints(*lang_dirs):
    """Every character the language tables in `lang_dirs` write, line breaks aside."""
    used = set()
    for folder in lang_dirs:
        for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
            with open(path, encoding="utf-8") as f:
                for text in json.load(f).values():
                    if isinstance(text, str):
                        used.update(ord(c) for c in text if c != "\n")
    return used


def to_truetype(font):
    """Replaces the CFF outlines of `font` by TrueType ones, each cubic split into quadratics
    within a thousandth of the em."""
    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    tolerance = font["head"].unitsPerEm / 1000
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, tolerance, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    del font["CFF "]
    for table in ("VORG",):
        if table in font:
            del font[table]
    font["loca"] = newTable("loca")
    font["glyf"] = glyf
    glyf.compile(font)
    for name, glyph in glyf.glyphs.items():
        if hasattr(glyph, "xMin"):
            font["hmtx"][name] = (font["hmtx"][name][0], glyph.xMin)
    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones",):
        setattr(maxp, field, 1)
    for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    font["maxp"] = maxp
    maxp.compile(font)
    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = order
    font.sfntVersion = "\x00\x01\x00\x00"


def rename(font, family, style="Bold"):
    """Gives `font` the family `family` (its style `style`) in every name record that names the font
    (family, full, unique and PostScript names, typographic family); copyright, licence and designer
    stay."""
    names = {1: family, 2: style, 3: f"{family} {style}", 4: f"{family} {style}",
             6: (family + "-" + style).replace(" ", ""), 16: family, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (18, 21, 22, 25):
            table.removeNames(nameID=record.nameID)
    if "CFF " in font:
        font["CFF "].cff.fontNames = [names[6]]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lang", required=True)
    parser.add_argument("--main", required=True)
    parser.add_argument("--fallback", action="append", default=[])
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    needed = used_codepoints(args.lang) - set(TTFont(args.main).getBestCmap())
    for entry in args.fallback:
        name, path = entry.split("=", 1)
        font = TTFont(path)
        cmap = set(font.getBestCmap())
        mine = {cp for cp in needed if cp in cmap}
        for first, last in EXTRA_BLOCKS.get(name.split("-")[-1], []):
            mine.update(cp for cp in range(first, last + 1) if cp in cmap)
        needed -= mine
        options = subset.Options()
        options.layout_features = ["kern", "liga", "ccmp", "locl", "vert"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=sorted(mine))
        cutter.subset(font)
        if "CFF " in font:
            to_truetype(font)
        rename(font, "Tindalo " + name.replace("-", " "))
        font.recalcTimestamp = False
        target = os.path.join(args.out, name + ".ttf")
        font.save(target)
        print(f"subset_fonts: {name}.ttf: {len(mine)} characters, {os.path.getsize(target)} bytes")
    if needed:
        sys.exit("subset_fonts: no font has " + " ".join(f"U+{cp:04X} ({chr(cp)})" for cp in sorted(needed)))


if __name__ == "__main__":
    main()
