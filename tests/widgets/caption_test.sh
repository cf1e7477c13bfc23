#!/usr/bin/env bash
# The main window's caption on a real X server is exactly the book's title: nothing such as
# " — Lexaro 1.4" may be appended by the window system integration.
#   caption_test.sh LEXARO   (run through run_under_xvfb.sh)
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'kill -9 "$reader" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$program" >"$work/reader.log" 2>&1 &
reader=$!
for _ in $(seq 150); do  # up to 15 s for the window
  xdotool search --name 'Бытие' >/dev/null 2>&1 && break
  sleep 0.1
done
names=$(for id in $(xdotool search --name 'Бытие' 2>/dev/null); do xdotool getwindowname "$id"; done)
[ -n "$names" ] || { echo "FAIL: no window captioned with the book's title" >&2; cat "$work/reader.log" >&2; exit 1; }
if printf '%s\n' "$names" | grep -qvx 'Бытие'; then
  echo "FAIL: the caption is not exactly the title:" >&2
  printf '%s\n' "$names" >&2
  exit 1
fi
echo "caption_test: the caption reads exactly Бытие"
