#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks what a packager and a desktop rely on:
bin/tindalo, its resources in share/tindalo, a desktop entry that desktop-file-validate accepts,
icons from 16 px to scalable, metainfo that appstreamcli accepts (where it is installed), the
manual page, the game's LICENSE, one licence per credited package and, where dpkg says which package
holds a library, a credit for every library the program links directly; then runs the installed game from / (the build
tree hidden from it by a moved copy of the prefix) until its board is laid out.

usage: install_test.py --build DIR --credits FILE"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

APP_ID = "io.tindalo.Tindalo"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


def install(build, prefix):
    result = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"cmake --install failed:\n{result.stdout}\n{result.stderr}")


def check_layout(prefix, credits):
    check(os.access(os.path.join(prefix, "bin", "tindalo"), os.X_OK), "bin/tindalo is not an executable")
    share = os.path.join(prefix, "share")
    for resource in ("tindalo/services.json", "tindalo/Levels/Lv_1.json", "tindalo/Fonts/Quicksand-Bold.ttf",
                     "tindalo/Sprites/manifest.json", "tindalo/Icons/tindalo-128.png",
                     f"metainfo/{APP_ID}.metainfo.xml"):
        check(os.path.isfile(os.path.join(share, resource)), f"share/{resource} is missing")
    for size in (16, 24, 32, 48, 64, 128, 256, 512):
        icon = os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")
        check(os.path.isfile(icon), f"the {size}px icon is missing")
    scalable = os.path.join(share, "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")
    check(os.path.isfile(scalable) and "<svg" in open(scalable).read(), "the scalable icon is missing")
    man = os.path.join(share, "man", "man6", "tindalo.6")
    check(os.path.isfile(man) and "--data-dir" in open(man).read().replace("\\-", "-"),
          "the manual page is missing or lists no options")
    licence = os.path.join(share, "doc", "tindalo", "LICENSE")
    check(os.path.isfile(licence) and "MIT License" in open(licence).read(), "the game's LICENSE is missing")
    metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    if shutil.which("appstreamcli") and os.path.isfile(metainfo):
        validate = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", metainfo],
                                  capture_output=True, text=True)
        check(validate.returncode == 0, f"appstreamcli validate: {validate.stdout}{validate.stderr}")
    entry = os.path.join(share, "applications", APP_ID + ".desktop")
    check(os.path.isfile(entry), "the desktop entry is missing")
    if os.path.isfile(entry):
        validate = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        check(validate.returncode == 0 and not validate.stdout.strip(),
              f"desktop-file-validate: {validate.stdout}{validate.stderr}")
        text = open(entry).read()
        for line in ("Type=Application", "Name=Tindalo", "Exec=tindalo", f"Icon={APP_ID}",
                     "Categories=Game;LogicGame;", f"StartupWMClass={APP_ID}"):
            check(line in text.splitlines(), f"the desktop entry lacks {line}")
    licenses = os.path.join(share, "doc", "tindalo", "licenses")
    for credit in credits:
        if "desktop" not in credit["builds"]:
            continue
        path = os.path.join(licenses, credit["package"] + ".txt")
        check(os.path.isfile(path) and os.path.getsize(path) > 200, f"the licence of {credit['name']} is missing")
    quicksand = os.path.join(licenses, "fonts-quicksand.txt")
    check(os.path.isfile(quicksand) and "OFL" in open(quicksand).read(), "the font's licence does not name the OFL")


def package_of(path):
    """The Debian package that holds the file at `path`, under any of its names (merged /usr)."""
    names = [path, os.path.realpath(path)]
    names += ["/usr" + n for n in names if n.startswith("/lib")] + [n[4:] for n in names if n.startswith("/usr/lib")]
    for name in names:
        found = subprocess.run(["dpkg-query", "-S", name], capture_output=True, text=True)
        if found.returncode == 0:
            return found.stdout.split(":", 1)[0].split(",", 1)[0].strip()
    return None


def check_linked_credited(prefix, credits):
    """Each library the installed program names as needed, found as the loader finds it (ldd), is in
    a package the credits name for the desktop."""
    if not (shutil.which("dpkg-query") and shutil.which("readelf") and shutil.which("ldd")):
        print("install: no dpkg-query, readelf or ldd here; the linked libraries' credits are not checked")
        return
    program = os.path.join(prefix, "bin", "tindalo")
    dynamic = subprocess.run(["readelf", "-d", program], capture_output=True, text=True).stdout
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", dynamic)
    loaded = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    where = {}
    for line in loaded.splitlines():
        found = re.match(r"\s*(\S+) => (/\S+)", line) or re.match(r"\s*((/\S+))\s", line)
        if found:
            where[os.path.basename(found.group(1))] = found.group(2)
    credited = {c["package"] for c in credits if "desktop" in c["builds"]}
    check(len(needed) >= 3, f"readelf lists {len(needed)} libraries the program needs")
    for library in needed:
        path = where.get(os.path.basename(library))
        package = package_of(path) if path else None
        check(package is not None, f"{library}: no Debian package holds it (ldd: {path})")
        if package:
            check(package in credited, f"{library} (package {package}) is linked but not in the credits")


def run_installed(prefix):
    """The installed game run from /, its data in a fresh folder: the board after three seconds."""
    data = tempfile.mkdtemp(prefix="tindalo-install-data-")
    try:
        result = subprocess.run([os.path.join(prefix, "bin", "tindalo"), "--headless", "--data-dir", data],
                                input="wait 1\nwait 1\nwait 1\nstate\nquit\n", capture_output=True, text=True,
                                cwd="/", timeout=120)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    check(result.returncode == 0, f"the installed game ended with {result.returncode}: {result.stderr}")
    check("warn" not in result.stderr.lower(), f"the installed game warned: {result.stderr}")
    replies = [json.loads(line) for line in result.stdout.splitlines() if line.strip()]
    check(len(replies) == 5, f"expected 5 answers, got {result.stdout!r}")
    if len(replies) == 5:
        state = replies[3]["state"]
        check(state["scene"] == "Play", f"the installed game is in {state['scene']}")
        shown = [b for b in state["bottles"] if b["shown"]]
        check(len(shown) >= 2, f"the board shows {len(shown)} bottles")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--credits", required=True)
    args = parser.parse_args()
    credits = json.load(open(args.credits))["credits"]
    root = tempfile.mkdtemp(prefix="tindalo-install-")
    try:
        first = os.path.join(root, "first")
        install(args.build, first)
        check_layout(first, credits)
        check_linked_credited(first, credits)
        # A prefix moved after the install still runs: nothing points back at where it was made.
        moved = os.path.join(root, "moved", "elsewhere")
        os.makedirs(os.path.dirname(moved))
        shutil.move(first, moved)
        run_installed(moved)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    if failures:
        sys.exit(f"{len(failures)} failure(s)")
    print("install: ok")


if __name__ == "__main__":
    main()
