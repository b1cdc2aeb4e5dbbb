#!/usr/bin/env python3
"""What a wasm module's code is made of: each function body's size, summed into groups by name.

  wasm_sizes.py tindalo.wasm [--symbols tindalo.js.symbols] [--functions N] [--files N]

Names come from the module's name section (a -g2 link) or from a --emit-symbol-map file (index:name
lines). The groups are the library or namespace a demangled name belongs to (see GROUPS); each is
shown with its raw bytes and the gzip size of its bodies compressed on their own, which is what the
group adds to the download give or take the context it shares with the rest. Needs llvm-cxxfilt
only for a name section's mangled names. --files N also sums the bodies by the source file that
defines them (the tree's engine/, game/, sdk/ and solver/ sources, found by the class or function a
name belongs to; a lambda counts for the function it is written in, the libraries by their header
or library), and lists the N largest."""
import argparse
import collections
import gzip
import os
import re
import subprocess
import sys

# The first group with a pattern in a function's own name (its demangled name without template
# arguments and parameters) is its group; the order matters (the more specific first).
GROUPS = [
    ("iostreams and locale", ("basic_ostream", "basic_istream", "basic_ios", "basic_streambuf", "basic_stringbuf",
                              "basic_filebuf", "basic_ifstream", "basic_ofstream", "basic_fstream", "ios_base",
                              "locale", "ctype", "num_put", "num_get", "codecvt", "numpunct", "moneypunct",
                              "money_get", "money_put", "time_get", "time_put", "messages<", "collate<",
                              "__num_get", "__num_put", "__money", "__time", "__stdinbuf", "__stdoutbuf", "ios_base")),
    ("exceptions and RTTI", ("__cxa_", "__cxxabiv1", "_Unwind", "__gxx_personality", "typeinfo", "exception",
                             "bad_alloc", "logic_error", "runtime_error", "out_of_range", "length_error",
                             "invalid_argument", "system_error", "error_category", "__throw_")),
    ("printf and number text", ("printf", "vfprintf", "fmt_fp", "pop_arg", "strtod", "strtof", "strtol", "strtoul",
                                "__floatscan", "__intscan", "scanf", "to_chars", "from_chars", "__d2s", "__f2s",
                                "to_string", "stoi", "stol", "stod", "stof", "wcsto", "mbrtowc", "wcrtomb")),
    ("std::function", ("std::__2::__function::",)),
    ("std::filesystem", ("std::__2::__fs::filesystem",)),
    ("nlohmann json", ("nlohmann::",)),
    ("rapidxml", ("rapidxml::",)),
    ("stb image and font", ("stbi_", "stbtt_")),
]

# Names that none of GROUPS claims go by where they live: a namespace of this tree or of the
# standard library, the game's own classes (the global namespace), or C (libc, compiler runtime).
NAMESPACES = [("engine::", "engine"), ("sdk::", "sdk"), ("solver::", "solver"),
              ("std::", "std containers, strings, algorithms")]


def read_leb(data, pos):
    result = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        result |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return result, pos


def sections(data):
    if data[:4] != b"\0asm":
        sys.exit("not a wasm module")
    pos = 8
    while pos < len(data):
        kind = data[pos]
        size, pos = read_leb(data, pos + 1)
        yield kind, data[pos:pos + size]
        pos += size


def imported_functions(body):
    count, pos = read_leb(body, 0)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            length, pos = read_leb(body, pos)
            pos += length
        kind = body[pos]
        pos += 1
        if kind == 0:  # function: its type index
            _, pos = read_leb(body, pos)
            functions += 1
        elif kind == 1:  # table: element type, limits
            flags, pos = read_leb(body, pos + 1)
            _, pos = read_leb(body, pos)
            if flags & 1:
                _, pos = read_leb(body, pos)
        elif kind == 2:  # memory: limits
            flags, pos = read_leb(body, pos)
            _, pos = read_leb(body, pos)
            if flags & 1:
                _, pos = read_leb(body, pos)
        elif kind == 3:  # global: type, mutability
            pos += 2
        else:
            sys.exit(f"unknown import kind {kind}")
    return functions


def function_bodies(body):
    count, pos = read_leb(body, 0)
    for _ in range(count):
        size, start = read_leb(body, pos)
        yield body[start:start + size]
        pos = start + size


def name_section_names(body):
    length, pos = read_leb(body, 0)
    if body[pos:pos + length] != b"name":
        return {}
    pos += length
    names = {}
    while pos < len(body):
        kind = body[pos]
        size, pos = read_leb(body, pos + 1)
        if kind == 1:  # function names
            count, p = read_leb(body, pos)
            for _ in range(count):
                index, p = read_leb(body, p)
                length, p = read_leb(body, p)
                names[index] = body[p:p + length].decode("utf-8", "replace")
                p += length
        pos += size
    return names


def symbol_map_names(path):
    """A symbol map's names are demangled already, with some characters written as \\XX (hex)."""
    names = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            index, _, name = line.rstrip("\n").partition(":")
            if index.isdigit():
                names[int(index)] = re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), name)
    return names


def demangle(names):
    keys = sorted(names)
    out = subprocess.run(["llvm-cxxfilt"], input="\n".join(names[k] for k in keys), capture_output=True, text=True)
    if out.returncode != 0:
        return names
    return dict(zip(keys, out.stdout.split("\n")))


