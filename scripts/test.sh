#!/usr/bin/env bash
# Builds Lexaro with its tests and runs them all: the unit, widget and end-to-end tests; the
# core tests again under AddressSanitizer and UndefinedBehaviorSanitizer; and each fuzz target
# for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

echo "== tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLEXARO_TESTS=ON
cmake --build build -j2
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2

echo "== core tests under sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLEXARO_SANITIZE=ON -DLEXARO_GUI=OFF -DLEXARO_BENCHMARKS=OFF
cmake --build build-sanitize -j2
ctest --test-dir build-sanitize --output-on-failure -j2

echo "== fuzzing"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DLEXARO_FUZZ=ON \
  -DLEXARO_TESTS=OFF -DLEXARO_GUI=OFF -DLEXARO_BENCHMARKS=OFF
cmake --build build-fuzz -j2
ctest --test-dir build-fuzz --output-on-failure -j2
