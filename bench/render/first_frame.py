#!/usr/bin/env python3
"""Time from process start to the first frame on screen, under Xvfb.

Usage: bench/render/first_frame.py BUILD/game/tindalo [runs]

Starts one virtual display, then launches the program RUNS times (default 15) with
TINDALO_REPORT_FIRST_FRAME=1; the clock runs from just before the launch to the moment the
program reports its first buffer swap on standard error. Prints the median and the spread.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def start_display():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1280x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def one_run(program, display, data_dir):
    env = dict(os.environ, DISPLAY=display, TINDALO_REPORT_FIRST_FRAME="1")
    start = time.monotonic()
    proc = subprocess.Popen([program, "--data-dir", data_dir], env=env, stderr=subprocess.PIPE,
                            stdout=subprocess.DEVNULL)
    elapsed = None
    for line in proc.stderr:
        if b"first frame on screen" in line:
            elapsed = time.monotonic() - start
            break
    proc.terminate()
    proc.wait()
    return elapsed


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 64
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    xvfb, display = start_display()
    try:
        with tempfile.TemporaryDirectory() as data_dir:
            one_run(program, display, data_dir)   # warm the file cache
            times = [one_run(program, display, data_dir) for _ in range(runs)]
    finally:
        xvfb.terminate()
        xvfb.wait()
    if any(t is None for t in times):
        print("the program never reported its first frame", file=sys.stderr)
        return 1
    ms = sorted(t * 1000 for t in times)
    print(f"first frame on screen: median {statistics.median(ms):.1f} ms "
          f"(min {ms[0]:.1f}, max {ms[-1]:.1f}, {runs} runs)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
