#!/usr/bin/env bash
# Installs the Debian package and removes it again as `apt-get install ./lexaro_….deb` and
# `apt-get remove lexaro` would on this machine, without changing the machine:
# - apt only simulates the install, which resolves the package's dependencies here;
# - dpkg installs it into a scratch root (--root) whose package database is a copy of this
#   machine's: the installed packages and their file lists, so the dependencies and any file
#   another package owns are checked against the real state. The other packages' triggers are
#   left out, as they would run programs of this machine inside the scratch root.
# The package has no maintainer scripts, so nothing a real install would run is skipped; the test
# refuses a package that has some. Then lexaro-cli answers from another folder, and the removal
# must leave no file of the package behind.
#   deb_install_test.sh PACKAGE_DIR
set -euo pipefail
deb=$(cd "$1" && ls "$PWD"/lexaro_*.deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v -x -e './' -e './control' -e './md5sums' || true)
[ -z "$scripts" ] || fail "the package has maintainer scripts, which a scratch root cannot run: $scripts"

plan=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1) || fail "apt cannot install the package: $plan"
grep -q '^Inst lexaro ' <<<"$plan" || fail "apt would not install lexaro: $plan"

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(fakeroot); fi
root=$scratch/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/available"
# This machine's database without any lexaro of its own, so the package arrives as new.
awk -v RS= -v ORS='\n\n' '!/^Package: lexaro\n/' /var/lib/dpkg/status >"$admin/status"
find /var/lib/dpkg/info -name '*.list' ! -name 'lexaro.list' -exec cp -t "$admin/info" {} +
for file in diversions statoverride; do
  [ -f "/var/lib/dpkg/$file" ] && cp "/var/lib/dpkg/$file" "$admin/"
done
dpkg_root() { "${as_root[@]}" dpkg --root="$root" "$@"; }

dpkg_root --install "$deb" >/dev/null || fail "dpkg --install failed"
installed=$(dpkg-query --root="$root" -W -f='${Status}' lexaro)
[ "$installed" = "install ok installed" ] || fail "after the install, lexaro is '$installed'"
for file in usr/bin/lexaro usr/bin/lexaro-cli usr/lib/lexaro/Lexaro.html usr/share/man/man1/lexaro.1.gz \
            usr/share/man/man1/lexaro-cli.1.gz usr/share/man/ru/man1/lexaro.1.gz usr/share/man/ru/man1/lexaro-cli.1.gz \
            usr/share/doc/lexaro/copyright usr/share/doc/lexaro/changelog.gz \
            usr/share/applications/org.lexaro.Lexaro.desktop usr/lib/lexaro/SwordTexts.so \
            usr/share/lexaro/sword/mods.d/wlc.conf; do
  [ -e "$root/$file" ] || fail "/$file is not installed"
done

mkdir "$scratch/elsewhere" && cd "$scratch/elsewhere"
verse=$("$root/usr/bin/lexaro-cli" read "Ин. 3:16")
[[ $verse == "[Ин.3:16] Ибо так возлюбил Бог мир"* ]] || fail "the installed lexaro-cli read: $verse"
didache=$("$root/usr/bin/lexaro-cli" module Appendix _readDidahe)
[[ $didache == "<h1>Дидахе"* ]] || fail "the installed lexaro-cli does not find its modules"
compared=$("$root/usr/bin/lexaro-cli" compare "Пс. 50:3")
[[ $compared == *$'\n'"WLC"$'\t'"Пс.51:3"$'\t'* ]] || fail "the installed lexaro-cli does not find its SWORD texts: $compared"

dpkg_root --remove lexaro >/dev/null || fail "dpkg --remove failed"
if remaining=$(dpkg-query --root="$root" -W -f='${Status}' lexaro 2>/dev/null); then
  [[ $remaining == *" not-installed" ]] || fail "after the removal, lexaro is '$remaining'"
fi
# The scratch root held nothing but the database: whatever else is there was left by the package.
# A folder another package claims may stay, as it would on the machine.
left=""
while IFS= read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query --root="$root" -S "${path#"$root"}" >/dev/null 2>&1; then
    continue
  fi
  left+="${path#"$root"} "
done < <(find "$root" -mindepth 1 -path "$admin" -prune -o ! -path "$root/var" ! -path "$root/var/lib" -print)
[ -z "$left" ] || fail "the removal left behind: $left"
echo "install and removal test passed: $(basename "$deb")"
