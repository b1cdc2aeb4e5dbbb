#!/usr/bin/env python3
"""The web build's resources: the desktop build's asset folder (generated sprites and sounds, the
font, the committed levels and configs) copied into one folder for the file packager, with the
pictures re-encoded as palette PNGs by pngquant and the sounds resampled to 22.05 kHz by sox
where that makes them smaller and then compressed as Ogg Vorbis (the page decodes them back to WAV
with its own audio before the game starts, web/tools/decode_sounds.js), so the first visit stays
within its download budget. Stencil masks keep their exact shape and stay as drawn.

--out (tindalo.data) holds only what a new player's first frame needs: the loading cover (the first
theme's background, the main font cut down to the scripts it draws), the English table, the first
levels and the settings. The rest goes after the first frame:
- --lazy-out: the pictures of the themes and tube skins a new player has not chosen (all but the
  first of each) and the fallback fonts of other scripts (Japanese, Cyrillic), one file each: the
  page fetches one when the program first asks for it, or before main when the player's choices
  or language need it.
- --later-out: bundles the page fetches as soon as the first frame is on screen (before main for a
  returning player, whose offline copy holds them): what the board of level 1 draws (board.data:
  the first tube skin, the liquid, the effects, the HUD; the loading cover stays until it is
  here), the other pictures (sprites.data), the sounds (audio.data), the level pack (levels.data)
  and the other languages (lang.data, when the player picks one). A bundle is a
  4-byte little-endian length, that many bytes of a JSON list of [path, size], then the files'
  bytes in that order (web/tools/lazy_assets.js unpacks it).
PNGs are re-packed by zopflipng where it is installed (the same pixels in fewer bytes).

usage: pack_assets.py --from DIR [--from DIR ...] --out DIR --lazy-out DIR --later-out DIR
                      --stamp FILE [--font-python PYTHON]
--font-python is a Python with fontTools (web/tools/cut_font.py cuts the main font with it);
without one the font goes whole. Later --from folders override files of earlier ones. When the
inputs hold the same bytes as at the last run (the stamp keeps their digest), nothing is
rewritten, so the program is not linked again."""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import wave


def collect(sources):
    files = {}
    for root in sources:
        if not os.path.isdir(root):
            continue
        for folder, _, names in os.walk(root):
            for name in names:
                path = os.path.join(folder, name)
                files[os.path.relpath(path, root)] = path
    return files


