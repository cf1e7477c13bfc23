#!/usr/bin/env bash
# Builds Lexaro's Debian package: build-package/lexaro_<version>_<arch>.deb.
# Its dependencies are computed from the binaries (dpkg-shlibdeps).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DLEXARO_TESTS=OFF -DLEXARO_BENCHMARKS=OFF
cmake --build build-package -j2
(cd build-package && cpack -G DEB)
ls -1 build-package/lexaro_*.deb
