"""The headless game as a child process under the automation driver: one command line in, one
JSON answer line out, every answer awaited with a deadline. Shared by the monkey and the kill test."""

import argparse
import json
import os
import select
import signal
import subprocess
import tempfile
import time


class GameGone(Exception):
    """The program ended, or did not answer in time."""


class DrivenGame:
    def __init__(self, binary, data_dir, seed, stderr_path, extra_args=()):
        self.stderr_path = stderr_path
        with open(stderr_path, "ab") as err:
            self.proc = subprocess.Popen(
                [binary, "--headless", "--seed", str(seed), "--data-dir", data_dir, *extra_args],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=err, bufsize=0)
        self._out = self.proc.stdout.fileno()
        self._in = self.proc.stdin.fileno()
        os.set_blocking(self._in, False)
        self._buffer = b""

    @property
    def pid(self):
        return self.proc.pid

    def send(self, line, timeout=10.0):
        """Writes one command line (bytes or text), newline added; GameGone if it cannot be taken."""
        data = (line if isinstance(line, bytes) else line.encode()) + b"\n"
        deadline = time.monotonic() + timeout
        while data:
            left = deadline - time.monotonic()
            if left <= 0:
                raise GameGone("the program stopped reading its input")
            select.select([], [self._in], [], left)
            try:
                data = data[os.write(self._in, data):]
            except BlockingIOError:
                continue
            except BrokenPipeError as e:
                raise GameGone("the program closed its input") from e

    def answer(self, timeout):
        """The next answer line as a dict (None when it is not a JSON object)."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise GameGone(f"no answer within {timeout:g} s")
            ready, _, _ = select.select([self._out], [], [], left)
            if not ready:
                continue
            chunk = os.read(self._out, 1 << 16)
            if not chunk:
                raise GameGone(f"the program ended (status {self.proc.wait()})")
            self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\n", 1)
        try:
            reply = json.loads(line)
        except ValueError:
            return None
        return reply if isinstance(reply, dict) else None

    def ask(self, line, timeout=1.0):
        """Sends a command and waits for its answer: (answer, seconds it took)."""
        start = time.monotonic()
        self.send(line)
        reply = self.answer(timeout)
        return reply, time.monotonic() - start

    def answers_left(self):
        """Every whole answer line still readable after the program has ended."""
        while True:
            chunk = os.read(self._out, 1 << 16)
            if not chunk:
                break
            self._buffer += chunk
        lines = self._buffer.split(b"\n")
        self._buffer = lines.pop()
        return [json.loads(line) for line in lines if line.strip()]

    def rss_kib(self):
        """The child's resident memory in KiB (0 once it is gone)."""
        try:
            with open(f"/proc/{self.proc.pid}/status") as status:
                for row in status:
                    if row.startswith("VmRSS:"):
                        return int(row.split()[1])
        except OSError:
            pass
        return 0

    def kill(self):
        if self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGKILL)
        self.proc.wait()

    def close(self, timeout=10.0):
        """Quits the program; kills it if it does not end in time. Answers its exit status."""
        if self.proc.poll() is None:
            try:
                self.send("quit")
                self.proc.stdin.close()
                self.proc.wait(timeout)
            except (GameGone, subprocess.TimeoutExpired):
                self.kill()
        self.proc.stdout.close()
        return self.proc.returncode


def runner_arguments(description):
    """The options of a test that runs the program: which program, seeds, where to work and report."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the tindalo program")
    parser.add_argument("--solver", help="tindalo-solve, for pours that win levels")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--workdir", default=tempfile.gettempdir())
    parser.add_argument("--summary", help="also write the closing figures to this file, as JSON")
    return parser