def head_of(name):
    """A demangled name without its template arguments, parameters and return type: the name itself."""
    out, depth = [], 0
    for c in name:
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth = max(depth - 1, 0)
        elif depth == 0:
            out.append(c)
    head = "".join(out).strip()
    for suffix in (" const", " (.resume)", " (.destroy)", " (.cleanup)"):
        head = head.removesuffix(suffix)
    return head.split(" ")[-1]


def group_of(name):
    head = head_of(name)
    for group, patterns in GROUPS:
        if any(p in head for p in patterns):
            return group
    for prefix, group in NAMESPACES:
        if head.startswith(prefix) or head.startswith("(anonymous namespace)::" + prefix):
            return group
    return "game" if "::" in head or head[:1].isupper() else "libc, compiler runtime and C"


TREE = ("engine", "game", "sdk", "solver")
LIBRARIES = (("nlohmann::", "nlohmann/json.hpp"), ("rapidxml::", "rapidxml.hpp"), ("stbi", "stb_image.h"),
             ("stbtt", "stb_truetype.h"), ("std::", "libc++"), ("__cxa", "libc++abi"), ("__cxxabiv1", "libc++abi"))


def definitions(root):
    """Where the tree defines things: a qualifier ("engine::SpriteAtlas" -> "SpriteAtlas") or a free
    function's name, to the source file with the most definitions of it."""
    counts = collections.defaultdict(collections.Counter)
    qualified = re.compile(r"^[\w:<>,*& ]*?\b((?:\w+::)*\w+)::~?(\w+)\s*\(", re.M)
    free = re.compile(r"^(?:static |inline |constexpr )*[\w:<>,*& ]+?[ *&](\w+)\s*\([^;]*$", re.M)
    for top in TREE:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith(".cpp"):
                    continue
                path = os.path.join(folder, name)
                text = open(path, encoding="utf-8", errors="replace").read()
                text = re.sub(r'R"\((.*?)\)"', '""', text, flags=re.S)  # shader sources and other raw text
                relative = os.path.relpath(path, root)
                for match in qualified.finditer(text):
                    counts[match.group(1).split("::")[-1]][relative] += 1
                for match in free.finditer(text):
                    counts[match.group(1)][relative] += 1
    return {key: files.most_common(1)[0][0] for key, files in counts.items()}


def source_of(name, where):
    lambda_owner = re.search(r"__default_alloc_func<(.*?)::\$_\d+", name)
    if lambda_owner:
        name = lambda_owner.group(1)
    head = head_of(name).replace("(anonymous namespace)::", "")
    for prefix, library in LIBRARIES:
        if head.startswith(prefix):
            return library
    parts = head.split("::")
    for key in ([parts[-2]] if len(parts) > 1 else []) + [parts[-1]]:
        if key in where:
            return where[key]
    return "libc, compiler runtime and the rest"


def gz(data):
    return len(gzip.compress(data, 9))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("wasm")
    parser.add_argument("--symbols", help="a symbol map from --emit-symbol-map (index:name a line)")
    parser.add_argument("--functions", type=int, default=0, help="also list the N largest functions")
    parser.add_argument("--files", type=int, default=0, help="also list the N largest source files")
    opts = parser.parse_args()
    data = open(opts.wasm, "rb").read()
    imports, bodies, names, other = 0, [], {}, collections.Counter()
    for kind, body in sections(data):
        if kind == 2:
            imports = imported_functions(body)
        elif kind == 10:
            bodies = list(function_bodies(body))
        elif kind == 0:
            names = name_section_names(body) or names
        else:
            other[kind] += len(body)
    if opts.symbols:
        names = symbol_map_names(opts.symbols)
    elif names:
        names = demangle(names)
    groups = collections.defaultdict(list)
    for i, code in enumerate(bodies):
        name = names.get(imports + i, f"function {imports + i}")
        groups[group_of(name)].append((name, code))
    code_bytes = sum(len(b) for b in bodies)
    print(f"{opts.wasm}: {len(data)} bytes, gzip {gz(data)}; code {code_bytes} bytes in {len(bodies)} functions, "
          f"data and other sections {sum(other.values())}")
    print(f"{'group':<30} {'functions':>9} {'bytes':>9} {'gzip':>8}")
    for group, items in sorted(groups.items(), key=lambda g: -sum(len(c) for _, c in g[1])):
        joined = b"".join(c for _, c in items)
        print(f"{group:<30} {len(items):9} {len(joined):9} {gz(joined):8}")
    if opts.functions:
        print(f"\nthe {opts.functions} largest functions")
        everything = sorted((item for items in groups.values() for item in items), key=lambda i: -len(i[1]))
        for name, code in everything[:opts.functions]:
            print(f"{len(code):8} {name[:150]}")
    if opts.files:
        where = definitions(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
        files = collections.defaultdict(list)
        for items in groups.values():
            for name, code in items:
                files[source_of(name, where)].append(code)
        print(f"\nthe {opts.files} largest source files\n{'file':<52} {'functions':>9} {'bytes':>9} {'gzip':>8}")
        for path, codes in sorted(files.items(), key=lambda f: -sum(map(len, f[1])))[:opts.files]:
            joined = b"".join(codes)
            print(f"{path:<52} {len(codes):9} {len(joined):9} {gz(joined):8}")


if __name__ == "__main__":
    main()
