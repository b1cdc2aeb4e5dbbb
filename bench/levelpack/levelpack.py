#!/usr/bin/env python3
"""The level-pack generator's threads: the pack written with --jobs 1 and with --jobs N (15 by
default), each the median of --runs runs, the efficiency t1 / (N x tN) and whether every file of
both equals the committed pack byte for byte. The one-thread run is the floor.

Usage: levelpack.py --tool build/release/tools/levelpack/tindalo-levelpack [--jobs 15] [--runs 3]
                    [--benchmark_format=json]
With --benchmark_format=json it prints the medians as a Google Benchmark report for bench/table.py.
"""
import argparse
import filecmp
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
COMMITTED = os.path.join(ROOT, "assets", "Levels")


def one_run(tool, jobs):
    """(wall seconds, whether the files equal the committed pack)."""
    out = tempfile.mkdtemp(prefix="tindalo-levelpack-")
    try:
        started = time.monotonic()
        subprocess.run([tool, "--jobs", str(jobs), "--out", out], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        wall = time.monotonic() - started
        names = sorted(n for n in os.listdir(COMMITTED) if n.endswith(".json"))
        same = sorted(os.listdir(out)) == names and all(
            filecmp.cmp(os.path.join(out, n), os.path.join(COMMITTED, n), shallow=False) for n in names)
        return wall, same
    finally:
        shutil.rmtree(out, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=os.path.join(ROOT, "build", "release", "tools", "levelpack",
                                                       "tindalo-levelpack"))
    parser.add_argument("--jobs", type=int, default=15)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--benchmark_format", default="console")
    opts, _ = parser.parse_known_args()
    serial = [one_run(opts.tool, 1) for _ in range(opts.runs)]
    threaded = [one_run(opts.tool, opts.jobs) for _ in range(opts.runs)]
    t1 = statistics.median(w for w, _ in serial)
    tn = statistics.median(w for w, _ in threaded)
    same = all(s for _, s in serial + threaded)
    efficiency = t1 / (opts.jobs * tn)
    if opts.benchmark_format == "json":
        def entry(name, ms, **counters):
            return {"name": name + "_median", "run_name": name, "run_type": "aggregate", "aggregate_name": "median",
                    "real_time": ms, "cpu_time": 0, "time_unit": "ms", "repetitions": opts.runs, **counters}
        print(json.dumps({"benchmarks": [
            entry("LevelPack/one_thread", 1000 * t1),
            entry(f"LevelPack/{opts.jobs}_threads", 1000 * tn, efficiency=efficiency),
            entry("LevelPack/files_equal_committed", 0, identical=1 if same else 0),
        ]}))
    else:
        print(f"level pack, 1 thread (floor)    {t1:7.2f} s")
        print(f"level pack, {opts.jobs:2d} threads          {tn:7.2f} s  floor {t1 / opts.jobs:.2f} s, efficiency "
              f"{efficiency:.2f}; target >= 0.85")
        print(f"files equal to the committed pack: {'yes' if same else 'NO'}")
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
