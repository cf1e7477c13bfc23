#!/usr/bin/env bash
# Checks the Debian package's name and dependencies, unpacks it with dpkg -x and runs the unpacked
# programs: lexaro-cli directly, the reading window under Xvfb until it shows the text.
#   deb_test.sh PACKAGE_DIR VERSION    (PACKAGE_DIR as build_deb.sh left it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(ls "$1"/lexaro_*_*.deb)
name=$(basename "$deb")
[[ $name =~ ^lexaro_([^_]+)_[a-z0-9]+\.deb$ && ${BASH_REMATCH[1]} == "$version" ]] || fail "package name $name"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6svg6 libstemmer0d libsword1.9.0 libc6 libstdc++6 qt6-qpa-plugins \
  fonts-sil-ezra fonts-gfs-didot; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

dpkg -x "$deb" "$scratch/root"
mkdir "$scratch/run" && cd "$scratch/run"
verse=$("$scratch/root/usr/bin/lexaro-cli" read "Быт. 1:1")
[ "$verse" = "[Быт.1:1] В начале сотворил Бог небо и землю." ] || fail "the unpacked lexaro-cli gave: $verse"
commentary=$("$scratch/root/usr/bin/lexaro-cli" module CommGospels _readMatf)
[[ $commentary == "<h1>Толкование на Евангелие от Матфея</h1>"* ]] || fail "the unpacked lexaro-cli does not find its modules"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/bin/lexaro-cli" pdf "Ин. 3" "$scratch/run/John3.pdf" ||
  fail "the unpacked lexaro-cli wrote no PDF"
[ "$(head -c 5 "$scratch/run/John3.pdf")" = "%PDF-" ] || fail "the unpacked lexaro-cli wrote no PDF"

"$here/../widgets/run_under_xvfb.sh" "$here/../widgets/reader_shows_text.sh" "$scratch/root/usr/bin/lexaro" ||
  fail "the unpacked reader does not show the text"
echo "package test passed: $(basename "$deb")"
