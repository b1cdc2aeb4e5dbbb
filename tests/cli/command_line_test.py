#!/usr/bin/env python3
"""The status and message of each kind of command line: answers (--help, --version), accepted
edge values, and usage errors (an unknown option, a missing, empty or malformed value, a value out
of range, an unreadable file or folder, modes that conflict), each with status 2 and one line naming
the option and --help; a normal quit writes nothing to standard error; the language follows
--lang, then LANGUAGE (unless the locale is C), then LC_ALL / LC_MESSAGES / LANG.

usage: command_line_test.py TINDALO"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

# (arguments, the option the error must name); every one must end with status 2.
USAGE_ERRORS = [
    (["--bogus"], "--bogus"),
    (["stray"], "stray"),
    (["--data-dir"], "--data-dir"),
    (["--seed", "-1"], "--seed"),
    (["--seed", "4294967296"], "--seed"),
    (["--seed", "twelve"], "--seed"),
    (["--seed", "abc"], "not a number"),
    (["--seed", ""], "not a number"),
    (["--frame", "0"], "--frame"),
    (["--frame", "2"], "--frame"),
    (["--frame", "0.00009"], "--frame"),
    (["--frame", "nan"], "--frame"),
    (["--frame", "fast"], "--frame"),
    (["--screen", "10"], "--screen"),
    (["--safe-area", "1,2"], "--safe-area"),
    (["--script", "/nonexistent/commands.txt"], "--script"),
    (["--lang", "xx"], "--lang"),
    (["--lang"], "--lang"),
    (["--lang", ""], "--lang"),
    (["--lang", "zz_ZZ"], "--lang"),
    (["--data-dir", ""], "--data-dir"),
    (["--today", ""], "--today"),
    (["--today", "2027-02-30"], "--today"),
    (["--config", ""], "--config"),
    (["--config", "/nonexistent/services.json"], "--config"),
    (["--config", "/"], "--config"),
    (["--assets", "/nonexistent"], "--assets"),
    (["--assets", ""], "--assets"),
    (["--driver"], "--driver"),
    (["--notifications", "--script", "/dev/null"], "--script"),
    (["--board", "1ABC-not-a-code"], "--board"),
    (["--board", "12Z8TBNHDTF9G4K01BXTKD4H2A8VFCETG7X"], "--board"),  # level 42's code, its check changed
]
# (LANG, LANGUAGE, the language a run starts in).
LOCALES = [("de_DE.UTF-8", None, "de"), ("de_DE.UTF-8", "zz:it:fr", "it"), ("C", "it", "en"),
           ("ja_JP.UTF-8", "", "ja")]
# Edge values a run takes: the frame's bounds as written, compared in double.
ACCEPTED = [["--frame", "0.0001"], ["--frame", "1"], ["--seed", "4294967295"], ["--lang", "ja"], ["--lang", "fr_FR"],
            ["--lang", "pt-BR.UTF-8"], ["--seed", "0"], ["--board", "12z8tbnhdtf9g4k01bxtkd4h2a8vfcetg7w"]]


def run(game, data, args, stdin="quit\n", env=None):
    head = [game] if "--driver" in args else [game, "--headless"]
    return subprocess.run(head + ["--data-dir", data] + args, input=stdin, capture_output=True, text=True,
                          timeout=60, env=env)


def language_under(game, lang, language):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")}
    env["LANG"] = lang
    if language is not None:
        env["LANGUAGE"] = language
    data = tempfile.mkdtemp(prefix="tindalo-cli-lang-")
    try:
        r = run(game, data, [], "state\nquit\n", env)
        return json.loads(r.stdout.splitlines()[0])["state"]["language"]
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    game = sys.argv[1]
    failures = []
    data = tempfile.mkdtemp(prefix="tindalo-cli-")
    try:
        for args in (["--help"], ["--version"]):
            r = subprocess.run([game] + args, capture_output=True, text=True, timeout=60)
            if r.returncode != 0 or not r.stdout.strip() or r.stderr:
                failures.append(f"{args}: status {r.returncode}, out {r.stdout[:80]!r}, err {r.stderr!r}")
        version = subprocess.run([game, "--version"], capture_output=True, text=True).stdout
        if not version.startswith("tindalo "):
            failures.append(f"--version printed {version!r}")
        if "--lang" not in subprocess.run([game, "--help"], capture_output=True, text=True).stdout:
            failures.append("--help does not list --lang")
        for args, option in USAGE_ERRORS:
            if args[0] == "--driver":  # --headless --driver: the two modes at once
                args = ["--headless"] + args
            r = run(game, data, args)
            lines = r.stderr.strip().splitlines()
            if r.returncode != 2 or len(lines) != 1 or option not in lines[0] or "--help" not in lines[0] or r.stdout:
                failures.append(f"{args}: status {r.returncode}, stderr {r.stderr!r}, stdout {r.stdout!r}")
        for args in ACCEPTED:
            r = run(game, data, args, "step\nquit\n")
            if r.returncode != 0 or '"ok":true' not in r.stdout or r.stderr:
                failures.append(f"{args}: status {r.returncode}, stderr {r.stderr!r}")
        for lang, language, code in LOCALES:
            got = language_under(game, lang, language)
            if got != code:
                failures.append(f"LANG={lang} LANGUAGE={language}: {got}, not {code}")
    finally:
        shutil.rmtree(data, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"command line: {len(USAGE_ERRORS)} usage errors, {len(ACCEPTED)} edge values, {len(LOCALES)} locales, "
          "--help, --version: ok")


if __name__ == "__main__":
    main()
