#!/usr/bin/env bash
# Replays the attacks on the files the reader and lexaro-cli take from outside, and prints what
# happened: exit statuses, what the files at the output names are afterwards, window sizes and
# memory. Everything happens in a scratch folder; no file of the system is touched.
#   tools/replay_file_attacks.sh BIN_FOLDER        (BIN_FOLDER holds lexaro, lexaro-cli, PdfWriter.so)
# The reader's attacks need Xvfb, openbox and xdotool; the server picks a free display itself.
set -uo pipefail
bin=$(realpath "${1:?usage: replay_file_attacks.sh BIN_FOLDER}")
scratch=$(mktemp -d)
server=""
reader=""
cleanup() {
  [ -n "$reader" ] && kill -9 "$reader" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
cd "$scratch"
kind() { [ -e "$1" ] || [ -L "$1" ] && stat -c %F "$1" || echo "nothing"; }
export QT_QPA_PLATFORM=offscreen HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$HOME"

echo "1. lexaro-cli pdf over what is not a regular file"
mkfifo f.pdf
targets=(f.pdf)
if [ "$(id -u)" = 0 ]; then  # the devices of /dev/null and /dev/full, made here
  mknod null c 1 3 && mknod full c 1 7 && targets+=(null full)
fi
for name in "${targets[@]}"; do
  before=$(kind "$name")
  timeout 30 "$bin/lexaro-cli" pdf "Ин. 3" "$name" >/dev/null 2>err.txt
  status=$?
  printf '   %-6s %-22s exit %3d, now %s: %s\n' "$name" "($before)" "$status" "$(kind "$name")" "$(sed "s|^lexaro-cli: ||" err.txt | head -n1)"
done
"$bin/lexaro-cli" pdf "Ин. 3" regular.pdf && printf '   a new file: exit 0, %s of %d bytes\n' "$(kind regular.pdf)" \
  "$(stat -c %s regular.pdf)"

echo "2. lexaro-cli pdf with a broken PdfWriter.so"
mkdir program && cp "$bin/lexaro-cli" program/
for cut in 1000 20000 40000 fifo; do
  rm -f program/PdfWriter.so program/pipe
  if [ "$cut" = fifo ]; then mkfifo program/pipe && ln -s pipe program/PdfWriter.so; else
    head -c "$cut" "$bin/PdfWriter.so" >program/PdfWriter.so; fi
  start=$(date +%s.%N)
  timeout 30 program/lexaro-cli pdf "Ин. 3" cut.pdf >/dev/null 2>err.txt
  status=$?
  printf '   %-6s exit %3d in %.1f s, PDF %s: %s\n' "$cut" "$status" "$(echo "$(date +%s.%N) - $start" | bc)" \
    "$(kind cut.pdf)" "$(sed "s|^lexaro-cli: ||" err.txt | head -n1)"
done

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "3, 5: no Xvfb or xdotool"; exit 0; }
mkfifo display.fifo
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>display.fifo >/dev/null 2>&1 &
server=$!
read -r -t 30 number <display.fifo || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
command -v openbox >/dev/null && { openbox >/dev/null 2>&1 & }

# Starts the reader in folder $1, waits for its window; sets reader and window.
start_reader() {
  (cd "$1" && exec "$bin/lexaro" >reader.log 2>&1) &
  reader=$!
  window=""
  for _ in $(seq 150); do
    window=$(xdotool search --pid "$reader" --name 'Бытие' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    sleep 0.1
  done
}
# Sends SIGTERM and reports how the reader ended.
stop_reader() {
  kill -TERM "$reader"
  for _ in $(seq 100); do kill -0 "$reader" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$reader" 2>/dev/null; then echo "   still running 10 s after SIGTERM"; kill -9 "$reader"; fi
  wait "$reader" 2>/dev/null
  echo "   exit $? after SIGTERM"
  reader=""
}
rss() { awk '/VmRSS/ {printf "%d MB", $2 / 1024}' "/proc/$reader/status" 2>/dev/null; }

echo "3. the help page names /dev/zero and a FIFO"
mkdir help && mkfifo help/pipe.png
printf '<html><head><title>Справка</title></head><body><img src="/dev/zero"><img src="pipe.png"><p>Конец</p></body></html>' \
  >help/Lexaro.html
start_reader help
if [ -n "$window" ]; then
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool key --window "$window" Menu && sleep 0.5 && xdotool key End Return
  sleep 3
  helpWindow=$(xdotool search --pid "$reader" --name 'Справка' 2>/dev/null | head -n1)
  if kill -0 "$reader" 2>/dev/null; then
    echo "   the reader runs, $(rss), help window $([ -n "$helpWindow" ] && echo shown || echo "not found")"
    stop_reader
  else
    wait "$reader"
    echo "   the reader ended with $?"
    reader=""
  fi
else
  echo "   the reader's window did not come"
fi

echo "5. a giant window place in preferences.ini"
mkdir -p giant "$XDG_CONFIG_HOME/Lexaro"
printf '[layout]\nmaximised=false\nmainWindow=@Rect(-2147483647 -2147483647 2147483647 2147483647)\n' \
  >"$XDG_CONFIG_HOME/Lexaro/preferences.ini"
start_reader giant
if [ -n "$window" ]; then
  sleep 2
  echo "   window $(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p') on a 1280x800 screen, $(rss)"
  stop_reader
  echo "   saved back: $(grep mainWindow "$XDG_CONFIG_HOME/Lexaro/preferences.ini")"
else
  echo "   the reader's window did not come"
fi
