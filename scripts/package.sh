#!/usr/bin/env bash
# Builds the Debian package of the game into build-deb/ (kavelrij_<version>_<arch>.deb).
# Install it with: sudo apt install ./build-deb/kavelrij_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKAVELRIJ_TESTS=OFF -DKAVELRIJ_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-deb -j"$jobs" --target kavelrij kavelrij-sim
rm -f build-deb/kavelrij_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
ls build-deb/kavelrij_*.deb
