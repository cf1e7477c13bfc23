#!/usr/bin/env bash
# Builds Lexaro (preset "run": build-run/, no tests or benchmarks) and starts the reader.
# Needs a graphical session (X11 or Wayland).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake --preset run
cmake --build --preset run
exec build-run/bin/lexaro "$@"
