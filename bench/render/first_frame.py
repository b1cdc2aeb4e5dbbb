#!/usr/bin/env python3
"""Time from process start to the first frame on screen, under Xvfb, against a bare window.

Usage: bench/render/first_frame.py BUILD/game/tindalo [runs] [floor]

Starts one virtual display, then launches the program and the floor (a bare GLFW program that
opens the same window with an OpenGL ES 2 context, clears and swaps once; by default
BUILD/bench/render/first_frame_floor) alternately, RUNS times each (default 15), with
TINDALO_REPORT_FIRST_FRAME=1. The clock runs from just before a launch to the moment the
process reports its first buffer swap on standard error. Prints both medians, their spread and
the ratio of the medians.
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


def one_run(command, display):
    """Seconds to the first frame; None (with what the process last said) when it never came."""
    env = dict(os.environ, DISPLAY=display, TINDALO_REPORT_FIRST_FRAME="1")
    start = time.monotonic()
    proc = subprocess.Popen(command, env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL)
    elapsed = None
    said = []
    for line in proc.stderr:
        if b"first frame on screen" in line:
            elapsed = time.monotonic() - start
            break
        said = (said + [line.decode(errors="replace").rstrip()])[-5:]
    proc.terminate()
    code = proc.wait()
    if elapsed is None:
        print(f"{os.path.basename(command[0])} never reported its first frame (exit status {code}); "
              f"its last lines: {said}", file=sys.stderr)
    return elapsed


def timed_run(command, display):
    """A run that fails to start (the virtual display can refuse a busy client) is tried once more."""
    elapsed = one_run(command, display)
    if elapsed is None:
        print("  trying that launch once more", file=sys.stderr)
        elapsed = one_run(command, display)
    return elapsed


def summary(name, times):
    ms = sorted(t * 1000 for t in times)
    return statistics.median(ms), f"{name}: median {statistics.median(ms):.1f} ms (min {ms[0]:.1f}, max {ms[-1]:.1f})"


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 64
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    build = os.path.dirname(os.path.dirname(program))
    floor = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else os.path.join(build, "bench", "render", "first_frame_floor")
    if not os.access(floor, os.X_OK):
        print(f"no floor program at {floor}: build the first_frame_floor target", file=sys.stderr)
        return 1
    xvfb, display = start_display()
    game_times, floor_times = [], []
    try:
        with tempfile.TemporaryDirectory() as data_dir:
            game = [program, "--data-dir", data_dir]
            one_run(game, display)   # warm the file cache
            one_run([floor], display)
            for _ in range(runs):
                game_times.append(timed_run(game, display))
                floor_times.append(timed_run([floor], display))
    finally:
        xvfb.terminate()
        xvfb.wait()
    if any(t is None for t in game_times + floor_times):
        print("a program never reported its first frame", file=sys.stderr)
        return 1
    game_median, game_line = summary("program", game_times)
    floor_median, floor_line = summary("bare window", floor_times)
    print(f"first frame on screen, {runs} interleaved runs each")
    print("  " + game_line)
    print("  " + floor_line)
    print(f"  ratio of the medians: {game_median / floor_median:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
