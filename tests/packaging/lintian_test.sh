#!/usr/bin/env bash
# Runs Debian's lintian on the package: fails on any error or warning, and on an informational
# note that NOTES_FILE does not name with the reason it stays. Overrides are ignored, so none can
# hide a complaint.
#   lintian_test.sh PACKAGE_DIR NOTES_FILE
set -euo pipefail
deb=$(ls "$1"/lexaro_*.deb)
notes_file=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v lintian >/dev/null || fail "lintian is missing (Debian package lintian; bash scripts/install-deps.sh test)"

# The justified notes: every line that is neither a comment nor empty names a tag, which covers
# all its notes, or a tag with its context, which covers that note alone.
mapfile -t justified < <(grep -v -e '^#' -e '^[[:space:]]*$' "$notes_file")
[ ${#justified[@]} -gt 0 ] || fail "$notes_file names no note"

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
report=$(lintian --no-override --display-info --fail-on none "$deb" 2>"$errors") || fail "lintian did not run: $(cat "$errors")"
echo "$report"

complaints=$(grep -E '^[EW]: ' <<<"$report" || true)
[ -z "$complaints" ] || fail "lintian's errors and warnings:"$'\n'"$complaints"

unjustified=""
while read -r level _ note; do
  [ "$level" = "I:" ] || continue
  printf '%s\n' "${justified[@]}" | grep -qxF -e "$note" -e "${note%% *}" || unjustified+="$note"$'\n'
done <<<"$report"
[ -z "$unjustified" ] || fail "notes without a reason in $notes_file:"$'\n'"$unjustified"
echo "lintian test passed: $(basename "$deb")"