def requantize(source, target):
    """Writes the smaller of the drawn PNG and its pngquant palette version; True if re-encoded."""
    if "_mask" in os.path.basename(source) or not shutil.which("pngquant"):
        return False
    temporary = target + ".quant"
    result = subprocess.run(["pngquant", "--speed", "3", "--strip", "--force", "--output", temporary, source],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if result.returncode != 0 or not os.path.exists(temporary):
        if os.path.exists(temporary):
            os.remove(temporary)
        return False
    if os.path.getsize(temporary) < os.path.getsize(source) * 0.9:
        os.replace(temporary, target)
        return True
    os.remove(temporary)
    return False


def repack_png(path):
    """Re-deflates the PNG at `path` in place by zopflipng when that makes it smaller (pixels kept)."""
    if not shutil.which("zopflipng"):
        return
    temporary = path + ".zopfli"
    result = subprocess.run(["zopflipng", "-y", "--iterations=5", "--filters=0me", path, temporary],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if result.returncode == 0 and os.path.exists(temporary) and os.path.getsize(temporary) < os.path.getsize(path):
        os.replace(temporary, path)
    elif os.path.exists(temporary):
        os.remove(temporary)


WEB_SAMPLE_RATE = 22050


def resample(source, target):
    """Writes the sound at WEB_SAMPLE_RATE (16-bit, no dither) when it is sampled faster; True if so."""
    if not shutil.which("sox"):
        return False
    try:
        with wave.open(source) as w:
            if w.getframerate() <= WEB_SAMPLE_RATE or w.getsampwidth() != 2:
                return False
    except (wave.Error, EOFError):
        return False
    result = subprocess.run(["sox", "-R", "-D", source, "-r", str(WEB_SAMPLE_RATE), "-b", "16", target],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return result.returncode == 0 and os.path.exists(target)


VORBIS_QUALITY = "4"


def compress(source, target_wav):
    """Writes the sound as Ogg Vorbis beside where its WAV would go; the .ogg path if so, else None."""
    if not shutil.which("sox") or not source.endswith(".wav"):
        return None
    target = target_wav[:-4] + ".ogg"
    # -R: sox's repeatable mode, a fixed seed for its dither and the Ogg stream's serial number, so
    # two builds write the same bytes.
    result = subprocess.run(["sox", "-R", source, "-C", VORBIS_QUALITY, target], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    if result.returncode != 0 or not os.path.exists(target) or os.path.getsize(target) >= os.path.getsize(source):
        if os.path.exists(target):
            os.remove(target)
        return None
    return target


def pack_sound(source, target):
    """Resampled, then compressed where sox can; the file written."""
    resampled = resample(source, target)
    compressed = compress(target if resampled else source, target)
    if compressed:
        if resampled:
            os.remove(target)
        return compressed
    if not resampled:
        shutil.copyfile(source, target)
    return target


LAZY = re.compile(r"^(Sprites/(Theme/bg[1-9]\d*|Tube/tube[1-9]\d*_(normal|full|mask))\.png|Fonts/Fallback-[^/]+\.ttf)$")

# What the first frame (the loading cover) draws: the first theme's background and the main
# font; the English table, the settings, and the first levels, so a new player who wins them
# before the pack arrives still plays the pack's boards.
FIRST = re.compile(r"^(Sprites/(manifest\.json|Theme/bg0\.png)"
                   r"|Levels/Lv_[1-5]\.json|Lang/en\.json|Fonts/[^/]+\.ttf|Credits/.*|[^/]+)$")
# What the board of level 1 draws as the cover goes (the tube skin whole, the liquid, the pour's
# and the win's effects, the HUD), read from the files a first visit opens: board.data, fetched
# first after the first frame, while the cover waits for it.
BOARD = re.compile(r"^Sprites/(Tube/tube0_[a-z]+\.png|Liquid/.*|Effect/.*|UI/(circle|white)\.png"
                   r"|Icon/(menu|map|replay|undo|add_bottle|video|star)\.png|Aids/(bulb|ring)\.png)$")

BUNDLES = (("Sprites/", "sprites.data"), ("Audios/", "audio.data"), ("Levels/", "levels.data"),
           ("Lang/", "lang.data"))


def place(relative):
    """Where a resource goes: "lazy", a bundle's name, or "first" (tindalo.data)."""
    relative = relative.replace(os.sep, "/")
    if LAZY.match(relative):
        return "lazy"
    if FIRST.match(relative):
        return "first"
    if BOARD.match(relative):
        return "board.data"
    for prefix, bundle in BUNDLES:
        if relative.startswith(prefix):
            return bundle
    return "first"


def write_bundle(target, files):
    """files: [(path in the bundle, file on disk)]; writes the bundle (module docstring)."""
    sizes = [[name, os.path.getsize(path)] for name, path in files]
    index = json.dumps(sizes, separators=(",", ":")).encode()
    with open(target, "wb") as out:
        out.write(len(index).to_bytes(4, "little"))
        out.write(index)
        for _, path in files:
            with open(path, "rb") as f:
                out.write(f.read())


def cut_font(python, source, target, lang_dirs):
    """The main font cut down by web/tools/cut_font.py; False (nothing written) without fontTools."""
    if not python:
        return False
    tool = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cut_font.py")
    command = [python, tool, source, target]
    for folder in lang_dirs:
        command += ["--lang", folder]
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        print("pack_assets: the font goes whole: " + result.stderr.strip().splitlines()[-1:][0] if result.stderr
              else "pack_assets: the font goes whole", file=sys.stderr)
        if os.path.exists(target):
            os.remove(target)
        return False
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--from", dest="sources", action="append", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--lazy-out", required=True)
    parser.add_argument("--later-out", required=True)
    parser.add_argument("--stamp", required=True)
    parser.add_argument("--font-python")
    args = parser.parse_args()
    files = collect(args.sources)
    if "Sprites/manifest.json" not in files:
        sys.exit("pack_assets: no generated sprites in " + ", ".join(args.sources))
    digest = hashlib.sha256(open(__file__, "rb").read())
    digest.update((args.font_python or "").encode() + b"\0")
    for relative, source in sorted(files.items()):
        digest.update(relative.encode() + b"\0")
        with open(source, "rb") as f:
            digest.update(f.read())
    digest = digest.hexdigest()
    outputs = (args.out, args.lazy_out, args.later_out)
    try:
        with open(args.stamp) as stamp:
            if stamp.read().split()[0] == digest and all(os.path.isdir(folder) for folder in outputs):
                return
    except (OSError, IndexError):
        pass
    for folder in outputs:
        if os.path.isdir(folder):
            shutil.rmtree(folder)
    os.makedirs(args.lazy_out)
    os.makedirs(args.later_out)
    staging = args.later_out + ".files"
    if os.path.isdir(staging):
        shutil.rmtree(staging)
    lang_dirs = [os.path.join(root, "Lang") for root in args.sources if os.path.isdir(os.path.join(root, "Lang"))]

    def pack(item):
        relative, source = item
        where = place(relative)
        base = {"first": args.out, "lazy": args.lazy_out}.get(where, staging)
        target = os.path.join(base, relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        written = target
        if relative.startswith("Audios" + os.sep) and relative.endswith(".wav"):
            written = pack_sound(source, target)
        elif relative.endswith(".png"):
            if not requantize(source, target):
                shutil.copyfile(source, target)
            repack_png(target)
        elif relative == os.path.join("Fonts", "Quicksand-Bold.ttf"):
            if not cut_font(args.font_python, source, target, lang_dirs):
                shutil.copyfile(source, target)
        else:
            shutil.copyfile(source, target)
        return relative, where, written, os.path.getsize(source)

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        packed = list(pool.map(pack, sorted(files.items())))
    before = sum(size for *_, size in packed)
    after = sum(os.path.getsize(written) for _, _, written, _ in packed)
    for bundle in ["board.data"] + [name for _, name in BUNDLES]:
        members = [(os.path.relpath(written, staging).replace(os.sep, "/"), written)
                   for _, where, written, _ in packed if where == bundle]
        if members:
            write_bundle(os.path.join(args.later_out, bundle), members)
    if os.path.isdir(staging):
        shutil.rmtree(staging)
    first = sum(os.path.getsize(w) for _, where, w, _ in packed if where == "first")
    print(f"pack_assets: {len(files)} files, {before} bytes drawn, {after} bytes packed, {first} before the first frame")
    with open(args.stamp, "w") as stamp:
        stamp.write(f"{digest} {len(files)} {after}\n")


if __name__ == "__main__":
    main()
