#!/usr/bin/env bash
# Sets up, builds (warnings are errors) and runs every test (the window tests run offscreen, no
# display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh -DKAVELRIJ_TESTS=ON -DKAVELRIJ_BENCH=ON -DKAVELRIJ_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300 -j"$(nproc 2>/dev/null || echo 2)"
