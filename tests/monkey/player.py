"""The monkey's hands: from a seeded random source and what is on screen, the next driver command.
Taps on active buttons, bottles and shop items, taps anywhere, drags, presses held across frames,
waits short and long, pauses, resumes, ad outcomes and fills, remote values, lines of junk, and now
and then a pour from the solver's plan so that levels get won and the game moves on."""

import random

TARGET_PREFIXES = ("Button", "Bottles", "TubeItems", "ThemeItems")
SCREEN_WIDTH, SCREEN_HEIGHT = 1080, 1920
REMOTE_KEYS = ("time_watchads", "ads_resume", "time_watchads", "ads_resume", "unknown_key")
REMOTE_VALUES = ("0", "1", "45", "30.5", "100", "600", "true", "false", "-9.2e18", "nan", "1e308", "", "abc")


def targets(tree_nodes):
    """Paths of the active objects worth a tap: their own name starts with a target prefix."""
    return [n["path"] for n in tree_nodes
            if n["active"] and n["path"].rsplit("/", 1)[-1].startswith(TARGET_PREFIXES)]


def junk_line(rng):
    """A line the driver must refuse with one error answer: never blank, never a comment."""
    kind = rng.randrange(8)
    if kind == 0:
        return b"\xfe" + bytes(rng.randrange(1, 256) for _ in range(rng.randrange(1, 200))).replace(b"\n", b"\x01")
    if kind == 1:
        return b"\x00step\x001"
    if kind == 2:
        return "tap ".encode() + b"\xc3\x28\xa0\xa1"
    if kind == 3:
        return f"{rng.choice(('step', 'wait'))} {rng.choice(('1e308', 'nan', '-1', '99999999999', 'inf', '-0.5'))}".encode()
    if kind == 4:
        return ("tap " + "/" * rng.randrange(1000, 5000) + "Nowhere/" * rng.randrange(1, 3)).encode()
    if kind == 5:
        return f"tap ../{'../' * rng.randrange(1, 50)}ButtonMenu".encode()
    if kind == 6:
        return b"x" * rng.choice((2 << 20, 10 << 20))
    return f"bottle {rng.choice(('-1', '1e308', 'nan', '99999999999', '2.5'))}".encode()


class Player:
    # (weight, maker) pairs; makers answer one command line.
    def __init__(self, seed, planner, pour_weight=16):
        self._rng = random.Random(seed)
        self._planner = planner
        self._queued = []  # the rest of a move begun: a pour's second tap, a press's release
        self._choices = [
            (30, self._tap_target), (pour_weight, self._planned_pour), (8, self._tap_anywhere), (4, self._drag),
            (2, self._press), (12, self._step), (7, self._wait), (0.3, self._long_wait),
            (1.5, self._pause), (1.5, self._resume), (3, self._ad_outcome), (1, self._ad_fill),
            (0.7, self._remote), (0.4, self._junk),
        ]
        self._weights = [w for w, _ in self._choices]

    def next(self, state, on_screen):
        """The next command (text, or bytes for junk) and whether the driver must refuse it."""
        if self._queued:
            return self._queued.pop(0), False
        _, maker = self._rng.choices(self._choices, self._weights)[0]
        line = maker(state, on_screen)
        if line is None:
            line = self._step(state, on_screen)
        return line, isinstance(line, bytes)

    def _tap_target(self, state, on_screen):
        return f"tap {self._rng.choice(on_screen)}" if on_screen else None

    def _planned_pour(self, state, on_screen):
        shown = [b for b in state.get("bottles") or [] if b["shown"]]
        dialogs = state.get("dialogs") or {}
        if not shown or any(b["move"] or b["pour"] for b in shown) or any(dialogs.values()):
            return None
        current = state.get("current", -1)
        if current is not None and current >= 0:
            return f"bottle {current}"  # put the lifted bottle down first
        pours = self._planner.next_pours(shown, self._rng.randrange(1, 10))
        for source, target in pours:
            self._queued += [f"bottle {source}", f"bottle {target}", "wait 1.5"]
        return self._queued.pop(0) if pours else None

    def _tap_anywhere(self, state, on_screen):
        return f"tapxy {self._rng.uniform(0, SCREEN_WIDTH):.1f} {self._rng.uniform(0, SCREEN_HEIGHT):.1f}"

    def _drag(self, state, on_screen):
        if not on_screen:
            return None
        dx, dy = self._rng.uniform(-700, 700), self._rng.uniform(-900, 900)
        return f"drag {self._rng.choice(on_screen)} {dx:.0f} {dy:.0f} {self._rng.choice((0.02, 0.1, 0.2, 0.6))}"

    def _press(self, state, on_screen):
        if not on_screen:
            return None
        path = self._rng.choice(on_screen)
        self._queued.append(f"step {self._rng.randrange(0, 40)}")
        self._queued.append(f"up {path}")
        return f"down {path}"

    def _step(self, state, on_screen):
        return f"step {self._rng.choice((1, 1, 2, 3, 5, 10, 20, 45))}"

    def _wait(self, state, on_screen):
        return f"wait {self._rng.choice((0.05, 0.2, 0.5, 0.8, 1, 1.5, 2.5))}"

    def _long_wait(self, state, on_screen):
        """Up to three minutes in 20 s waits: each answers quickly even on a full board."""
        self._queued += ["wait 20"] * self._rng.randrange(1, 10)
        return self._queued.pop(0)

    def _pause(self, state, on_screen):
        return "pause"

    def _resume(self, state, on_screen):
        return "resume"

    def _ad_outcome(self, state, on_screen):
        return self._rng.choice(("ads finish", "ads finish", "ads close"))

    def _ad_fill(self, state, on_screen):
        return self._rng.choice(("ads fill on", "ads fill on", "ads fill off"))

    def _remote(self, state, on_screen):
        return f"remote {self._rng.choice(REMOTE_KEYS)} {self._rng.choice(REMOTE_VALUES) or '0'}"

    def _junk(self, state, on_screen):
        return junk_line(self._rng)
