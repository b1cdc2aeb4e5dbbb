#!/usr/bin/env python3
"""Completes the web build's site folder after the link: copies the page and the manifest, the
home-screen icons the sprite generator drew, and writes the service worker with this version's
id (a digest of every other file of the site) and its list of files.

usage: site.py --shell DIR --icons DIR --site DIR"""
import argparse
import hashlib
import json
import os
import shutil
import sys

PROGRAM = ["tindalo.js", "tindalo.wasm", "tindalo.data"]
ICONS = ["icon-192.png", "icon-512.png", "icon-maskable-512.png"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--shell", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--site", required=True)
    args = parser.parse_args()
    for name in ("index.html", "manifest.webmanifest"):
        shutil.copyfile(os.path.join(args.shell, name), os.path.join(args.site, name))
    for name in ICONS:
        source = os.path.join(args.icons, name)
        if not os.path.exists(source):
            sys.exit(f"site: {source} is missing: the desktop build's sprite generator draws it (--web-icons)")
        shutil.copyfile(source, os.path.join(args.site, name))
    files = ["index.html", "manifest.webmanifest"] + ICONS + PROGRAM
    digest = hashlib.sha256()
    for name in files:
        path = os.path.join(args.site, name)
        if not os.path.exists(path):
            sys.exit(f"site: {path} is missing")
        digest.update(name.encode() + b"\0")
        with open(path, "rb") as f:
            digest.update(f.read())
    version = digest.hexdigest()[:16]
    with open(os.path.join(args.shell, "sw.js")) as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(files))
    with open(os.path.join(args.site, "sw.js"), "w") as f:
        f.write(worker)
    with open(os.path.join(args.site, "version.txt"), "w") as f:
        f.write(version + "\n")
    print(f"site: version {version}, {len(files)} files")


if __name__ == "__main__":
    main()
