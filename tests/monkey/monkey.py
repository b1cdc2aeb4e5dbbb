#!/usr/bin/env python3
"""Monkey play: random fingers and clocks on the headless game for a number of actions from a seed,
every rule checked after every action (see rules.py), memory and the engine's live counts watched
over the run. A failure prints its seed and the shortest action list found that still fails.

  monkey.py --game build/release/game/tindalo --solver build/release/tools/solver/tindalo-solve \\
            --seed 7 --actions 20000
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import json
import os
import shutil
import tempfile
import time

from driven import DrivenGame, GameGone, runner_arguments
from planner import Planner
from player import Player, targets
from rules import Rules, Violation
from trends import closing_checks, memory_growth

# The most an answer may take; a sanitizer's build runs several times slower.
ANSWER_SECONDS = 1.0
SANITIZED_ANSWER_SECONDS = 15.0
# Commands that always succeed; the others may find their object gone.
ALWAYS_OK = ("step", "wait", "pause", "resume", "remote", "tapxy", "state")
# Saves flush to disk; on a disk shared with busy neighbours a flush can take seconds, which would
# be counted against the game. The data directory goes to memory where there is a folder for it.
MEMORY_FOLDER = "/dev/shm"
RECORD_KEY = "tindaloquorvex"
TREE_EVERY = 20
RSS_EVERY = 50
# A longer list of actions is printed by its end; the whole of it goes to a script file.
MOST_SHOWN = 200
# Kinds of failure that do not hang on timing or on the whole run: they can be shrunk.
SHRINKABLE = ("slots", "units", "coins", "unlocked", "dialogs", "live", "refused", "junk", "reply", "crash", "exit")


def shown_as(line):
    return line if isinstance(line, str) else repr(line[:80]) + (f"… ({len(line)} bytes)" if len(line) > 80 else "")


class Session:
    """One run of the game: it sends commands, checks every answer and keeps the figures."""

    def __init__(self, game_binary, seed, workdir, answer_seconds=ANSWER_SECONDS, start_level=0):
        self.answer_seconds = answer_seconds
        self.data_dir = tempfile.mkdtemp(prefix=f"monkey-{seed}-", dir=workdir)
        if start_level:
            # A record of nothing but the level: every other field keeps a new record's value.
            with open(os.path.join(self.data_dir, RECORD_KEY), "w") as record:
                record.write(f"<DataGame><CurrentLevel>{start_level}</CurrentLevel></DataGame>")
        self.game = DrivenGame(game_binary, self.data_dir, seed, os.path.join(self.data_dir, "stderr.txt"))
        self.rules = Rules()
        self.state = {}
        self.on_screen = []
        self.rss = []         # (action index, KiB)
        self.live = []        # {"objects", "tweens", "routines"} after each action
        self.slowest, self.slowest_line = 0.0, None
        self.first_shown = {}  # dialog -> index of the first action after which it was shown
        self._tree_signature = None
        self._since_tree = TREE_EVERY

    def ask(self, line):
        try:
            reply, seconds = self.game.ask(line, self.answer_seconds)
        except GameGone as gone:
            kind = "crash" if self.game.proc.poll() is not None else "latency"
            raise Violation(kind, f"{gone} after {shown_as(line)}\n{self.errors()}") from None
        if seconds > self.slowest:
            self.slowest, self.slowest_line = seconds, shown_as(line)
        if seconds > self.answer_seconds:
            raise Violation("latency", f"{shown_as(line)} took {seconds:.2f} s")
        if reply is None:
            raise Violation("reply", f"{shown_as(line)} was not answered with one JSON object")
        return reply

    def act(self, index, line, must_refuse):
        reply = self.ask(line)
        if must_refuse and reply.get("ok"):
            raise Violation("junk", f"{shown_as(line)} was accepted: {reply}")
        word = line.split(" ", 1)[0] if isinstance(line, str) else ""
        if not must_refuse and word in ALWAYS_OK and not reply.get("ok"):
            raise Violation("refused", f"{line}: {reply}")
        self.look(index, reply.get("hit"))

    def look(self, index, hit=None):
        reply = self.ask("state")
        if not reply.get("ok"):
            raise Violation("refused", f"state: {reply}")
        self.state = reply["state"]
        self.rules.check(self.state, hit)
        if self.state.get("engine"):
            self.live.append(self.state["engine"])
        for name, shown in (self.state.get("dialogs") or {}).items():
            if shown:
                self.first_shown.setdefault(name, index)
        if index % RSS_EVERY == 0:
            self.rss.append((index, self.game.rss_kib()))
        self._refresh_targets()

    def _refresh_targets(self):
        s = self.state
        signature = (s.get("scene"), str(s.get("dialogs")), (s.get("ads") or {}).get("showing"),
                     sum(1 for b in s.get("bottles") or [] if b["shown"]))
        self._since_tree += 1
        if signature == self._tree_signature and self._since_tree < TREE_EVERY:
            return
        reply = self.ask("tree")
        self.on_screen = targets(reply.get("nodes") or [])
        self._tree_signature, self._since_tree = signature, 0

    def errors(self, lines=12):
        """The last lines the program wrote to its standard error."""
        try:
            with open(self.game.stderr_path, errors="replace") as err:
                return "".join(err.readlines()[-lines:])
        except OSError:
            return ""

    def close(self):
        """Quits the program; a run that ends in a failed exit is a violation (a sanitizer's report)."""
        status = self.game.close()
        errors = self.errors()
        shutil.rmtree(self.data_dir, ignore_errors=True)
        if status != 0:
            raise Violation("exit", f"the program ended with status {status} after quit\n{errors}")


def play(args, count=None, lines=None, planner=None):
    """Runs `count` generated actions or the given `lines`. Answers (session, lines, violation)."""
    answer_seconds = SANITIZED_ANSWER_SECONDS if args.sanitized else ANSWER_SECONDS
    session = Session(args.game, args.seed, args.workdir, answer_seconds, args.start_level)
    player = Player(args.seed, planner or Planner(None))
    played = []
    try:
        session.look(0)
        total = len(lines) if lines is not None else count
        for index in range(total):
            if lines is not None:
                line = lines[index]
                must_refuse = isinstance(line, bytes)
            else:
                line, must_refuse = player.next(session.state, session.on_screen)
            played.append(line)
            session.act(index + 1, line, must_refuse)
        session.close()
        return session, played, None
    except Violation as violation:
        session.game.kill()
        try:
            session.close()
        except Violation:
            pass
        return session, played, violation


def fails_alike(args, lines, kind):
    """The prefix of `lines` that ends at the first failure of `kind`, or None."""
    _, played, violation = play(args, lines=lines)
    return played if violation and violation.kind == kind else None


def shrink(args, lines, kind, budget_seconds):
    """Removes chunks of actions, halving their size, while the run still fails the same way."""
    deadline = time.monotonic() + budget_seconds
    chunk = max(1, len(lines) // 2)
    while chunk >= 1 and time.monotonic() < deadline:
        start, removed = 0, False
        while start < len(lines) and time.monotonic() < deadline:
            shorter = fails_alike(args, lines[:start] + lines[start + chunk:], kind)
            if shorter is not None:
                lines, removed = shorter, True
            else:
                start += chunk
        if not removed:
            chunk //= 2
    return lines


def report_failure(args, lines, violation):
    print(f"monkey: seed {args.seed} failed after {len(lines)} actions: {violation}", flush=True)
    if violation.kind in SHRINKABLE and not args.no_shrink:
        print(f"monkey: shrinking (up to {args.shrink_seconds:g} s)…", flush=True)
        lines = shrink(args, lines, violation.kind, args.shrink_seconds)
    script = os.path.abspath(f"monkey-failure-{args.seed}.txt")
    with open(script, "wb") as out:
        out.writelines((line if isinstance(line, bytes) else line.encode()) + b"\n" for line in lines)
    print(f"monkey: to reproduce, seed {args.seed} and these {len(lines)} actions, a `state` after each "
          f"(as a driver script: `{args.game} --headless --seed {args.seed} < {script}`):")
    shown = lines if len(lines) <= MOST_SHOWN else lines[-MOST_SHOWN:]
    if len(shown) < len(lines):
        print(f"  … the first {len(lines) - len(shown)} are in the script")
    for line in shown:
        print("  " + shown_as(line))


def figures_of(args, session, lines, violation, seconds, planner):
    data = session.state.get("data") or {}
    return {"seed": args.seed, "actions": len(lines), "seconds": round(seconds, 1),
            "actions_per_second": round(len(lines) / seconds, 1) if seconds else 0,
            "slowest_answer_ms": round(session.slowest * 1000), "slowest_command": session.slowest_line,
            "peak_memory_mib": round(max((kib for _, kib in session.rss), default=0) / 1024, 1),
            "memory_growth_mib": round(memory_growth(session, args.actions) / 1024, 1),
            "level_reached": data.get("CurrentLevel", 0) + 1, "coins": data.get("Coin"), "solver_runs": planner.solves,
            "violations": 0 if violation is None else 1, "violation": str(violation) if violation else None}


def described(f):
    return (f"seed {f['seed']}, {f['actions']} actions in {f['seconds']} s ({f['actions_per_second']:.0f} actions/s), "
            f"slowest answer {f['slowest_answer_ms']} ms ({f['slowest_command']}), peak memory {f['peak_memory_mib']} MiB, "
            f"memory growth after warm-up {f['memory_growth_mib']:+} MiB, level reached {f['level_reached']}, "
            f"coins {f['coins']}, solver runs {f['solver_runs']}, violations {f['violations']}")


def main():
    parser = runner_arguments(__doc__)
    if os.access(MEMORY_FOLDER, os.W_OK):
        parser.set_defaults(workdir=MEMORY_FOLDER)
    parser.add_argument("--actions", type=int, default=20000)
    parser.add_argument("--shrink-seconds", type=float, default=300)
    parser.add_argument("--no-shrink", action="store_true")
    parser.add_argument("--start-level", type=int, default=0, help="the level index the run starts at")
    parser.add_argument("--sanitized", action="store_true",
                        help="a sanitizer's build: answers may take longer, and freed memory is held back")
    args = parser.parse_args()

    planner = Planner(args.solver)
    start = time.monotonic()
    session, lines, violation = play(args, count=args.actions, planner=planner)
    seconds = time.monotonic() - start
    if violation is None:
        try:
            closing_checks(session, args.actions, args.sanitized)
        except Violation as found:
            violation = found
    figures = figures_of(args, session, lines, violation, seconds, planner)
    print("monkey: " + described(figures), flush=True)
    if args.summary:
        with open(args.summary, "w") as out:
            json.dump(figures, out)
    if violation is None:
        return 0
    report_failure(args, lines, violation)
    return 1


if __name__ == "__main__":
    sys.exit(main())
