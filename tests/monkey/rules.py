"""What must hold after every action of a monkey run, read from the driver's `state`: the bottles'
slots, each colour's units within a layout, the coins, the items in use, the dialogs shown and the
engine's live tweens, routines and objects."""

from collections import Counter

# Buttons whose press lays out a new board (a replay, the next level).
LAYOUT_BUTTONS = ("ButtonReplay", "ButtonNext", "ButtonDaily", "ButtonPlay", "/Chapter")
MENU_DIALOGS = ("DialogOption", "DialogSetting", "DialogShop", "DialogDaily", "DialogStats", "DialogMap")
# Far above anything a scene holds at once: a count past these is a pile-up.
LIVE_LIMITS = {"tweens": 5000, "routines": 500, "objects": 20000}


class Violation(Exception):
    def __init__(self, kind, message):
        super().__init__(f"{kind}: {message}")
        self.kind = kind


def shown_bottles(state):
    return [b for b in state.get("bottles") or [] if b["shown"]]


def at_rest(state):
    return not any(b["move"] or b["pour"] for b in state.get("bottles") or [])


def colour_units(state):
    return Counter(unit for b in shown_bottles(state) for unit in b["ids"] if unit != -1)


def check_slots(state):
    for b in state.get("bottles") or []:
        ids = b["ids"]
        if len(ids) != 4 or any(not -1 <= unit <= 11 for unit in ids):
            raise Violation("slots", f"bottle {b['i']} holds {ids}")
        if any(ids[k] == -1 and ids[k + 1] != -1 for k in range(3)):
            raise Violation("slots", f"bottle {b['i']} has a gap below a unit: {ids}")


def check_record(data):
    if data is None:
        return
    if data["Coin"] < 0:
        raise Violation("coins", f"the balance is {data['Coin']}")
    for kind, chosen, flags in (("tube", "DefaultTube", "TubeStatus"), ("theme", "DefaultTheme", "ThemeStatus")):
        index = data[chosen]
        if not 0 <= index < len(data[flags]) or not data[flags][index]:
            raise Violation("unlocked", f"the {kind} in use ({index}) is locked: {data[flags]}")


def check_dialogs(dialogs):
    if dialogs is None:
        return
    shown = [name for name in MENU_DIALOGS if dialogs.get(name)]
    if len(shown) > 1:
        raise Violation("dialogs", f"shown at once: {', '.join(shown)}")


def check_live(live):
    for name, limit in LIVE_LIMITS.items():
        if live[name] > limit:
            raise Violation("live", f"{live[name]} {name} running (limit {limit})")


class Rules:
    """Checks one state after another; remembers the units each layout dealt."""

    def __init__(self):
        self._dealt = None
        self._level = None
        self._scene = None
        self._new_layout = True

    def check(self, state, hit=None):
        if hit and any(name in hit for name in LAYOUT_BUTTONS):
            self._new_layout = True
        data = state.get("data")
        check_record(data)
        check_dialogs(state.get("dialogs"))
        check_slots(state)
        if state.get("engine"):
            check_live(state["engine"])
        level = data["CurrentLevel"] if data is not None else None
        if (level, state.get("scene")) != (self._level, self._scene):
            self._level, self._scene = level, state.get("scene")
            self._new_layout = True
        self._check_units(state)

    def _check_units(self, state):
        if not state.get("bottles") or not at_rest(state):
            return
        units = colour_units(state)
        if self._new_layout:
            self._dealt, self._new_layout = units, False
        elif units != self._dealt:
            raise Violation("units", f"the layout dealt {dict(sorted(self._dealt.items()))}, "
                                     f"the board at rest holds {dict(sorted(units.items()))}")
