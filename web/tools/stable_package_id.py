#!/usr/bin/env python3
"""Replaces the random package_uuid the file packager writes into tindalo.js by one drawn from
tindalo.data's bytes: the same files give the same id, so two builds of one commit write the same
page script (the id only tells a cached package from a new one).

usage: stable_package_id.py SCRIPT DATA"""
import hashlib
import re
import sys


def main():
    script, data = sys.argv[1:3]
    digest = hashlib.sha256(open(data, "rb").read()).hexdigest()
    uuid = f"{digest[:8]}-{digest[8:12]}-{digest[12:16]}-{digest[16:20]}-{digest[20:32]}"
    text = open(script, encoding="utf-8").read()
    text, count = re.subn(r'package_uuid: ?"[0-9a-f-]{36}"', f'package_uuid:"{uuid}"', text)
    if count != 1:
        sys.exit(f"stable_package_id: {script} has {count} package ids, not 1")
    open(script, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
