#!/usr/bin/env bash
# Builds Lexaro with its benchmarks (preset "test": build/, shared with scripts/test.sh) and
# writes docs/performance.md from what they print.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
cmake --preset test
cmake --build --preset test --target lexaro lexaro-cli SwordTexts lexaro_bench lexaro_window_bench lexaro_sword_bench
python3 tools/performance_report.py build docs/performance.md
