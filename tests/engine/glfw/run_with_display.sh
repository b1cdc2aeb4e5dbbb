#!/bin/sh
# Runs a GL test under a virtual X display (Mesa's software GL). Without xvfb-run the test still
# runs and skips its cases, saying why.
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x1280x24" "$@"
fi
echo "xvfb-run is missing (Debian package xvfb): the GL tests skip" >&2
DISPLAY= WAYLAND_DISPLAY= exec "$@"
