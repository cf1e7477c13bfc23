#!/usr/bin/env bash
# Runs a test program on a private X server (Xvfb), so that it meets a real X11 desktop:
# global key grabs, the clipboard, keys sent with xdotool.
#   run_under_xvfb.sh PROGRAM [ARGUMENTS]
set -euo pipefail

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "run_under_xvfb: $tool is missing (Debian packages xvfb, xdotool)" >&2; exit 1; }
done

display=""
for number in $(seq 90 190); do
  if [ ! -e "/tmp/.X${number}-lock" ] && [ ! -e "/tmp/.X11-unix/X${number}" ]; then display=$number; break; fi
done
[ -n "$display" ] || { echo "run_under_xvfb: no free display number" >&2; exit 1; }

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
"$@"
