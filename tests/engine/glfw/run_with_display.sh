#!/bin/sh
# Runs a GL test under a virtual X display (Mesa's software GL). Without xvfb-run the test still
# runs and skips its cases, saying why. The display search starts at a number drawn from the
# process id, so parallel runs rarely race for the same one.
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x1280x24" "$@"
fi
echo "xvfb-run is missing (Debian package xvfb): the GL tests skip" >&2
DISPLAY= WAYLAND_DISPLAY= exec "$@"
