#!/usr/bin/env bash
# The reader loses its X server (the session's display dies): Qt ends the program, and what
# the reader had is still written to the two files on the way out.
#   lost_display_test.sh LEXARO
set -euo pipefail
program=$(realpath "$1")
command -v Xvfb >/dev/null || { echo "lost_display_test: Xvfb is missing (Debian package xvfb)" >&2; exit 1; }

scratch=$(mktemp -d)
server=""
reader=""
stop() {
  [ -n "$reader" ] && kill -9 "$reader" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap stop EXIT

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
server=$!
display=""
read -r -t 30 display <"$scratch/display" || true
[ -n "$display" ] || { echo "lost_display_test: Xvfb did not start" >&2; exit 1; }

mkdir "$scratch/work"
cd "$scratch/work"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$program" >"$scratch/reader.log" 2>&1 &
reader=$!
for _ in $(seq 100); do  # up to 10 s for the window to be up
  grep -q . "$scratch/reader.log" 2>/dev/null && break
  sleep 0.1
done
sleep 3
kill "$server"; wait "$server" 2>/dev/null || true; server=""
for _ in $(seq 100); do kill -0 "$reader" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$reader" 2>/dev/null; then echo "FAIL: the reader still runs without its display" >&2; exit 1; fi
reader=""

[ -f Settings.dat ] || { echo "FAIL: Settings.dat was not written when the display was lost" >&2; cat "$scratch/reader.log" >&2; exit 1; }
[ "$(stat -c %s Settings.dat)" = 16 ] || { echo "FAIL: Settings.dat is not a whole record" >&2; exit 1; }
[ -f BibleBookmarks.dat ] || { echo "FAIL: BibleBookmarks.dat was not written when the display was lost" >&2; exit 1; }
echo "lost_display_test: both files written"
