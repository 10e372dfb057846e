#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb), so that its pointer,
# keyboard grabs, focus and whole-screen pictures are its own: tests on a
# shared display took each other's popups' grabs and moved each other's
# pointer. Xvfb picks a free display itself (-displayfd) and tells it once
# it accepts connections; it ends with the script, or when its last client
# leaves (-terminate) if the script was killed.
set -u
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -terminate 2>/dev/null; }
xvfb=$XVFB_PID
trap 'kill "$xvfb" 2>/dev/null' EXIT
display=""
read -r display <&"${XVFB[0]}" || true
if [ -z "$display" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
