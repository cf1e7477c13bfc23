#!/usr/bin/env bash
# Installs the Debian packages Lexaro needs: "run" for building and starting it, "package" for
# building its Debian package, "test" for all that and its tests, sanitizers and fuzzers.
# Idempotent: asks apt only for what is missing, as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libx11-dev libxcb1-dev
  libstemmer-dev
  libsqlite3-dev
  libsword-dev
  fonts-dejavu-core qt6-translations-l10n
  fonts-sil-ezra fonts-gfs-didot  # Hebrew with points and cantillation, polytonic Greek: the parallel texts
)
if [ "${1:-test}" = test ]; then
  # xdotool and xclip: keys sent to the real window and its copied text read back;
  # hyperfine and time: the whole-process times and the peak memory of docs/performance.md;
  # poppler-utils: the printed pages read back from PDF;
  # dbus, dbus-x11, at-spi2-core and python3-pyatspi: the windows walked as a screen reader sees them.
  # sword-text-kjv, sword-text-web and diatheke: a system SWORD library beside the shipped one,
  # and SWORD's own reader that the texts are checked against.
  packages+=(sword-text-kjv sword-text-web diatheke)
  packages+=(libgtest-dev libbenchmark-dev clang-14 clang-format-14 libclang-rt-14-dev xdotool xclip lintian hyperfine time poppler-utils
             dbus dbus-x11 at-spi2-core python3-pyatspi)
fi
if [ "${1:-test}" = test ] || [ "${1:-test}" = package ]; then
  # The install tree and the Debian package: dependency computation, validators, man pages.
  packages+=(dpkg-dev file desktop-file-utils appstream man-db xvfb xauth python3)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
