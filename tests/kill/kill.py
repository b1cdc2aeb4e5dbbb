#!/usr/bin/env python3
"""Kill and come back: the headless game is started on one data directory, played for a while and
killed (SIGKILL) at a random moment, often in the middle of a save (a pause, a resume, a quit, a
shop draw, the end of a level), then started again, over and over. Every start must find the record
of the last save that completed, or the one that was being written when the kill came, whole. The
game saves at the end of every frame that changed its record, so after every command that ran
frames the stored record must be the live one: nothing gained is ever lost to a kill.

  kill.py --game build/release/game/tindalo --solver build/release/tools/solver/tindalo-solve --kills 300
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import datetime
import json
import os
import random
import shutil
import subprocess
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "monkey"))
from driven import DrivenGame, GameGone, runner_arguments  # noqa: E402
from planner import Planner, won  # noqa: E402
from player import Player  # noqa: E402
from record import record_of, without_remote  # noqa: E402

RECORD_KEY = "tindaloquorvex"
# The player's stars, daily wins and counters, a JSON value stored beside the record.
PROGRESS_KEY = "tindalo_progress"
# Presses that spend or win something: a shop draw, the next level, the gift's ad.
MOMENTS = ("DialogShop/ButtonRandom", "WinPopup/ButtonNext", "WinPopup/ButtonClaim")
# Answers are awaited this long: the kill test is about what survives, not about speed.
ANSWER_SECONDS = 30.0
KILL_DELAYS = (0, 0.0002, 0.001, 0.003, 0.01, 0.05)
# A share of lives plays its level to the win and is killed at the level's end: in the victory's
# effects, or as the next level (or the gift) is taken. A level is given up after this many rounds.
WIN_SHARE = 0.2
WIN_ROUNDS = 12
POUR_WAIT = "wait 2.4"  # the longest pour, three units, takes 2.35 s
# Coins from the shop's ad, the cool-down waited out, then a draw.
SHOP_ERRAND = ("tap ButtonMenu", "step 30", "tap DialogOption/ButtonShop", "step 30", "tap DialogShop/ButtonAds",
               "ads finish", "step 5", "tap DialogShop/ButtonRandom", "wait 185", "tap DialogShop/ButtonHome", "step 30")
SHOP_PRICE = 500  # the cheaper page's draw
# A share of lives wins the daily board of its date; the date moves on a day every few lives.
DAILY_SHARE = 0.15
LIVES_PER_DAY = 3
KEPT_DAYS = 400  # PlayerProgress::KEPT_DAYS
FIRST_DAY = datetime.date(2026, 3, 1)
# A share of lives has a second copy started beside it on the same data (each costs the lock's
# wait, about 2 s); --second-share sets it.
SECOND_SHARE = 0.02
SECOND_COPY = ("wait 1", "wait 1", "state", "pause", "resume", "wait 1", "quit")
CLOSE = {"DialogShop": "tap DialogShop/ButtonHome", "DialogOption": "tap DialogOption/ButtonClose",
         "DialogSetting": "tap DialogSetting/ButtonClose"}


class Broken(Exception):
    pass


class InFlight:
    """The command that was sent and not answered when the kill came."""

    def __init__(self, line, data_before, saves, shop_open):
        self.line, self.data_before, self.saves = line, data_before, saves
        # A pause or quit in the open shop settles a spin under way, which changes the record.
        self.shop_open = shop_open
        self.answered = False


class Life:
    """One run of the program, from its start to the kill."""

    def __init__(self, args, workdir, seed, planner, today):
        self.stderr = os.path.join(workdir, "stderr.txt")
        if os.path.exists(self.stderr):
            os.unlink(self.stderr)
        self.today = today
        self.game = DrivenGame(args.game, os.path.join(workdir, "data"), seed, self.stderr,
                               ("--today", today.isoformat()))
        self.player = Player(seed, planner, pour_weight=150)
        self.errand = []
        self.state = {}

    def ask(self, line, must_succeed=True):
        try:
            reply, _ = self.game.ask(line, timeout=ANSWER_SECONDS)
        except GameGone as gone:
            raise Broken(f"{line}: {gone}\n{self.errors()}") from None
        if reply is None or (must_succeed and not reply.get("ok")):
            raise Broken(f"{line} answered {reply}")
        return reply

    def stored(self):
        return self.ask("store")["text"]

    def look(self):
        self.state = self.ask("state")["state"]
        return self.state

    def errors(self):
        with open(self.stderr, errors="replace") as err:
            return err.read()

    def saves(self, line):
        """Whether the command writes the record: a quit, or a pause or resume that changes state."""
        paused = (self.state.get("engine") or {}).get("paused")
        return line == "quit" or (line == "pause" and paused is False) or (line == "resume" and paused is True)

    def next_line(self, rng):
        """Mostly pours that win levels, the next level once won, a dialog closed, now and then a draw in
        the shop or a trip to the background and back (which saves)."""
        dialogs = self.state.get("dialogs") or {}
        if self.errand:
            return self.errand.pop(0)
        for dialog, line in CLOSE.items():
            if dialogs.get(dialog) and rng.random() < 0.5:
                return line
        if dialogs.get("WinPopup") and rng.random() < 0.5:
            return "tap WinPopup/ButtonNext"
        if not any(dialogs.values()) and rng.random() < 0.04:
            self.errand = list(SHOP_ERRAND)
            return self.errand.pop(0)
        if rng.random() < 0.05:
            self.errand = ["resume"]
            return "pause"
        line, _ = self.player.next(self.state, [])
        return line if isinstance(line, str) else "step 1"


class KillLoop:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.planner = Planner(args.solver)
        self.workdir = tempfile.mkdtemp(prefix="kill-", dir=args.workdir)
        self.data_dir = os.path.join(self.workdir, "data")
        self.latest = None      # the stored text after the last answered command
        self.wins = 0           # levels won as of the last look, each stored as it is won
        self.in_flight = None
        self.counts = {"kills": 0, "in flight": 0, "during a save": 0, "during a draw": 0, "at a level's end": 0,
                       "saves found on return": 0, "records loaded": 0, "saves checked": 0, "damaged": 0,
                       "lost": 0, "moved back": 0, "progress loaded": 0, "daily wins": 0, "second copies": 0}
        self.daily_days = set()  # the days whose board was won and stored
        self.best_streak = 0
        self.levels = set()

    def run(self):
        try:
            for kill in range(self.args.kills):
                self.life(kill)
        finally:
            shutil.rmtree(self.workdir, ignore_errors=True)

    def life(self, kill):
        seed = self.rng.randrange(1 << 30)
        today = FIRST_DAY + datetime.timedelta(days=kill // LIVES_PER_DAY)
        life = Life(self.args, self.workdir, seed, self.planner, today)
        try:
            self.come_back(life, kill)
            if self.rng.random() < self.args.second_share:
                self.second_copy(life, seed)
            if self.rng.random() < DAILY_SHARE:
                self.win_daily(life)
            self.play_until_killed(life)
        except Broken as broken:
            raise Broken(f"kill {kill} (program seed {seed}): {broken}") from None
        finally:
            life.game.kill()
            life.game.close()
        self.counts["kills"] += 1

    def come_back(self, life, kill):
        text = life.stored()
        self.check_return(text)
        for line in ("wait 1", "wait 1"):
            life.ask(line)
        data = life.look().get("data")
        if text is not None:
            self.counts["records loaded"] += 1
            if without_remote(data) != without_remote(record_of(text)):
                raise Broken(f"loaded {data}, stored {record_of(text)}")
        self.check_directory(life)
        self.check_progress(life.state.get("progress"))
        self.latest, self.in_flight = life.stored(), None
        self.levels.add(data["CurrentLevel"])

    def check_return(self, text):
        """The text found at a start against what the previous run saved."""
        if text is None:
            if self.latest is not None:
                self.counts["lost"] += 1
                raise Broken("the record is gone")
            return
        record = record_of(text)
        if record is None:
            self.counts["damaged"] += 1
            raise Broken(f"the stored record is damaged: {text[:400]!r}")
        flight = self.in_flight
        if text == self.latest:
            if flight and flight.answered and flight.saves and not flight.shop_open and record != flight.data_before:
                self.counts["lost"] += 1
                raise Broken(f"'{flight.line}' answered, but its save is not there")
            return
        if flight is None:
            raise Broken(f"the record changed with no command under way: {record}")
        # Any command may save what it gained; none may take a level back.
        before = flight.data_before
        if before is not None and record["CurrentLevel"] < before["CurrentLevel"]:
            self.counts["lost"] += 1
            raise Broken(f"'{flight.line}' saved level {record['CurrentLevel']}, the live one was {before['CurrentLevel']}")
        self.counts["saves found on return"] += 1

    def check_progress(self, shown):
        """The progress value found at a start: whole, loaded as stored, no win of it lost."""
        path = os.path.join(self.data_dir, PROGRESS_KEY)
        if not os.path.exists(path):
            if self.wins:
                raise Broken(f"the progress of {self.wins} wins is gone")
            return
        with open(path, encoding="utf-8") as file:
            text = file.read()
        try:
            stored = json.loads(text)
        except ValueError:
            raise Broken(f"the stored progress is damaged: {text[:400]!r}") from None
        if shown["stars"] != stored["stars"] or shown["stats"]["wins"] != stored["stats"]["wins"]:
            raise Broken(f"loaded progress {shown}, stored {text[:400]}")
        if stored["stats"]["wins"] < self.wins:
            raise Broken(f"{self.wins} wins were stored, {stored['stats']['wins']} came back")
        self.wins = stored["stats"]["wins"]
        self.check_daily(stored)
        self.counts["progress loaded"] += 1

    def check_daily(self, stored):
        """Every daily day won is still there, and the best streak has not gone back."""
        daily = stored.get("daily") or {}
        days = set(daily.get("won") or []) | set(daily.get("late") or [])
        # Days more than KEPT_DAYS before the latest day won are forgotten on purpose.
        latest = max((datetime.date.fromisoformat(d) for d in daily.get("won") or []), default=None)
        oldest = (latest - datetime.timedelta(days=KEPT_DAYS)).isoformat() if latest else ""
        missing = sorted(d for d in self.daily_days - days if d >= oldest)
        if missing:
            self.counts["lost"] += 1
            raise Broken(f"daily days won and stored are gone: {missing}")
        if daily.get("best", 0) < self.best_streak:
            self.counts["moved back"] += 1
            raise Broken(f"the best streak went back from {self.best_streak} to {daily.get('best')}")
        self.daily_days, self.best_streak = days, daily.get("best", 0)

    def stored_progress(self):
        path = os.path.join(self.data_dir, PROGRESS_KEY)
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as file:
            return json.loads(file.read())

    def win_daily(self, life):
        """The day's board played to its win; once frames have run the win is stored."""
        state = life.look()
        if (state.get("dialogs") or {}).get("WinPopup") or (state.get("progress") or {}).get("daily", {}).get("won"):
            return
        if any((state.get("dialogs") or {}).values()) or (state.get("engine") or {}).get("paused"):
            return
        if not (state.get("daily") or {}).get("active"):
            life.ask("tap ButtonDaily", must_succeed=False)
            life.ask("wait 1")
        if not (life.look().get("daily") or {}).get("active") or not self.play_to_win(life):
            return
        life.ask("wait 2.5")
        life.look()
        self.latest = life.stored()
        if not (life.state.get("progress") or {}).get("daily", {}).get("won"):
            return
        stored = self.stored_progress()
        if stored is None or life.today.isoformat() not in (stored.get("daily") or {}).get("won", []):
            self.counts["lost"] += 1
            raise Broken(f"the daily board of {life.today} was won and is not stored: {stored}")
        self.check_daily(stored)
        self.wins = stored["stats"]["wins"]
        self.counts["daily wins"] += 1

    def second_copy(self, life, seed):
        """A second copy on the same data while the first runs: it reads, plays and quits, and
        leaves every value file as it was."""
        def values():
            out = {}
            for name in os.listdir(self.data_dir):
                path = os.path.join(self.data_dir, name)
                if name == ".lock" or name.endswith(".jsonl") or not os.path.isfile(path):
                    continue
                with open(path, "rb") as file:
                    out[name] = (os.stat(path).st_ino, file.read())
            return out
        before = values()
        stderr = os.path.join(self.workdir, "second-stderr.txt")
        second = DrivenGame(self.args.game, self.data_dir, seed + 1, stderr, ("--today", life.today.isoformat()))
        try:
            for line in SECOND_COPY:
                second.ask(line, timeout=ANSWER_SECONDS)
            second.proc.wait(timeout=ANSWER_SECONDS)
        except (GameGone, subprocess.TimeoutExpired) as gone:
            raise Broken(f"the second copy: {gone}") from None
        finally:
            second.kill()
            second.close()
        after = values()
        changed = sorted(name for name in set(before) | set(after) if before.get(name) != after.get(name))
        if changed:
            self.counts["moved back"] += 1
            raise Broken(f"a second copy wrote {changed}")
        self.counts["second copies"] += 1

    def check_directory(self, life):
        names = os.listdir(self.data_dir)
        backups = [n for n in names if n.startswith((RECORD_KEY + "_backup", PROGRESS_KEY + "_backup"))]
        if backups:
            raise Broken(f"the start kept an unreadable record aside: {backups}\n{life.errors()}")
        stale = [n for n in names if ".tmp-" in n and f".tmp-{life.game.pid}-" not in n]
        if stale:
            raise Broken(f"unfinished saves left behind: {stale}")

    def play_until_killed(self, life):
        actions = self.rng.randrange(0, self.args.max_actions)
        for _ in range(actions):
            self.step(life, life.next_line(self.rng))
        if self.rng.random() < WIN_SHARE and self.play_to_win(life):
            self.kill(life, self.level_end(life))
            return
        self.kill(life, self.moment(life))

    def play_to_win(self, life):
        """Pours the solver's plan until the level is won; true with the last pour still settling.
        Pours change no record, so the stored text is read only once the board is won."""
        for _ in range(WIN_ROUNDS):
            state = life.look()
            dialogs = state.get("dialogs") or {}
            if dialogs.get("WinPopup"):
                return False
            open_dialog = next((CLOSE[name] for name in CLOSE if dialogs.get(name)), None)
            if open_dialog or (state.get("engine") or {}).get("paused") or state.get("current", -1) >= 0:
                self.step(life, open_dialog or ("resume" if state["engine"]["paused"] else f"bottle {state['current']}"))
                continue
            shown = [b for b in state.get("bottles") or [] if b["shown"]]
            if any(b["move"] or b["pour"] for b in shown):
                life.ask("wait 1")
                continue
            if won(b["ids"] for b in shown):
                return True  # won already, the victory under way
            pours = self.planner.next_pours(shown, 200)
            if not pours:
                return False
            for source, target in pours:
                for line in (f"bottle {source}", f"bottle {target}", POUR_WAIT):
                    life.ask(line, must_succeed=False)
            if self.planner.solved_board():
                return True
        return False

    def level_end(self, life):
        """The line under way when a won level's kill comes: its victory still running, or the
        press that takes the next level (or the gift) once the popup shows."""
        self.latest = life.stored()
        if self.rng.random() < 0.4:
            self.counts["at a level's end"] += 1
            return self.rng.choice(("wait 0.5", "wait 1", "wait 2"))
        life.ask("wait 2.5")
        life.look()
        self.latest = life.stored()
        self.check_saved(life.state.get("data"), "wait 2.5")  # the win is kept before any pause
        if not (life.state.get("dialogs") or {}).get("WinPopup"):
            return self.moment(life)
        self.counts["at a level's end"] += 1
        return "tap WinPopup/ButtonClaim" if self.rng.random() < 0.3 else "tap WinPopup/ButtonNext"

    def step(self, life, line):
        life.ask(line, must_succeed=False)
        life.look()
        self.latest = life.stored()
        progress = life.state.get("progress")
        if progress:
            self.wins = progress["stats"]["wins"]
        data = life.state.get("data")
        if data:
            self.levels.add(data["CurrentLevel"])
        if data and line.startswith(("step", "wait")):
            self.check_saved(data, line)

    def check_saved(self, data, line):
        """After frames have run, the stored record is the live one."""
        self.counts["saves checked"] += 1
        stored = record_of(self.latest) if self.latest is not None else None
        if without_remote(stored) != without_remote(data):
            self.counts["lost"] += 1
            raise Broken(f"after '{line}' the live record is {data}, the stored one {stored}")

    def moment(self, life):
        """What is under way when the kill comes: a save, a draw, a level's end, or anything."""
        roll = self.rng.random()
        dialogs = life.state.get("dialogs") or {}
        if roll < 0.45:
            if (life.state.get("engine") or {}).get("paused"):
                return "resume"
            return self.rng.choice(("pause", "pause", "quit"))
        if roll < 0.65:
            for path in MOMENTS:
                if dialogs.get(path.split("/")[0]):
                    return "tap " + path
            return "pause"
        if roll < 0.8:
            return None  # between two commands
        return life.next_line(self.rng)

    def kill(self, life, line):
        if line is None:
            life.game.kill()
            return
        saves = life.saves(line)
        shop_open = bool((life.state.get("dialogs") or {}).get("DialogShop"))
        self.in_flight = InFlight(line, life.state.get("data"), saves, shop_open)
        life.game.send(line)
        delay = self.rng.choice(KILL_DELAYS)
        if delay:
            time.sleep(self.rng.uniform(0, delay))
        life.game.kill()
        self.in_flight.answered = bool(life.game.answers_left())
        self.counts["in flight"] += 1
        if saves and not self.in_flight.answered:
            self.counts["during a save"] += 1
        coins = (life.state.get("data") or {}).get("Coin", 0)
        if line.endswith("ButtonRandom") and coins >= SHOP_PRICE:
            self.counts["during a draw"] += 1


def main():
    parser = runner_arguments(__doc__)
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--max-actions", type=int, default=60, help="most actions played before a kill")
    parser.add_argument("--second-share", type=float, default=SECOND_SHARE,
                        help="share of lives with a second copy started beside the first")
    args = parser.parse_args()

    loop = KillLoop(args)
    start = time.monotonic()
    try:
        loop.run()
        failure = None
    except Broken as broken:
        failure = broken
    seconds = time.monotonic() - start
    figures = ", ".join(f"{name} {count}" for name, count in loop.counts.items())
    print(f"kill: seed {args.seed}, {figures}, levels seen {len(loop.levels)}, {seconds:.1f} s", flush=True)
    if args.summary:
        with open(args.summary, "w") as out:
            json.dump({**loop.counts, "seed": args.seed, "levels_seen": len(loop.levels), "seconds": round(seconds, 1),
                       "failure": str(failure) if failure else None}, out)
    if failure:
        print(f"kill: FAILED at {failure}", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
