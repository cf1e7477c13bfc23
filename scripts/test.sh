#!/usr/bin/env bash
# Builds Lexaro with its tests and runs them all: the source layout (clang-format); the unit,
# widget and end-to-end tests; all of them but the package's again under AddressSanitizer and
# UndefinedBehaviorSanitizer (the windows offscreen); everything built once more with clang, warnings
# as errors; and each fuzz target for a few seconds. Each in its own build folder, from
# CMakePresets.json (test, sanitize, clang, fuzz). `ctest --preset test -L unit` runs the fast part.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

echo "== source layout"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror

echo "== tests"
cmake --preset test
cmake --build --preset test
ctest --preset test

echo "== tests under sanitizers (the windows too, offscreen)"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

echo "== everything built with clang"
cmake --preset clang
cmake --build --preset clang

echo "== fuzzing"
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
