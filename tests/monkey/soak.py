#!/usr/bin/env python3
"""The long run: monkey play split over a few programs side by side (one seed each), beside the
kill-and-come-back loop, then the closing figures of both. Each part's own log is kept.

  soak.py --game build/release/game/tindalo --solver build/release/tools/solver/tindalo-solve \\
          --actions 1000000 --kills 2000 --logs build/soak
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import argparse
import json
import os
import subprocess
import time

# Where each program starts: the first level, the last packed levels and the generator's beyond
# them, and further out.
START_LEVELS = (0, 990, 5000, 20000)
HERE = os.path.dirname(os.path.abspath(__file__))
KILL = os.path.join(HERE, "..", "kill", "kill.py")


def start(command, log, folder):
    with open(log, "w") as out:
        return subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT, cwd=folder)


def read_summary(path):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--solver")
    parser.add_argument("--actions", type=int, default=1000000)
    parser.add_argument("--kills", type=int, default=2000)
    parser.add_argument("--runs", type=int, default=min(4, os.cpu_count() or 2),
                        help="monkey programs side by side; the actions are shared among them")
    parser.add_argument("--seed", type=int, default=int(time.time()) % 100000)
    parser.add_argument("--logs", required=True, help="folder for each part's log and figures")
    args = parser.parse_args()

    os.makedirs(args.logs, exist_ok=True)
    args.logs, args.game = os.path.abspath(args.logs), os.path.abspath(args.game)
    solver = ["--solver", os.path.abspath(args.solver)] if args.solver else []
    print(f"soak: {args.actions} monkey actions over {args.runs} programs (seeds {args.seed} to "
          f"{args.seed + args.runs - 1}) and {args.kills} kills (seed {args.seed}); logs in {args.logs}", flush=True)
    began = time.monotonic()
    parts = []
    for k in range(args.runs):
        seed = args.seed + k
        summary = os.path.join(args.logs, f"monkey-{seed}.json")
        share = args.actions // args.runs + (1 if k < args.actions % args.runs else 0)
        command = [sys.executable, os.path.join(HERE, "monkey.py"), "--game", args.game, *solver, "--seed", str(seed),
                   "--actions", str(share), "--start-level", str(START_LEVELS[k % len(START_LEVELS)]),
                   "--summary", summary]
        parts.append(("monkey", summary, start(command, os.path.join(args.logs, f"monkey-{seed}.log"), args.logs)))
    summary = os.path.join(args.logs, "kill.json")
    command = [sys.executable, KILL, "--game", args.game, *solver, "--seed", str(args.seed), "--kills", str(args.kills),
               "--workdir", args.logs, "--summary", summary]
    parts.append(("kill", summary, start(command, os.path.join(args.logs, "kill.log"), args.logs)))

    failed = 0
    monkeys, kill = [], None
    for kind, summary, process in parts:
        status = process.wait()
        figures = read_summary(summary)
        failed += status != 0 or figures is None
        if kind == "monkey":
            monkeys.append(figures or {})
        else:
            kill = figures or {}
    print(closing_figures(monkeys, kill, time.monotonic() - began), flush=True)
    if failed:
        print(f"soak: FAILED; see the logs in {args.logs}", flush=True)
    return 1 if failed else 0


def closing_figures(monkeys, kill, seconds):
    actions = sum(m.get("actions", 0) for m in monkeys)
    rate = sum(m.get("actions_per_second", 0) for m in monkeys)
    violations = sum(m.get("violations", 1) for m in monkeys) + (1 if kill.get("failure") or not kill else 0)
    level_ends = kill.get("at a level's end", 0)
    growth = ", ".join("%+.1f MiB" % m.get("memory_growth_mib", 0) for m in monkeys)
    return "\n".join([
        f"soak: {seconds / 60:.1f} minutes",
        f"  monkey actions       {actions} ({rate:.0f} actions/s over {len(monkeys)} programs, "
        f"{min((m.get('actions_per_second', 0) for m in monkeys), default=0):.0f} to "
        f"{max((m.get('actions_per_second', 0) for m in monkeys), default=0):.0f} each)",
        f"  peak memory          {max((m.get('peak_memory_mib', 0) for m in monkeys), default=0)} MiB",
        f"  memory growth        {growth} (after the warm-up, each program)",
        f"  slowest answer       {max((m.get('slowest_answer_ms', 0) for m in monkeys), default=0)} ms",
        f"  levels reached       {', '.join(str(m.get('level_reached')) for m in monkeys)}",
        f"  kills                {kill.get('kills', 0)} ({kill.get('during a save', 0)} in the middle of a save, "
        f"{kill.get('during a draw', 0)} of a shop draw, {level_ends} at a level's end; "
        f"{kill.get('saves found on return', 0)} starts found the save that was under way)",
        f"  records loaded       {kill.get('records loaded', 0)}, damaged {kill.get('damaged', 0)}, "
        f"lost {kill.get('lost', 0)}",
        f"  violations           {violations}",
    ])


if __name__ == "__main__":
    sys.exit(main())
