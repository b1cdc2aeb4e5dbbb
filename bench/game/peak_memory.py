#!/usr/bin/env python3
"""Peak memory of a desktop run that plays the first 20 levels through the driver.

Usage: bench/game/peak_memory.py BUILD_DIR [LEVELS]

The solver tool plans each pack level; the windowed game (under Xvfb when there is no display)
plays the pours through the driver and moves on; the run's peak resident size (VmHWM) is read
just before it quits. The floor is the bare window (BUILD_DIR/bench/render/first_frame_floor)
on the same display, read after 3 s. Prints `peak_memory_mb`, `floor_peak_mb` and
`share_mb` (the game's peak above the floor).
"""
import os
import re
import subprocess
import sys
import tempfile
import time


def plan(solver, assets, level):
    out = subprocess.run([solver, "--level", str(level), "--assets", assets], capture_output=True, text=True).stdout
    return [(int(a) - 1, int(b) - 1) for a, b in re.findall(r"^\s*\d+: (\d+) -> (\d+)", out, re.M)]


def commands(solver, assets, levels):
    yield "wait 1.2"
    for level in range(1, levels + 1):
        for a, b in plan(solver, assets, level):
            yield f"bottle {a}"
            yield f"bottle {b}"
            yield "wait 2.4"
        yield "wait 2.5"
        yield "tap ButtonNotNow"
        yield "tap ButtonNext"
        yield "step 2"
        yield "ads close"
        yield "wait 0.5"
    yield "state"


def main():
    build = sys.argv[1]
    levels = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    game = os.path.join(build, "game", "tindalo")
    solver = os.path.join(build, "tools", "solver", "tindalo-solve")
    assets = os.path.join(build, "assets")
    env = dict(os.environ)
    xvfb = None
    if not env.get("DISPLAY"):
        env["DISPLAY"] = ":97"
        xvfb = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1280x1024x24"], stderr=subprocess.DEVNULL)
        time.sleep(1)
    data = tempfile.mkdtemp(prefix="tindalo-mem-")
    proc = subprocess.Popen([game, "--driver", "--seed", "1", "--data-dir", data], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    last = ""
    for line in commands(solver, assets, levels):
        proc.stdin.write(line + "\n")
        proc.stdin.flush()
        last = proc.stdout.readline()
    peak = peak_mib(proc.pid)
    proc.stdin.write("quit\n")
    proc.stdin.close()
    proc.wait()
    floor = None
    floor_program = os.path.join(build, "bench", "render", "first_frame_floor")
    if os.access(floor_program, os.X_OK):
        bare = subprocess.Popen([floor_program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        time.sleep(3)
        floor = peak_mib(bare.pid)
        bare.terminate()
        bare.wait()
    if xvfb:
        xvfb.terminate()
    level = re.search(r'"CurrentLevel":(\d+)', last)
    print(f"levels_played {level.group(1) if level else '?'}")
    print(f"peak_memory_mb {peak:.1f}")
    if floor is not None:
        print(f"floor_peak_mb {floor:.1f}")
        print(f"share_mb {peak - floor:.1f}")


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(re.search(r"VmHWM:\s+(\d+)", f.read()).group(1)) / 1024


if __name__ == "__main__":
    main()
