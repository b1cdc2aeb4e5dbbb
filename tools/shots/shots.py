#!/usr/bin/env python3
"""Runs every driver script in shots/ against the windowed game and collects its screenshots.

Usage: tools/shots/shots.py GAME_BINARY SHOTS_DIR OUT_DIR

A script may start with `# record: <xml>`: that text is stored as the saved record before the
game starts, so a script can begin on any level; `# progress: <json>` does the same for the stars,
daily wins and statistics kept beside it. A line `# args: ...` adds options to the game's
command line (a simulated phone: `--screen 1080x2400 --safe-area 0,96,1080,2208 --mobile`).
A line `# sheet: NAME.png` also lays the script's screenshots into that contact sheet, beside
those of other scripts naming it. Each script gets a fresh data folder; its screenshots (relative
paths) land in OUT_DIR, each at the screen's own pixels: a picture of another size fails the run.
"""
import os
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile

import contact_sheet

RECORD_KEY = "tindaloquorvex"
PROGRESS_KEY = "tindalo_progress"


def header_of(script, key):
    with open(script) as f:
        for line in f:
            if line.startswith(key):
                return line[len(key):].strip()
    return None


def record_of(script):
    return header_of(script, "# record:")


def progress_of(script):
    return header_of(script, "# progress:")


def args_of(script):
    return shlex.split(header_of(script, "# args:") or "")


DEFAULT_SCREEN = "1080x1920"


def screen_of(args):
    """The screen a script's options name (WxH), the reference phone's when none."""
    text = args[args.index("--screen") + 1] if "--screen" in args[:-1] else DEFAULT_SCREEN
    width, height = text.split("x")
    return int(width), int(height)


def png_size(path):
    """A PNG's width and height from its header; None when the file is not a PNG."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def screenshots_of(script):
    """The game's view pictures a script takes (not the whole-window ones)."""
    names = []
    with open(script) as f:
        for line in f:
            words = line.split()
            if len(words) == 2 and words[0] == "screenshot":
                names.append(words[1])
    return names


def wrong_sizes(script, args, out_dir):
    """Every picture of the script that is not the screen's own pixels, as a message."""
    want = screen_of(args)
    problems = []
    for name in screenshots_of(script):
        path = os.path.join(out_dir, name)
        got = png_size(path) if os.path.exists(path) else None
        if got != want:
            problems.append(f"{name} is {got[0]}x{got[1]}, not the screen's {want[0]}x{want[1]}" if got
                            else f"{name} was not written")
    return problems


def run(binary, script, out_dir):
    data = tempfile.mkdtemp(prefix="tindalo-shots-")
    try:
        for key, text in ((RECORD_KEY, record_of(script)), (PROGRESS_KEY, progress_of(script))):
            if text:
                with open(os.path.join(data, key), "w") as f:
                    f.write(text)
        for name in screenshots_of(script):
            if os.path.exists(os.path.join(out_dir, name)):
                os.remove(os.path.join(out_dir, name))
        cmd = [binary, "--driver", "--seed", "1", "--data-dir", data, "--script", os.path.abspath(script)]
        args = args_of(script)
        # Pictures at the screen's own pixels: the reference phone unless the script names a screen.
        if "--screen" not in args:
            args += ["--screen", DEFAULT_SCREEN]
        cmd += args
        if not os.environ.get("DISPLAY"):
            # A virtual display larger than any screen a script names, so no window is shrunk.
            cmd = ["xvfb-run", "-a", "-s", "-screen 0 3200x3200x24"] + cmd
        done = subprocess.run(cmd, cwd=out_dir, capture_output=True, text=True, timeout=300)
        failed = [l for l in done.stdout.splitlines() if l.startswith('{"ok":false')]
        for line in failed:
            print(f"{os.path.basename(script)}: {line}", file=sys.stderr)
        sizes = wrong_sizes(script, args, out_dir)
        for problem in sizes:
            print(f"{os.path.basename(script)}: {problem}", file=sys.stderr)
        return done.returncode == 0 and not failed and not sizes
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    binary, shots_dir, out_dir = sys.argv[1:4]
    os.makedirs(out_dir, exist_ok=True)
    ok = True
    for name in sorted(os.listdir(shots_dir)):
        if name.endswith(".txt"):
            ok &= run(os.path.abspath(binary), os.path.join(shots_dir, name), out_dir)
    contact_sheet.build_all(shots_dir, out_dir)
    for name in sorted(os.listdir(out_dir)):
        if name.endswith(".png"):
            print(os.path.join(out_dir, name))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
