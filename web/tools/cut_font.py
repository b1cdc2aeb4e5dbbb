#!/usr/bin/python3
"""The web build's main font cut down to what it can draw in the game: the Latin blocks, the
punctuation, currency, letter-like, arrow, mathematical and shape signs, and every other character
the language tables use that the font has (the Japanese and Cyrillic texts are drawn by the
fallback fonts). Hinting goes (the game draws distance fields from the outlines); the layout
tables (kerning) stay. Being a modified font under the SIL Open Font License, the cut is renamed
"Tindalo Main", its copyright and licence entries kept. Needs fontTools (Debian's python3-fonttools).

usage: cut_font.py SOURCE.ttf TARGET.ttf [--lang DIR ...]"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "fonts"))
from subset_fonts import rename, used_codepoints  # noqa: E402  (the font tools' own naming and reading)

BLOCKS = [(0x0020, 0x024F), (0x0300, 0x036F), (0x2000, 0x22FF), (0x2500, 0x25FF), (0xFB00, 0xFB06)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--lang", action="append", default=[])
    args = parser.parse_args()
    font = TTFont(args.source)
    font.recalcTimestamp = False  # the source's date, so two builds write the same bytes
    have = set(font.getBestCmap())
    wanted = {c for first, last in BLOCKS for c in range(first, last + 1)} | used_codepoints(*args.lang)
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
    rename(font, "Tindalo Main", font["name"].getDebugName(2) or "Regular")
    font.save(args.target, reorderTables=True)


if __name__ == "__main__":
    main()
