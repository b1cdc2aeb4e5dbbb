#!/usr/bin/env python3
"""Serves the web build's site folder on 127.0.0.1 for play and for the browser tests: the right
type for every file (application/wasm for the module, the manifest's own type), gzip for those
that shrink (the browser asks with Accept-Encoding), and no-cache with an ETag, so a new build is
seen at once while an unchanged file is answered 304 (the service worker's fill after the first
load costs almost nothing). Prints the address on its first line of output; --log FILE appends one
line per answer ("METHOD PATH STATUS BYTES"), from which the tests count what a visit transfers.

--host ADDR listens on another address than 127.0.0.1: 0.0.0.0 lets a phone on the same network
open the game; the first line then names this machine's address on that network.

--link KBITS:MS serves as over a slow shared link (the benchmarks' phone): every answer waits MS
before its first byte (a new connection waits MS more, for its handshake) and the bodies of all
answers share KBITS kilobits a second between them, in 16 KB turns.

usage: serve.py SITE [--host ADDR] [--port N] [--log FILE] [--link KBITS:MS] (port 0 picks a free one)"""
import argparse
import gzip
import hashlib
import http.server
import os
import socket
import sys
import threading
import time

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
COMPRESSED = {".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".txt"}


class Site:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.gzipped = {}  # path -> (mtime, size, bytes)

    def resolve(self, url_path):
        relative = url_path.split("?", 1)[0].split("#", 1)[0].lstrip("/") or "index.html"
        path = os.path.realpath(os.path.join(self.root, relative))
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            return None
        return path

    def compressed(self, path):
        stat = os.stat(path)
        key = (stat.st_mtime_ns, stat.st_size)
        with self.lock:
            hit = self.gzipped.get(path)
            if hit and hit[0] == key:
                return hit[1]
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with self.lock:
            self.gzipped[path] = (key, body)
        return body


class Link:
    """One slow link shared by every connection: a latency before each answer and a byte rate."""

    TURN = 16 * 1024

    def __init__(self, value):
        try:
            kbits, ms = value.split(":")
            self.rate = float(kbits) * 1000 / 8
            self.latency = float(ms) / 1000
        except ValueError:
            raise argparse.ArgumentTypeError(f"--link wants KBITS:MS, not {value!r}")
        if self.rate <= 0 or self.latency < 0:
            raise argparse.ArgumentTypeError(f"--link wants a positive rate and a latency of 0 or more, not {value!r}")
        self.lock = threading.Lock()
        self.free_at = 0.0

    def wait(self):
        time.sleep(self.latency)

    def send(self, out, body):
        for at in range(0, len(body), self.TURN):
            chunk = body[at:at + self.TURN]
            with self.lock:
                start = max(time.monotonic(), self.free_at)
                self.free_at = start + len(chunk) / self.rate
                done = self.free_at
            time.sleep(max(0.0, done - time.monotonic()))
            out.write(chunk)


def handler_for(site, log_file, link=None):
    log_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):
            if os.environ.get("TINDALO_SERVE_LOG"):
                sys.stderr.write("serve: " + format % args + "\n")

        def setup(self):
            super().setup()
            if link:
                link.wait()

        def send_body(self, body):
            if link:
                link.send(self.wfile, body)
            else:
                self.wfile.write(body)

        def do_HEAD(self):
            self.respond(head=True)

        def do_GET(self):
            self.respond(head=False)

        def record(self, status, size):
            if not log_file:
                return
            with log_lock, open(log_file, "a") as f:
                f.write(f"{self.command} {self.path} {status} {size}\n")

        def respond(self, head):
            if link:
                link.wait()
            path = site.resolve(self.path)
            if not path:
                body = b"not found\n"
                self.send_response(404)
                self.send_header("Content-Type", "text/plain; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                if not head:
                    self.wfile.write(body)
                self.record(404, 0 if head else len(body))
                return
            ext = os.path.splitext(path)[1]
            wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
            stat = os.stat(path)
            gzipped = ext in COMPRESSED and wants_gzip
            tag = hashlib.sha1(f"{path}:{stat.st_mtime_ns}:{stat.st_size}:{gzipped}".encode()).hexdigest()[:20]
            etag = f'"{tag}"'
            if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
                self.send_response(304)
                self.send_header("ETag", etag)
                self.send_header("Cache-Control", "no-cache")
                self.end_headers()
                self.record(304, 0)
                return
            if gzipped:
                body = site.compressed(path)
                encoding = "gzip"
            else:
                with open(path, "rb") as f:
                    body = f.read()
                encoding = None
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            self.send_header("ETag", etag)
            self.send_header("X-Content-Type-Options", "nosniff")
            if ext in COMPRESSED:
                self.send_header("Vary", "Accept-Encoding")
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.end_headers()
            if not head:
                self.send_body(body)
            self.record(200, 0 if head else len(body))

    return Handler


def shown_host(host):
    """The address a browser uses: for a wildcard, this machine's address on its default route."""
    if host not in ("0.0.0.0", ""):
        return host
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the outgoing address
        return probe.getsockname()[0]
    except OSError:
        return "127.0.0.1"
    finally:
        probe.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (0.0.0.0: every network)")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--log")
    parser.add_argument("--link", type=Link, help="KBITS:MS: serve as over a slow shared link")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"serve: {args.site} has no index.html: build the web preset first (./run web --build-only)")
    site = Site(args.site)
    http.server.ThreadingHTTPServer.daemon_threads = True
    try:
        server = http.server.ThreadingHTTPServer((args.host, args.port), handler_for(site, args.log, args.link))
    except OSError as error:
        sys.exit(f"serve: cannot listen on {args.host}:{args.port}: {error.strerror or error}")
    print(f"http://{shown_host(args.host)}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
