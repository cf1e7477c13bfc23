#!/usr/bin/env bash
# Builds Lexaro with its benchmarks and writes docs/performance.md from what they print.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLEXARO_TESTS=ON -DLEXARO_BENCHMARKS=ON
cmake --build build -j2 --target lexaro lexaro-cli lexaro_bench lexaro_window_bench
python3 tools/performance_report.py build docs/performance.md
