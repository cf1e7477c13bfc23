#!/usr/bin/env bash
# The reading window of PROGRAM appears on the X server and shows the text: a window captioned with
# the first book's title comes up, and the first lines, selected from the keyboard and copied, hold
# Genesis 1:1. A reader that hangs at start, shows no window or an empty one fails; so does one that
# does not end at SIGTERM.
#   reader_shows_text.sh PROGRAM   (through run_under_xvfb.sh; Settings.dat lands in the current folder)
set -euo pipefail
program=$1
reader=""
trap '[ -n "$reader" ] && kill -9 "$reader" 2>/dev/null; true' EXIT
fail() { echo "FAIL: $*" >&2; [ -f reader.log ] && cat reader.log >&2; exit 1; }
command -v xclip >/dev/null || fail "xclip is missing (Debian package xclip)"

"$program" >reader.log 2>&1 &
reader=$!
window=""
for _ in $(seq 300); do  # up to 30 s for the window, however slow the machine
  window=$(xdotool search --name '^Бытие$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  kill -0 "$reader" 2>/dev/null || fail "the reader ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window captioned Бытие appeared"

copied=""
for _ in $(seq 100); do  # the keys reach the text view once the window has the focus
  xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
  xdotool key ctrl+Home shift+Down shift+Down shift+Down shift+Down ctrl+c >/dev/null 2>&1 || true
  copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
  [[ $copied == *"В начале сотворил Бог"* ]] && break
  sleep 0.1
done
[[ $copied == *"В начале сотворил Бог"* ]] || fail "the window shows no text (copied: '$copied')"

kill -TERM "$reader"
for _ in $(seq 100); do kill -0 "$reader" 2>/dev/null || break; sleep 0.1; done
kill -0 "$reader" 2>/dev/null && fail "the reader still runs 10 s after SIGTERM"
status=0
wait "$reader" || status=$?
reader=""
[ "$status" -eq 0 ] || fail "the reader ended with status $status at SIGTERM"
echo "reader_shows_text: the window shows Genesis 1:1"
