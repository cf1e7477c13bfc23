#!/usr/bin/env bash
# Builds the Debian package from a build folder into PACKAGE_DIR, once for the tests that check it
# (their fixture): the same cpack -G DEB that scripts/package.sh runs in build-package/.
#   build_deb.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
rm -rf "$out"
mkdir -p "$out"
# cpack stages its files in the current folder's _CPack_Packages: keep them out of the way.
cd "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
rm -rf "$out/_CPack_Packages"
ls "$out"/lexaro_*.deb
