#!/usr/bin/env python3
"""Completes the web build's site folder after the link: copies the page and the manifest, the
home-screen icons the sprite generator drew, and writes the service worker with this version's
id (a digest of every other file of the site) and its list of files; the pictures fetched after the
first frame when first asked for (--lazy) go to lazy/ with their list in lazy.json, and the worker
caches them as the page fetches them; the bundles fetched right after the first frame (--later) go
to later/ and are among the files the worker keeps.

The page's own words come from the language tables (--lang, their page.* keys), and the licence
texts already in site/licenses/ join the files the worker keeps as they are fetched (a licence the
player has opened opens offline too; the first visit does not download them all).

usage: site.py --shell DIR --icons DIR [--lang DIR] [--lazy DIR] [--later DIR] --site DIR
(--lang defaults to this tree's assets/Lang; without --lazy or --later, the site's own lazy/ or
later/ stays as it is)"""
import argparse
import hashlib
import html
import json
import os
import shutil
import sys

PROGRAM = ["tindalo.js", "tindalo.wasm", "tindalo.data"]
ICONS = ["icon-192.png", "icon-512.png", "icon-maskable-512.png"]
# The page shows the small icon; the large ones are the browser's, fetched when it installs the game
# on a home screen: the worker keeps them as they are fetched, not in its first fill.
PAGE_ICONS = ["icon-192.png"]
# Bundles of later/ that the page fetches only when the game asks for them (the other languages):
# the worker keeps them as they come, like lazy/.
LATER_WHEN_WANTED = ["later/lang.data"]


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


def copy_later(source, site):
    """Copies the bundles folder (if given) to site/later; the site paths of its files, sorted."""
    target = os.path.join(site, "later")
    if source:
        if os.path.isdir(target):
            shutil.rmtree(target)
        shutil.copytree(source, target)
    if not os.path.isdir(target):
        return []
    return sorted("later/" + name for name in os.listdir(target))


def page_texts(lang_dir):
    """{code: {key: text}} of every table's page.* keys."""
    texts = {}
    for name in sorted(os.listdir(lang_dir)):
        if name.endswith(".json"):
            with open(os.path.join(lang_dir, name), encoding="utf-8") as f:
                table = json.load(f)
            texts[name[:-5]] = {k: v for k, v in table.items() if k.startswith("page.")}
    return texts


def write_page(shell, site, texts):
    """index.html with the page's texts filled in (English in the markup, the others for its script)."""
    with open(os.path.join(shell, "index.html"), encoding="utf-8") as f:
        page = f.read()
    english = texts["en"]
    page = page.replace("@DESCRIPTION@", html.escape(english["page.description"]))
    page = page.replace("@CANVAS@", html.escape(english["page.canvas"]))
    # Inside <script>: "</" written as "<\/" so no text can end the script early.
    page = page.replace("@PAGE_TEXTS@", json.dumps(texts, ensure_ascii=False, sort_keys=True).replace("</", "<\\/"))
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--shell", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--lang", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                       "assets", "Lang"))
    parser.add_argument("--lazy")
    parser.add_argument("--later")
    parser.add_argument("--site", required=True)
    args = parser.parse_args()
    write_page(args.shell, args.site, page_texts(args.lang))
    for name in ("manifest.webmanifest",):
        shutil.copyfile(os.path.join(args.shell, name), os.path.join(args.site, name))
    for name in ICONS:
        source = os.path.join(args.icons, name)
        if not os.path.exists(source):
            sys.exit(f"site: {source} is missing: the desktop build's sprite generator draws it (--web-icons)")
        shutil.copyfile(source, os.path.join(args.site, name))
    lazy = copy_lazy(args.lazy, args.site)
    later = copy_later(args.later, args.site)
    lazy += [name for name in later if name in LATER_WHEN_WANTED]
    later = [name for name in later if name not in LATER_WHEN_WANTED]
    licences_dir = os.path.join(args.site, "licenses")
    licences = sorted("licenses/" + n for n in os.listdir(licences_dir)) if os.path.isdir(licences_dir) else []
    files = ["index.html", "manifest.webmanifest"] + PAGE_ICONS + PROGRAM + later + ["lazy.json"]
    lazy += licences
    digest = hashlib.sha256()
    lazy += [name for name in ICONS if name not in PAGE_ICONS]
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
