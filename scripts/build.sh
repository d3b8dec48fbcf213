#!/usr/bin/env bash
# Configures and builds Kavelrij in Release into build/. Extra arguments go to CMake; set
# KAVELRIJ_TARGETS to build only some targets (the start script builds just the programs).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
# A compiler cache, when there is one, makes rebuilds in several clones of the repository cheap.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build "${launcher[@]}" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
if [ -n "${KAVELRIJ_TARGETS:-}" ]; then
  # shellcheck disable=SC2086
  cmake --build build -j"$jobs" --target $KAVELRIJ_TARGETS
else
  cmake --build build -j"$jobs"
fi
