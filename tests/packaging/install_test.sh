#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the tree elsewhere and checks that the installed
# programs still find their modules and help, from any current folder; validates the desktop
# entry and the metainfo, that every installed file naming the version names the project's, and
# that the manual pages, English and Russian, are installed compressed and render.
# A headless build (-DLEXARO_GUI=OFF) is checked for lexaro-cli and what it uses.
#   install_test.sh BUILD_DIR VERSION gui|headless
set -euo pipefail
build=$1
version=$2
mode=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"

fail() { echo "FAIL: $*" >&2; exit 1; }

files=(bin/lexaro-cli lib/lexaro/licenses/MIT-notices.txt lib/lexaro/licenses/wordforms-NOTICE.txt
       share/man/man1/lexaro-cli.1.gz share/man/ru/man1/lexaro-cli.1.gz share/doc/lexaro/copyright
       share/doc/lexaro/changelog.gz share/lexaro/sword/mods.d/wlc.conf share/lexaro/sword/README.md)
modules=(CommGospels CommRevelation CommLetters CommGeneral Appendix SwordTexts)
versioned=(share/man/man1/lexaro-cli.1.gz share/man/ru/man1/lexaro-cli.1.gz share/doc/lexaro/copyright)
manuals=(lexaro-cli)
if [ "$mode" = gui ]; then
  files+=(bin/lexaro lib/lexaro/Lexaro.html lib/lexaro/licenses/LGPL-3 lib/lexaro/licenses/GPL-3
          lib/lexaro/licenses/maps/one.json share/applications/org.lexaro.Lexaro.desktop
          share/metainfo/org.lexaro.Lexaro.metainfo.xml share/icons/hicolor/scalable/apps/lexaro.svg
          share/icons/hicolor/48x48/apps/lexaro.png share/man/man1/lexaro.1.gz share/man/ru/man1/lexaro.1.gz)
  modules+=(Atlas)
  versioned+=(lib/lexaro/Lexaro.html share/man/man1/lexaro.1.gz share/man/ru/man1/lexaro.1.gz)
  manuals+=(lexaro)
fi
for file in "${files[@]}"; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for module in "${modules[@]}"; do
  [ -f "$prefix/lib/lexaro/$module.so" ] || fail "$module.so is not beside the program"
done

verse=$("$prefix/bin/lexaro-cli" read "Ин. 3:16")
[[ $verse == "[Ин.3:16] Ибо так возлюбил Бог мир"* ]] || fail "read gave: $verse"
found=$("$prefix/bin/lexaro-cli" search --scope Евангелия "Сын Человеческий" | tail -n 1)
[[ $found =~ ^[0-9]+\ стих(а|ов)?$ ]] || fail "search gave: $found"
didache=$("$prefix/bin/lexaro-cli" module Appendix _readDidahe)
[[ $didache == "<h1>Дидахе"* ]] || fail "the moved tree's modules are not found"
# The SWORD texts, from the moved tree's own library: without one of its modules, the list lacks it
# (the build tree's library, which has it, is not read), and the Hebrew text keeps its numbers.
rm "$prefix/share/lexaro/sword/mods.d/grevamvas.conf"
texts=$("$prefix/bin/lexaro-cli" texts)
[[ $texts == "Синодальный"$'\t'* ]] || fail "texts does not begin with the reader's own: $texts"
[[ $texts == *$'\n'"WLC"$'\t'"hbo"$'\t'"Leningrad"$'\t'* ]] || fail "the installed SWORD library is not read: $texts"
[[ $texts != *GreVamvas* ]] || fail "texts reads a SWORD library other than the installed one: $texts"
compared=$("$prefix/bin/lexaro-cli" compare "Пс. 50:3")
[[ $compared == *$'\n'"WLC"$'\t'"Пс.51:3"$'\t'* ]] || fail "compare gave: $compared"
if [ "$mode" = gui ]; then
  # The help page credits the shipped texts as their own files do, with StatResGNT's attribution.
  page="$prefix/lib/lexaro/Lexaro.html"
  for credit in "<b>WLC</b> — Westminster Leningrad Codex. Лицензия: Public Domain." \
                "<b>StatResGNT</b> — Statistical Restoration Greek New Testament. Лицензия: Creative Commons: BY 4.0." \
                "ed. Alan Bunning, Center for New Testament" "GNU General Public"; do
    grep -qF "$credit" "$page" || fail "the help page lacks: $credit"
  done
fi
[ "$("$prefix/bin/lexaro-cli" --version)" = "lexaro-cli $version" ] || fail "--version"
for file in "${versioned[@]}"; do
  zcat -f "$prefix/$file" | grep -qF "Lexaro $version" || fail "$file does not name Lexaro $version"
done
[[ $(zcat "$prefix/share/doc/lexaro/changelog.gz" | head -n 1) == "lexaro ($version) "* ]] ||
  fail "the changelog's latest entry is not $version"
for manual in "${manuals[@]}"; do
  page=$prefix/share/man/man1/$manual.1.gz
  gzip -t "$page" || fail "$manual.1.gz is not compressed"
  rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS"; do
    [[ $rendered == *"$section"* ]] || fail "$manual(1) does not render its $section"
  done
  # The Russian page: the same sections in Russian, rendered without a complaint from groff.
  page=$prefix/share/man/ru/man1/$manual.1.gz
  gzip -t "$page" || fail "ru/$manual.1.gz is not compressed"
  warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -K utf8 -ww -z 2>&1) || fail "groff refuses ru/$manual.1"
  [ -z "$warnings" ] || fail "groff warns on ru/$manual.1: $warnings"
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in ИМЯ ОБЗОР ОПИСАНИЕ ФАЙЛЫ "КОД ЗАВЕРШЕНИЯ" "СМОТРИТЕ ТАКЖЕ"; do
    [[ $rendered == *"$section"* ]] || fail "ru/$manual(1) does not render its $section"
  done
done

if [ "$mode" = gui ]; then
  grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/org.lexaro.Lexaro.metainfo.xml" ||
    fail "the metainfo's release is not $version"
  reader_manual=$(MANWIDTH=80 man -l "$prefix/share/man/man1/lexaro.1.gz" 2>/dev/null)
  for topic in "HOT KEYS" Ctrl+Alt+X Settings.dat BibleBookmarks.dat Lexaro.html SIGNALS; do
    [[ $reader_manual == *"$topic"* ]] || fail "lexaro(1) says nothing of $topic"
  done

  # The reading window starts from the moved tree and shows the text.
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  "$here/../widgets/run_under_xvfb.sh" "$here/../widgets/reader_shows_text.sh" "$prefix/bin/lexaro" ||
    fail "the installed reader does not show the text"

  desktop-file-validate "$prefix/share/applications/org.lexaro.Lexaro.desktop" || fail "desktop-file-validate"
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.lexaro.Lexaro.metainfo.xml" || fail "appstreamcli validate"
  fi
fi
echo "install test passed ($mode)"
