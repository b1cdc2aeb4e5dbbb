#!/usr/bin/env python3
"""The Closure compiler's externs for the page's own JavaScript: every property name that code
outside the compiled glue may share with it, so Closure renames none of them.

  closure_externs.py --out FILE [--js FILE ...] [--cpp FILE ...]

The glue is compiled with ADVANCED optimisations, which rename every property it does not know
from its externs. The page (index.html), the pre-js files, the JavaScript inside EM_JS / EM_ASM
blocks of the C++ sources and the browser tests reach into one another by property names
(window.tindaloStore.get, Module.canvas, FS.analyzePath, AL.contexts): each name found in those
files (a `.name`, a `['name']` or an object literal's `name:`) is written out as an extern, so it keeps its spelling everywhere.
--js files are read whole, --cpp files only inside their EM_JS / EM_ASM blocks. The names the page
uses as bare globals that Closure's browser externs lack are in GLOBALS."""
import argparse
import re

# Browser globals the page's code reads without `window.` that Closure's own externs do not declare.
GLOBALS = ("localStorage", "matchMedia")

# `.name`, `['name']`, and an object literal's `name:` (looked up by a string later, as in
# `{touchstart: 0}[event.type]`).
PROPERTY = re.compile(r"\.\s*([A-Za-z_$][\w$]*)|\[\s*['\"]([A-Za-z_$][\w$]*)['\"]\s*\]|[{,]\s*([A-Za-z_$][\w$]*)\s*:")
BLOCK_START = re.compile(r"\b(EM_JS|EM_ASM\w*|EM_ASYNC_JS)\s*\(")
# JavaScript's reserved words cannot be declared as externs' property names by dotted access.
RESERVED = {"break", "case", "catch", "class", "const", "continue", "debugger", "default", "delete", "do",
            "else", "export", "extends", "finally", "for", "function", "if", "import", "in", "instanceof",
            "new", "return", "super", "switch", "this", "throw", "try", "typeof", "var", "void", "while",
            "with", "yield", "let", "static", "enum", "await", "null", "true", "false"}


def embedded_js(text):
    """The text of every EM_JS / EM_ASM block of a C++ source (from its opening to its closing paren)."""
    blocks = []
    for match in BLOCK_START.finditer(text):
        depth, pos = 1, match.end()
        while pos < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[pos], 0)
            pos += 1
        blocks.append(text[match.end():pos])
    return blocks


def names_in(text):
    return {a or b or c for a, b, c in PROPERTY.findall(text)}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--js", action="append", default=[])
    parser.add_argument("--cpp", action="append", default=[])
    args = parser.parse_args()
    names = set()
    for path in args.js:
        with open(path, encoding="utf-8") as f:
            names |= names_in(f.read())
    for path in args.cpp:
        with open(path, encoding="utf-8") as f:
            for block in embedded_js(f.read()):
                names |= names_in(block)
    names -= RESERVED
    lines = ["/** @externs */", "// Written by web/tools/closure_externs.py: names shared with the page's own code."]
    lines += [f"var {name};" for name in GLOBALS]
    lines += ["/** @type {?} */ var PageShared = {};"]
    lines += [f"PageShared.{name};" for name in sorted(names)]
    text = "\n".join(lines) + "\n"
    try:
        with open(args.out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
