"""Pours that lead a board toward its win, from the solver tool: the board at rest is written as a
level file, solved once, and its plan followed while the board is the one the plan expects."""

import json
import os
import re
import subprocess
import tempfile

POUR_LINE = re.compile(r"^\s*\d+: (\d+) -> (\d+) \((\d+)\)")


def poured(board, source, target, count):
    """The board after `count` units go from `source` to `target` (slots bottom first, -1 empty)."""
    board = [list(slots) for slots in board]
    for _ in range(count):
        src = board[source]
        top = max(k for k in range(4) if src[k] != -1)
        board[target][board[target].index(-1)] = src[top]
        src[top] = -1
    return tuple(tuple(slots) for slots in board)


def won(board):
    """Whether every bottle of the board (slots bottom first, -1 empty) is empty or one colour whole."""
    return all(len(set(slots)) == 1 for slots in board)


def level_text(board):
    """A level file: four entries a bottle, top slot first, colour + 1, 0 for an empty slot."""
    return json.dumps({"ids": [unit + 1 for slots in board for unit in reversed(slots)]})


class Planner:
    def __init__(self, solver_binary, max_states=300000):
        self._binary = solver_binary
        self._max_states = max_states
        self._board = None  # what the board looks like before the plan's next pour
        self._plan = []
        self.solves = 0

    def next_pours(self, bottles, limit):
        """Up to `limit` pours for the shown bottles, as (source, target) slot indexes, in order."""
        board = tuple(tuple(b["ids"]) for b in bottles)
        if board != self._board or not self._plan:
            self._plan = self._solve(board)
        pours = []
        for source, target, count in self._plan[:limit]:
            pours.append((bottles[source]["i"], bottles[target]["i"]))
            board = poured(board, source, target, count)
        del self._plan[:limit]
        self._board = board
        return pours

    def solved_board(self):
        """Whether the plan has been followed to its end and leaves every colour complete."""
        return not self._plan and self._board is not None and won(self._board)

    def _solve(self, board):
        if not self._binary:
            return []
        self.solves += 1
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as level:
            level.write(level_text(board))
        try:
            done = subprocess.run([self._binary, level.name, "--weight", "3", "--max-states", str(self._max_states)],
                                  capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            return []
        finally:
            os.unlink(level.name)
        plan = []
        for line in done.stdout.splitlines():
            match = POUR_LINE.match(line)
            if match:
                source, target, count = (int(g) for g in match.groups())
                plan.append((source - 1, target - 1, count))
        return plan
