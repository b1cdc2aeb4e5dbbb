#!/usr/bin/env python3
"""Writes the manual page tindalo(6) from the program's own --help and --version, so the page and
the program never disagree; the date is the release's (no build time in it).

usage: make_man.py PROGRAM DATE OUT"""
import re
import subprocess
import sys

ABOUT = """Tindalo is a portrait puzzle of bottles and coloured liquids: tap a bottle to lift it, tap
another to pour its top colour in, and sort every colour into a bottle of its own. Without options
it opens the game's window; \\fB\\-\\-headless\\fR and \\fB\\-\\-driver\\fR run the automation driver,
which reads one command a line and answers each with one JSON line."""

FILES = """.TP
.I ~/.local/share/tindalo
The saved record, the settings and the service logs (\\fB$XDG_DATA_HOME/tindalo\\fR when set;
\\fB\\-\\-data\\-dir\\fR names another folder).
.TP
.I PREFIX/share/tindalo
The packaged resources: levels, pictures, sounds, fonts, language tables, the services config.
.TP
.I PREFIX/share/doc/tindalo/licenses
The licence of every font and library the game is built with."""


def roff(text):
    return text.replace("\\", "\\\\").replace("-", "\\-")


def main():
    program, date, out = sys.argv[1:4]
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    version = subprocess.run([program, "--version"], capture_output=True, text=True, check=True).stdout.split()[-1]
    summary = help_text.splitlines()[0].split(": ", 1)[-1].rstrip(".")
    options, current = [], None
    for line in help_text.split("Options:", 1)[1].splitlines():
        if not line.strip():
            continue
        m = re.match(r"^  (\S.*?)(?:\s{2,}(\S.*))?$", line)
        if m and not line.startswith("   "):
            flags = re.sub(r" Excludes:.*", "", m.group(1)).strip()
            current = [flags, m.group(2) or ""]
            options.append(current)
        elif current:
            current[1] = (current[1] + " " + line.strip()).strip()
    lines = [f'.TH TINDALO 6 "{date}" "tindalo {version}" "Games"', ".SH NAME", f"tindalo \\- {roff(summary)}",
             ".SH SYNOPSIS", ".B tindalo", "[\\fIOPTIONS\\fR]", ".SH DESCRIPTION", ABOUT, ".SH OPTIONS"]
    for flags, text in options:
        words = flags.split(" ", 1)
        head = ",".join(f"\\fB{roff(f)}\\fR" for f in words[0].split(","))
        if len(words) > 1:
            head += f" \\fI{roff(words[1])}\\fR"
        lines += [".TP", head, roff(text)]
    lines += [".SH EXIT STATUS", "0 after a normal quit, \\-\\-help or \\-\\-version; 1 when the game cannot run "
              "(no display, no resources); 2 for a command line it cannot run, with one line on standard error "
              "naming the option.", ".SH ENVIRONMENT", ".TP", ".B LANGUAGE, LC_ALL, LC_MESSAGES, LANG",
              "The language of the texts when neither \\fB\\-\\-lang\\fR nor the settings choose one; "
              "LANGUAGE is a list such as fr:de, ignored under the C locale.", ".SH FILES", FILES]
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
