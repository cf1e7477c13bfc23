#!/usr/bin/env bash
# Builds Lexaro and starts the reader. Needs a graphical session (X11 or Wayland).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLEXARO_TESTS=OFF -DLEXARO_BENCHMARKS=OFF
cmake --build build -j2
exec build/bin/lexaro "$@"
