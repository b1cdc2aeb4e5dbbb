#!/usr/bin/env python3
"""A new player's cold first visit on a throttled phone (phone.mjs: 4x CPU, a shared 1.6 Mbps /
150 ms link, 390 x 844 at 3x): the first frame beside a bare WebGL page's on the same link, the
bytes before the first frame and over the whole visit, medians of --runs fresh visits. Needs the
web build (build/web/site) and web/node_modules (./run web --build-only; npm ci in web/).

Usage: phone.py [--runs 5] [--benchmark_format=json]
With --benchmark_format=json it prints the medians as a Google Benchmark report, so bench/table.py
holds them beside the other targets (KB are of 1000 bytes)."""
import argparse
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))


def measure(runs):
    """The figures of phone.mjs; {} without a web build to measure, None when the run failed."""
    site = os.path.join(ROOT, "build", "web", "site", "index.html")
    if not os.path.exists(site) or not os.path.isdir(os.path.join(ROOT, "web", "node_modules")):
        print("phone: no web build or web/node_modules: nothing measured (./run web --build-only, "
              "then npm ci in web/)", file=sys.stderr)
        return {}
    out = subprocess.run(["node", os.path.join(HERE, "phone.mjs"), str(runs)], capture_output=True, text=True,
                         timeout=1800)
    if out.returncode != 0:
        print("phone: phone.mjs failed\n" + out.stderr, file=sys.stderr)
        return None
    return json.loads(out.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--benchmark_format", default="console")
    opts, _ = parser.parse_known_args()   # the table's other Google Benchmark flags are taken and ignored
    r = measure(opts.runs)
    if opts.benchmark_format == "json":
        out = []
        if r:
            out.append({"name": "Phone/cold_first_frame_median", "run_name": "Phone/cold_first_frame",
                        "run_type": "aggregate", "aggregate_name": "median", "repetitions": r["runs"],
                        "real_time": r["firstFrameMs"], "cpu_time": 0, "time_unit": "ms",
                        "floor_ms": r["floorFirstFrameMs"],
                        "over_floor": r["firstFrameMs"] / max(r["floorFirstFrameMs"], 1),
                        "kb_by_first_frame": r["bytesByFirstFrame"] / 1000,
                        "whole_visit_kb": r["wholeVisitBytes"] / 1000})
        print(json.dumps({"benchmarks": out}))
        return 1 if r is None else 0
    if not r:
        return 1 if r is None else 0
    print(f"phone, cold first visit ({r['cpuSlowdown']}x CPU, link {r['link']} kbit/s:ms), medians of {r['runs']}")
    print(f"first frame                 {r['firstFrameMs']:7.0f} ms   floor {r['floorFirstFrameMs']:.0f} ms (bare WebGL page)"
          f"; target <= 2500 ms")
    print(f"bytes by the first frame    {r['bytesByFirstFrame'] / 1000:7.1f} KB   floor {r['floorBytes'] / 1000:.1f} KB"
          f"; target <= 350 KB")
    print(f"whole first visit           {r['wholeVisitBytes'] / 1000:7.1f} KB   target <= 600 KB")
    for i, run in enumerate(r["each"]):
        print(f"  run {i + 1}: first frame {run['firstFrameMs']} ms (floor {run['floorMs']}), "
              f"{run['byFirstFrame'] / 1000:.1f} KB by it, {run['wholeVisit'] / 1000:.1f} KB in all")
    print("  files by the first frame of the last visit, ms when each had come: "
          + ", ".join(f"{k} {v}" for k, v in sorted(r["lastVisitTimeline"].items(), key=lambda kv: kv[1])))
    print("  files of the last visit: " + ", ".join(f"{k} {v}" for k, v in sorted(r["lastVisitFiles"].items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
