#!/usr/bin/env bash
# Runs one test in folders of its own: a new, empty HOME, XDG folders, TMPDIR and current folder,
# removed afterwards. So no test reads or writes the developer's own files (~/.config/Lexaro, the
# current folder's Settings.dat), and tests running side by side never share one.
#   isolated.sh PROGRAM [ARGUMENTS]      (every ctest test runs through it)
set -uo pipefail
root=$(mktemp -d "${TMPDIR:-/tmp}/lexaro-test.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
for folder in home config data cache state runtime tmp work; do mkdir -p "$root/$folder"; done
chmod 700 "$root/runtime"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
       XDG_CACHE_HOME="$root/cache" XDG_STATE_HOME="$root/state" XDG_RUNTIME_DIR="$root/runtime" \
       TMPDIR="$root/tmp" LEXARO_TEST_ISOLATED=1
# The system's folders are searched as on any machine, never a developer's own extra ones.
unset XDG_CONFIG_DIRS XDG_DATA_DIRS
cd "$root/work" || exit 1
"$@"
