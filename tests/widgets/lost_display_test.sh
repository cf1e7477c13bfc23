#!/usr/bin/env bash
# The reader loses its X server (the session's display dies): Qt ends the program, and what
# the reader had is still written to the two files on the way out.
#   run_under_xvfb.sh lost_display_test.sh LEXARO
set -euo pipefail
program=$(realpath "$1")
[ -n "${XVFB_PID:-}" ] || { echo "lost_display_test: run it through run_under_xvfb.sh" >&2; exit 1; }

work=$(mktemp -d)
reader=""
trap '[ -n "$reader" ] && kill -9 "$reader" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
"$program" >"$work/reader.log" 2>&1 &
reader=$!
for _ in $(seq 150); do  # up to 15 s for the window
  xdotool search --name 'Бытие' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
kill "$XVFB_PID"
for _ in $(seq 100); do kill -0 "$reader" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$reader" 2>/dev/null; then echo "FAIL: the reader still runs without its display" >&2; exit 1; fi
reader=""

[ -f Settings.dat ] || { echo "FAIL: Settings.dat was not written when the display was lost" >&2; cat "$work/reader.log" >&2; exit 1; }
[ "$(stat -c %s Settings.dat)" = 16 ] || { echo "FAIL: Settings.dat is not a whole record" >&2; exit 1; }
[ -f BibleBookmarks.dat ] || { echo "FAIL: BibleBookmarks.dat was not written when the display was lost" >&2; exit 1; }
echo "lost_display_test: both files written"
