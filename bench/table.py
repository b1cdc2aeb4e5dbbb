#!/usr/bin/env python3
"""Runs every benchmark program under a build folder and prints one table of medians.

Usage: bench/table.py BUILD/bench [filter]
"""
import json
import os
import subprocess
import sys


def programs(root):
    for dirpath, _, files in sorted(os.walk(root)):
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            if name.startswith("bench_") and os.access(path, os.X_OK) and os.path.isfile(path):
                yield path


def run(path, pattern):
    args = [path, "--benchmark_format=json", "--benchmark_repetitions=5",
            "--benchmark_report_aggregates_only=true"]
    if pattern:
        args.append("--benchmark_filter=" + pattern)
    out = subprocess.run(args, capture_output=True, text=True)
    if out.returncode != 0:
        print(f"{os.path.basename(path)}: failed\n{out.stderr}", file=sys.stderr)
        return []
    return json.loads(out.stdout).get("benchmarks", [])


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 64
    pattern = sys.argv[2] if len(sys.argv) > 2 else ""
    rows = []
    for path in programs(sys.argv[1]):
        for b in run(path, pattern):
            if b.get("aggregate_name") != "median":
                continue
            extra = ", ".join(f"{k}={v:.3g}" for k, v in b.items()
                              if k not in ("name", "run_name", "run_type", "repetitions", "repetition_index",
                                           "threads", "iterations", "real_time", "cpu_time", "time_unit",
                                           "aggregate_name", "aggregate_unit", "family_index",
                                           "per_family_instance_index", "items_per_second", "bytes_per_second",
                                           "error_occurred", "error_message")
                              and isinstance(v, (int, float)))
            rows.append((os.path.basename(path), b["run_name"], b["real_time"], b["time_unit"], extra))
    width = max((len(r[1]) for r in rows), default=10)
    print(f"{'program':<16} {'benchmark':<{width}} {'median':>12}  extra")
    for prog, name, t, unit, extra in rows:
        print(f"{prog:<16} {name:<{width}} {t:>10.3f} {unit:<2}  {extra}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
