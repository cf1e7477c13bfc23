#!/usr/bin/env bash
# Builds Lexaro's Debian package: build-package/lexaro_<version>_<arch>.deb.
# Its dependencies are computed from the binaries (dpkg-shlibdeps). Preset "package".
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package
cmake --preset package
cmake --build --preset package
(cd build-package && cpack -G DEB)
ls -1 build-package/lexaro_*.deb
