"""Contact sheets of shots: scripts with a `# sheet: NAME.png` line have their screenshots laid
side by side, at half size, three to a row, in NAME.png beside them (script order, then the
order of their `screenshot` lines). Plain PNG reading and writing, no imaging library."""
import os
import struct
import zlib

COLUMNS = 3


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG without interlacing."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
        elif kind == b"IDAT":
            idat += body
    bpp = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(idat), width * bpp
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for x in range(stride):
            left = line[x - bpp] if x >= bpp else 0
            up, corner = previous[x], (previous[x - bpp] if x >= bpp else 0)
            line[x] = (line[x] + (0, left, up, (left + up) // 2, _paeth(left, up, corner))[kind]) & 255
        rows.append(bytes(line) if bpp == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
        previous = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def _half(width, height, rows):
    return width // 2, height // 2, [b"".join(row[x * 6:x * 6 + 3] for x in range(width // 2)) for row in rows[::2][:height // 2]]


def sheet(paths, out):
    shots = [_half(*read_png(p)) for p in paths]
    w, h = shots[0][0], shots[0][1]
    count_rows = (len(shots) + COLUMNS - 1) // COLUMNS
    blank = b"\xff\xff\xff" * w
    rows = []
    for r in range(count_rows):
        group = shots[r * COLUMNS:(r + 1) * COLUMNS]
        for y in range(h):
            rows.append(b"".join(s[2][y] if y < s[1] else blank for s in group) + blank * (COLUMNS - len(group)))
    write_png(out, w * COLUMNS, h * count_rows, rows)


def build_all(shots_dir, out_dir):
    """Writes every sheet the scripts ask for; the paths written."""
    groups = {}
    for name in sorted(os.listdir(shots_dir)):
        if not name.endswith(".txt"):
            continue
        lines = open(os.path.join(shots_dir, name)).read().splitlines()
        target = next((l[len("# sheet:"):].strip() for l in lines if l.startswith("# sheet:")), None)
        if target:
            groups.setdefault(target, []).extend(
                os.path.join(out_dir, l.split(None, 1)[1].strip()) for l in lines if l.startswith("screenshot "))
    written = []
    for target, paths in groups.items():
        present = [p for p in paths if os.path.exists(p)]
        if present:
            sheet(present, os.path.join(out_dir, target))
            written.append(os.path.join(out_dir, target))
    return written
