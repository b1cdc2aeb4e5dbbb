#!/usr/bin/env python3
"""The web build's resources: the desktop build's asset folder (generated sprites and sounds, the
font, the committed levels and configs) copied into one folder for the file packager, with the
pictures re-encoded as palette PNGs by pngquant and the sounds resampled to 22.05 kHz by sox
where that makes them smaller and then compressed as Ogg Vorbis (the page decodes them back to WAV
with its own audio before the game starts, web/tools/decode_sounds.js), so the first visit stays
within its download budget. Stencil masks keep their exact shape and stay as drawn.

The pictures of the themes and tube skins a new player has not chosen (all but the first of
each) and the fallback fonts of other scripts (Japanese, Cyrillic) go to --lazy-out instead: the
page fetches them after its first frame, or before it when the player's language needs them.

usage: pack_assets.py --from DIR [--from DIR ...] --out DIR --lazy-out DIR --stamp FILE
Later --from folders override files of earlier ones. When the inputs hold the same bytes as at the
last run (the stamp keeps their digest), nothing is rewritten, so the program is not linked again."""
import argparse
import hashlib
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


def is_lazy(relative):
    return bool(LAZY.match(relative.replace(os.sep, "/")))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--from", dest="sources", action="append", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--lazy-out", required=True)
    parser.add_argument("--stamp", required=True)
    args = parser.parse_args()
    files = collect(args.sources)
    if "Sprites/manifest.json" not in files:
        sys.exit("pack_assets: no generated sprites in " + ", ".join(args.sources))
    digest = hashlib.sha256(open(__file__, "rb").read())
    for relative, source in sorted(files.items()):
        digest.update(relative.encode() + b"\0")
        with open(source, "rb") as f:
            digest.update(f.read())
    digest = digest.hexdigest()
    try:
        with open(args.stamp) as stamp:
            if stamp.read().split()[0] == digest and os.path.isdir(args.out) and os.path.isdir(args.lazy_out):
                return
    except (OSError, IndexError):
        pass
    for folder in (args.out, args.lazy_out):
        if os.path.isdir(folder):
            shutil.rmtree(folder)
    os.makedirs(args.lazy_out)
    before = after = 0
    for relative, source in sorted(files.items()):
        target = os.path.join(args.lazy_out if is_lazy(relative) else args.out, relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        size = os.path.getsize(source)
        written = target
        if relative.startswith("Audios" + os.sep) and relative.endswith(".wav"):
            written = pack_sound(source, target)
        elif not (relative.endswith(".png") and requantize(source, target)):
            shutil.copyfile(source, target)
        before += size
        after += os.path.getsize(written)
    print(f"pack_assets: {len(files)} files, {before} bytes drawn, {after} bytes packed")
    with open(args.stamp, "w") as stamp:
        stamp.write(f"{digest} {len(files)} {after}\n")


if __name__ == "__main__":
    main()
