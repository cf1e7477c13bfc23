#!/usr/bin/env bash
# Builds Lexaro with its tests and runs them all: the unit, widget and end-to-end tests; the
# core tests again under AddressSanitizer and UndefinedBehaviorSanitizer; and each fuzz target
# for a few seconds. Each in its own build folder, from CMakePresets.json (test, sanitize, fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

echo "== tests"
cmake --preset test
cmake --build --preset test
ctest --preset test

echo "== core tests under sanitizers"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

echo "== fuzzing"
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
