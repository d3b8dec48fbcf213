#!/usr/bin/env bash
# Builds the Debian package of the game into build-deb/ (kavelrij_<version>_<arch>.deb, and the
# symbols in kavelrij-dbgsym_<version>_<arch>.ddeb).
# Install it with: sudo apt install ./build-deb/kavelrij_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Debian's layout: the programs in /usr/games, built with Debian's hardening flags, stripped,
# and their symbols (-g) in a separate kavelrij-dbgsym package.
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKAVELRIJ_INSTALL_BINDIR=games -DKAVELRIJ_DEBUGINFO=ON \
  "-DCMAKE_CXX_FLAGS=-g -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security" \
  "-DCMAKE_EXE_LINKER_FLAGS=-Wl,-z,relro -Wl,-z,now" \
  -DKAVELRIJ_TESTS=OFF -DKAVELRIJ_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-deb -j"$jobs" --target kavelrij kavelrij-sim kavelrij_docs
rm -f build-deb/kavelrij_*.deb build-deb/kavelrij-dbgsym_*.ddeb
(cd build-deb && cpack -G DEB >/dev/null)
ls build-deb/kavelrij_*.deb
