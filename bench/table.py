#!/usr/bin/env python3
"""Runs every benchmark program under a build folder and prints one table of their medians against
the targets in bench/targets.txt; the same table goes to build/bench.md as Markdown. While it runs,
standard error says which program has started, each benchmark as it ends and each program's time.

Usage: bench/table.py BUILD/bench [filter] [--targets FILE] [--markdown FILE]
"""
import argparse
import fnmatch
import json
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
EXTRA_SKIPPED = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
                 "real_time", "cpu_time", "time_unit", "aggregate_name", "aggregate_unit", "family_index",
                 "per_family_instance_index", "items_per_second", "bytes_per_second", "error_occurred",
                 "error_message"}


class Target:
    def __init__(self, pattern, measure, op, limit, unit, line):
        self.pattern, self.measure, self.op, self.limit, self.unit, self.line = pattern, measure, op, limit, unit, line

    def text(self):
        return f"{self.op} {self.limit:g} {self.unit}".strip() if self.measure == "time" else \
            f"{self.measure} {self.op} {self.limit:g}"

    def met(self, value):
        return value <= self.limit if self.op == "<=" else value >= self.limit


def read_targets(path):
    targets = []
    with open(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) not in (4, 5) or line[2] not in ("<=", ">="):
                sys.exit(f"{path}:{number}: expected PATTERN MEASURE <=|>= LIMIT [UNIT], got: {raw.strip()}")
            unit = line[4] if len(line) == 5 else ""
            if line[1] == "time" and unit not in UNITS:
                sys.exit(f"{path}:{number}: a time target needs a unit of {', '.join(UNITS)}")
            targets.append(Target(line[0], line[1], line[2], float(line[3]), unit, number))
    return targets


def programs(root):
    for dirpath, _, files in sorted(os.walk(root)):
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            if name.startswith("bench_") and os.access(path, os.X_OK) and os.path.isfile(path):
                yield path


def progress(text):
    print(f"[bench] {text}", file=sys.stderr, flush=True)


def is_native(path):
    with open(path, "rb") as f:
        return f.read(4) == b"\x7fELF"


def benchmark_ends(stream, started, name):
    """Reads a Google Benchmark console report as it is written and says each benchmark's end (its
    median line) with the seconds since the one before ended."""
    last = started
    for line in stream:
        ended = re.match(r"(\S+)_median\s", line)
        if ended:
            now = time.monotonic()
            progress(f"  {name}: {ended.group(1)} done in {now - last:.1f} s")
            last = now


def run(path, pattern, number, total):
    """One program's report, None when it failed. A Google Benchmark program writes its JSON to a
    file and its console lines, read as they come, to the pipe; a script prints its JSON."""
    name = os.path.basename(path)
    progress(f"{number}/{total} {name}: started")
    started = time.monotonic()
    args = [path, "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"]
    if pattern:
        args.append("--benchmark_filter=" + pattern)
    native = is_native(path)
    with tempfile.TemporaryDirectory(prefix="tindalo-bench-") as scratch:
        report = os.path.join(scratch, "report.json")
        if native:
            args += ["--benchmark_format=console", "--benchmark_color=false", "--benchmark_out_format=json",
                     "--benchmark_out=" + report]
        else:
            args.append("--benchmark_format=json")
        with open(os.path.join(scratch, "stderr"), "w+") as err:
            proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=err, text=True)
            if native:
                benchmark_ends(proc.stdout, started, name)
                text = open(report).read() if os.path.exists(report) else ""
            else:
                text = proc.stdout.read()
            proc.stdout.close()
            code = proc.wait()
            err.seek(0)
            stderr = err.read()
    took = time.monotonic() - started
    if code != 0:
        progress(f"{number}/{total} {name}: FAILED after {took:.1f} s")
        print(f"{name}: failed\n{stderr}", file=sys.stderr)
        return None
    if not text.strip():
        progress(f"{number}/{total} {name}: nothing matched, {took:.1f} s")
        return []  # nothing matched the filter
    try:
        results = json.loads(text).get("benchmarks", [])
    except json.JSONDecodeError:
        print(f"{name}: printed no benchmark report\n{stderr}", file=sys.stderr)
        return None
    medians = sum(1 for b in results if b.get("aggregate_name") == "median")
    progress(f"{number}/{total} {name}: done in {took:.1f} s ({medians} benchmarks)")
    return results


