#!/usr/bin/env bash
# Runs a program on a private X server (Xvfb), so that it meets a real X11 desktop: global key
# grabs, the clipboard, keys sent with xdotool. The server picks a free display itself and
# reports it (-displayfd), so tests running side by side never share or race for a display.
#   run_under_xvfb.sh PROGRAM [ARGUMENTS]
set -euo pipefail

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "run_under_xvfb: $tool is missing (Debian packages xvfb, xdotool)" >&2; exit 1; }
done

scratch=$(mktemp -d)
server=""
stop() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap stop EXIT

# Xvfb writes the display number to the pipe once it accepts connections.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
server=$!
display=""
read -r -t 30 display <"$scratch/display" || true
[ -n "$display" ] || { echo "run_under_xvfb: Xvfb did not start" >&2; exit 1; }

# The server's process, for a test that takes the display away.
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XVFB_PID="$server"
"$@"
