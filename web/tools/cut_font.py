#!/usr/bin/python3
"""The web build's main font cut down to what it can draw in the game: the Latin blocks, the
punctuation, currency, letter-like, arrow, mathematical and shape signs, and every other character
the language tables use that the font has (the Japanese and Cyrillic texts are drawn by the
fallback fonts). Hinting goes (the game draws distance fields from the outlines); the layout
tables (kerning) stay. Being a modified font under the SIL Open Font License, the cut is renamed
"Tindalo Main", its copyright and licence entries kept. Needs fontTools (Debian's python3-fonttools).

usage: cut_font.py SOURCE.ttf TARGET.ttf [--lang DIR ...]"""
import argparse
import glob
import json
import os

from fontTools import subset
from fontTools.ttLib import TTFont

BLOCKS = [(0x0020, 0x024F), (0x0300, 0x036F), (0x2000, 0x22FF), (0x2500, 0x25FF), (0xFB00, 0xFB06)]


def used_codepoints(lang_dirs):
    used = set()
    for folder in lang_dirs:
        for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
            with open(path, encoding="utf-8") as f:
                for text in json.load(f).values():
                    if isinstance(text, str):
                        used.update(ord(c) for c in text)
    return used


def rename(font, family):
    style = font["name"].getDebugName(2) or "Regular"
    names = {1: family, 3: f"{family} {style}", 4: f"{family} {style}", 6: f"{family}-{style}".replace(" ", ""),
             16: family}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (18, 21, 22, 25):
            table.removeNames(nameID=record.nameID)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--lang", action="append", default=[])
    args = parser.parse_args()
    font = TTFont(args.source)
    have = set(font.getBestCmap())
    wanted = {c for first, last in BLOCKS for c in range(first, last + 1)} | used_codepoints(args.lang)
    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_legacy = True
    options.name_languages = ["*"]
    options.notdef_outline = True
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=sorted(wanted & have))
    cutter.subset(font)
    rename(font, "Tindalo Main")
    font.save(args.target, reorderTables=True)


if __name__ == "__main__":
    main()
