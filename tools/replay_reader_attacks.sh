#!/usr/bin/env bash
# Replays three attacks on the reader's files and queries and prints what each costs now:
#   4  two readers in one folder, each setting bookmarks, closed one after the other;
#   9  a word query of 150,000 words in lexaro-cli, and in the search panel one of 16,383 words
#      and one whose answer is some 28,000 verses;
#   10 a BibleBookmarks.dat of two records and 129 bytes, and a Settings.dat of 20 bytes, through
#      a start and a close.
# The reader runs under a private Xvfb with openbox, in a temporary HOME; nothing outside it is
# touched. Each step waits on a condition (a window, a file), never on a fixed delay alone.
# usage: tools/replay_reader_attacks.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
reader="$build/bin/lexaro"
cli="$build/bin/lexaro-cli"
for tool in Xvfb openbox xdotool xprop xclip /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lexaro-attacks-XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
# Waits up to 60 s for a condition given as a command.
waitFor() {
    local until=$((SECONDS + 60))
    until "$@"; do
        [ $SECONDS -lt $until ] || { echo "timed out waiting for: $*" >&2; return 1; }
        sleep 0.1
    done
}
# The main window is titled with the book being read; messages with the program's name.
windowOf() {
    local window name
    for window in $(xdotool search --all --onlyvisible --pid "$1" --name . 2>/dev/null); do
        name=$(xdotool getwindowname "$window" 2>/dev/null) || continue  # gone meanwhile (the splash)
        case "$name" in Lexaro*) ;; *) echo "$window"; return ;; esac
    done
    return 0
}
# A message box: a dialog (the splash screen bears the program's name too).
messageOf() {
    local window
    for window in $(xdotool search --all --onlyvisible --pid "$1" --name '^Lexaro' 2>/dev/null); do
        if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then
            echo "$window"
            return
        fi
    done
    return 0
}
hasWindow() { [ -n "$(windowOf "$1")" ]; }
# Starts the reader in folder $1 and prints its pid once its main window shows.
startReader() {
    (cd "$1" && exec "$reader" >>"$work/reader.log" 2>&1) &
    local pid=$!
    pids+=("$pid")
    waitFor hasWindow "$pid"
    echo "$pid"
}
noMessage() { [ -z "$(messageOf "$1")" ]; }
# Dismisses the message a reader shows at start, if any.
dismissStartMessage() {
    local box
    box=$(messageOf "$1")
    [ -n "$box" ] || return 0
    xdotool windowactivate --sync "$box" key --clearmodifiers Return
    waitFor noMessage "$1"
}
# Sets a bookmark: the text's menu from the keyboard, its third item that can be chosen.
setBookmark() {
    local window
    window=$(windowOf "$1")
    # A click on the window's caption: the focus is there, and the caret stays at the text's start,
    # where the menu's word items are disabled.
    xdotool mousemove --window "$window" 300 -10 click 1 windowactivate --sync "$window"
    # A popup menu shows no sign xdotool can wait on: a pause lets it open and close.
    xdotool key --clearmodifiers Menu sleep 0.5 key --clearmodifiers Down Down Down Return sleep 0.5
}
closeReader() {
    kill -TERM "$1"
    waitFor bash -c "! kill -0 $1 2>/dev/null"
}

# Readers open in a window of half the screen, so that two stand side by side.
mkdir -p "$XDG_CONFIG_HOME/Lexaro"
printf '[layout]\nmaximised=false\nmainWindow=@Rect(0 30 630 740)\n' >"$XDG_CONFIG_HOME/Lexaro/preferences.ini"

echo "== 4: two readers in one folder"
folder="$work/shared-folder"
mkdir -p "$folder"
a=$(startReader "$folder")
dismissStartMessage "$a"
b=$(startReader "$folder")
hasMessage() { [ -n "$(messageOf "$1")" ]; }
waitFor hasMessage "$b" && echo "the second reader shows a start message"
import -window root "${TMPDIR:-/tmp}/lexaro-attack4.png" 2>/dev/null || true
dismissStartMessage "$b"
xdotool windowmove --sync "$(windowOf "$b")" 645 30  # side by side, so that each click finds its window
for pid in "$a" "$a" "$b" "$b" "$b"; do setBookmark "$pid"; done
import -window root "${TMPDIR:-/tmp}/lexaro-attack4-bookmarks.png" 2>/dev/null || true
for pid in "$a" "$b"; do echo "  reader $pid: $(xdotool getwindowgeometry "$(windowOf "$pid")" | grep Position)"; done
closeReader "$a"
afterA=$(stat -c %s "$folder/BibleBookmarks.dat")
closeReader "$b"
afterB=$(stat -c %s "$folder/BibleBookmarks.dat")
echo "BibleBookmarks.dat after A closed: $afterA bytes ($((afterA / 260)) records); after B closed: $afterB bytes"
[ "$afterA" = "$afterB" ] && echo "B wrote nothing over A's bookmarks" || echo "B CHANGED the file"