def seconds(value, unit):
    return value * UNITS.get(unit, 1.0)


def format_time(value, unit):
    """The time in the largest unit that keeps it at 1 or more, to four significant digits."""
    t = seconds(value, unit)
    for name in ("s", "ms", "us", "ns"):
        if abs(t) >= UNITS[name] or name == "ns":
            return f"{t / UNITS[name]:.4g} {name}"


def verdicts(bench, targets):
    """Every target of this benchmark as (target, value, met); the first match per measure counts."""
    found, seen = [], set()
    for t in targets:
        if t.measure in seen or not fnmatch.fnmatchcase(bench["run_name"], t.pattern):
            continue
        seen.add(t.measure)
        if t.measure == "time":
            value = seconds(bench["real_time"], bench["time_unit"]) / UNITS[t.unit]
        elif isinstance(bench.get(t.measure), (int, float)):
            value = bench[t.measure]
        else:
            continue
        found.append((t, value, t.met(value)))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("filter", nargs="?", default="")
    parser.add_argument("--targets", default=os.path.join(HERE, "targets.txt"))
    parser.add_argument("--markdown", default=os.path.join(HERE, "..", "build", "bench.md"))
    opts = parser.parse_args()
    targets = read_targets(opts.targets)

    rows, failed, used = [], [], set()
    found = list(programs(opts.build))
    progress(f"{len(found)} programs under {opts.build}")
    began = time.monotonic()
    for number, path in enumerate(found, 1):
        results = run(path, opts.filter, number, len(found))
        if results is None:
            failed.append(os.path.basename(path))
            continue
        for b in results:
            if b.get("aggregate_name") != "median":
                continue
            extra = ", ".join(f"{k}={v:.3g}" for k, v in b.items() if k not in EXTRA_SKIPPED and isinstance(v, (int, float)))
            checks = verdicts(b, targets)
            used.update(t.line for t, _, _ in checks)
            target = "; ".join(t.text() for t, _, _ in checks) or "-"
            verdict = "-" if not checks else ("pass" if all(m for _, _, m in checks) else
                                               "FAIL (" + ", ".join(f"{v:.3g}" for t, v, m in checks if not m) + ")")
            rows.append((os.path.basename(path), b["run_name"], format_time(b["real_time"], b["time_unit"]), target,
                         verdict, extra))
    progress(f"all {len(found)} programs done in {time.monotonic() - began:.0f} s")
    if not opts.filter:
        for t in targets:
            if t.line not in used and not any(fnmatch.fnmatchcase(r[1], t.pattern) for r in rows):
                rows.append(("", t.pattern, "not run", t.text(), "missing", ""))

    header = ("program", "benchmark", "median", "target", "result", "extra")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    for r in [header] + rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())
    checked = [r for r in rows if r[4] != "-"]
    met = sum(1 for r in checked if r[4] == "pass")
    summary = f"{met} of {len(checked)} targets met; {len(rows)} benchmarks"
    if failed:
        summary += f"; programs that failed: {', '.join(failed)}"
    print(summary)

    os.makedirs(os.path.dirname(os.path.abspath(opts.markdown)), exist_ok=True)
    with open(opts.markdown, "w") as md:
        md.write("| " + " | ".join(header) + " |\n|" + "---|" * len(header) + "\n")
        for r in rows:
            md.write("| " + " | ".join(str(c).replace("|", "\\|") for c in r) + " |\n")
        md.write(f"\n{summary}\n")
    print(f"written: {os.path.relpath(opts.markdown)}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
