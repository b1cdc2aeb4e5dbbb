#!/usr/bin/env python3
"""Completes the web build's site folder after the link: copies the page and the manifest, the
home-screen icons the sprite generator drew, and writes the service worker with this version's
id (a digest of every other file of the site) and its list of files; the pictures fetched after the
first frame (--lazy) go to lazy/ with their list in lazy.json, and the worker caches them as the
page fetches them.

usage: site.py --shell DIR --icons DIR [--lazy DIR] --site DIR   (without --lazy, the site's own
lazy/ stays as it is)"""
import argparse
import hashlib
import json
import os
import shutil
import sys

PROGRAM = ["tindalo.js", "tindalo.wasm", "tindalo.data"]
ICONS = ["icon-192.png", "icon-512.png", "icon-maskable-512.png"]


def copy_lazy(source, site):
    """Copies the folder (if given) to site/lazy and writes site/lazy.json; the site paths, sorted."""
    target = os.path.join(site, "lazy")
    if source:
        if os.path.isdir(target):
            shutil.rmtree(target)
        shutil.copytree(source, target)
    paths = []
    for folder, _, names in os.walk(target):
        for name in names:
            paths.append(os.path.relpath(os.path.join(folder, name), target).replace(os.sep, "/"))
    paths.sort()
    with open(os.path.join(site, "lazy.json"), "w") as f:
        json.dump(paths, f)
    return ["lazy/" + p for p in paths]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--shell", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--lazy")
    parser.add_argument("--site", required=True)
    args = parser.parse_args()
    for name in ("index.html", "manifest.webmanifest"):
        shutil.copyfile(os.path.join(args.shell, name), os.path.join(args.site, name))
    for name in ICONS:
        source = os.path.join(args.icons, name)
        if not os.path.exists(source):
            sys.exit(f"site: {source} is missing: the desktop build's sprite generator draws it (--web-icons)")
        shutil.copyfile(source, os.path.join(args.site, name))
    lazy = copy_lazy(args.lazy, args.site)
    files = ["index.html", "manifest.webmanifest"] + ICONS + PROGRAM + ["lazy.json"]
    digest = hashlib.sha256()
    for name in files + lazy:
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
    worker = worker.replace("@LAZY@", json.dumps(lazy))
    with open(os.path.join(args.site, "sw.js"), "w") as f:
        f.write(worker)
    with open(os.path.join(args.site, "version.txt"), "w") as f:
        f.write(version + "\n")
    print(f"site: version {version}, {len(files)} files, {len(lazy)} fetched after the first frame")


if __name__ == "__main__":
    main()