echo "== 9: long word queries"
repeat() { printf "$1 %.0s" $(seq "$2"); }  # the word, n times
words=$(repeat и 150000)
/usr/bin/time -f "150,000 words: %e s, %M KB peak, exit %x" "$cli" search $words \
    >"$work/search.out" 2>"$work/search.err" || true
echo "lexaro-cli search, $(tail -n1 "$work/search.err"): $(head -n1 "$work/search.err")"
panelFolder="$work/panel"
mkdir -p "$panelFolder"
export QT_LOGGING_RULES="lexaro.search.debug=true"
p=$(startReader "$panelFolder")
dismissStartMessage "$p"
xdotool windowactivate --sync "$(windowOf "$p")"
cpuOf() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
ticks=$(getconf CLK_TCK)
query() {  # types the query through the clipboard, searches it and tells what the reader spent
    printf '%s' "$1" | xclip -selection clipboard
    xdotool key --clearmodifiers ctrl+shift+f ctrl+a ctrl+v Return
    local before started
    before=$(cpuOf "$p")
    started=$(now)
    sleep 3
    echo "$2: reader CPU in the 3 s after Return: $(awk -v a="$before" -v b="$(cpuOf "$p")" -v t="$ticks" \
        'BEGIN { printf "%.2f", (b - a) / t }') s"
}
query "$(repeat свет 16383)" "panel, 16,383 words"
query "и" "panel, \"и\""
grep -a 'Word search for "и"' "$work/reader.log" | tail -n1 | sed 's/^/  log: /' || true
import -window root "${TMPDIR:-/tmp}/lexaro-attack9.png" 2>/dev/null || true
echo "reader's peak memory: $(awk '/VmHWM/ { print $2, $3 }' "/proc/$p/status")"
closeReader "$p"
unset QT_LOGGING_RULES

echo "== 10: files of the wrong size"
damaged="$work/damaged"
mkdir -p "$damaged"
python3 - "$damaged" <<'EOF'
import struct, sys
folder = sys.argv[1]
def record(offset, label):
    text = label.encode("cp1251")
    return struct.pack("<iB", offset, len(text)) + text + bytes(255 - len(text))
with open(folder + "/BibleBookmarks.dat", "wb") as f:
    f.write(record(15, "Быт. 1:1") + record(3702642, "Ин. 3:16") + b"x" * 129)
with open(folder + "/Settings.dat", "wb") as f:
    f.write(struct.pack("<IBB2sIi", 0x80000016, 12, 0, b"\0\0", 0, 15) + b"tail")
EOF
cp "$damaged/BibleBookmarks.dat" "$work/bookmarks.original"
cp "$damaged/Settings.dat" "$work/settings.original"
before=$(stat -c %s "$damaged/BibleBookmarks.dat")
beforeSettings=$(stat -c %s "$damaged/Settings.dat")
d=$(startReader "$damaged")
waitFor hasMessage "$d"
import -window root "${TMPDIR:-/tmp}/lexaro-attack10.png" 2>/dev/null || true
dismissStartMessage "$d"
closeReader "$d"
echo "BibleBookmarks.dat: $before bytes before, $(stat -c %s "$damaged/BibleBookmarks.dat") after the close"
echo "Settings.dat: $beforeSettings bytes before, $(stat -c %s "$damaged/Settings.dat") after the close"
for copy in "$damaged"/*.damaged-*; do
    [ -e "$copy" ] || { echo "no copy kept"; break; }
    original="$work/bookmarks.original"
    case "$copy" in */Settings.dat.*) original="$work/settings.original" ;; esac
    cmp -s "$copy" "$original" && same="the original byte for byte" || same="NOT the original"
    echo "kept: $(basename "$copy"), $(stat -c %s "$copy") bytes, $same"
done
