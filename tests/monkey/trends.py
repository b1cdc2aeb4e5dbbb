"""What a whole monkey run must show: memory flat after the warm-up, and no rise in the fewest live
objects, tweens and routines seen in a stretch of actions, which is how a leak shows itself."""

import statistics

from rules import Violation

# Memory is measured from the end of the warm-up: a fifth of the run, and at least until every
# dialog (made when first shown) has been shown once. It may move by this much and no more.
WARMUP_SHARE = 0.2
LAZY_DIALOGS = ("DialogOption", "DialogSetting", "DialogShop", "WinPopup")
RSS_SLACK_KIB = 6 * 1024
# The fewest live objects, tweens and routines over a window may rise this much past the warm-up's.
FLOOR_SLACK = {"objects": 60, "tweens": 30, "routines": 10}


def warmed_up(session, count):
    """The index of the first action after the warm-up."""
    return max([int(count * WARMUP_SHARE)] + [session.first_shown.get(name, 0) + 1 for name in LAZY_DIALOGS])


def memory_growth(session, count):
    """KiB from just after the warm-up to the end of the run (medians of a tenth each)."""
    after = [kib for index, kib in session.rss if index >= warmed_up(session, count) and kib]
    if len(after) < 4:
        return 0
    tenth = max(1, len(after) // 10)
    return statistics.median(after[-tenth:]) - statistics.median(after[:tenth])


def check_floors(session, count):
    """A leak lifts the fewest live objects, tweens or routines seen in a window of actions."""
    after = session.live[warmed_up(session, count):]
    windows = 8
    size = len(after) // windows
    if size < 50:
        return
    floors = [{name: min(live[name] for live in after[k * size:(k + 1) * size]) for name in FLOOR_SLACK}
              for k in range(windows)]
    for name, slack in FLOOR_SLACK.items():
        if floors[-1][name] > floors[0][name] + slack:
            raise Violation("leak", f"the fewest live {name} rose from {floors[0][name]} after the warm-up to "
                                    f"{floors[-1][name]} at the end ({[f[name] for f in floors]})")


def closing_checks(session, count, sanitized):
    check_floors(session, count)
    growth = 0 if sanitized else memory_growth(session, count)
    if growth > RSS_SLACK_KIB:
        raise Violation("memory", f"resident memory grew {growth / 1024:.1f} MiB after the warm-up")
