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
  "-DCMAKE_MODULE_LINKER_FLAGS=-Wl,-z,relro -Wl,-z,now" \
  -DKAVELRIJ_TESTS=OFF -DKAVELRIJ_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-deb -j"$jobs" --target kavelrij kavelrij-sim kavelrij-server kavelrij-audio kavelrij-net kavelrij_docs
rm -f build-deb/kavelrij_*.deb build-deb/kavelrij-dbgsym_*.ddeb
(cd build-deb && cpack -G DEB >/dev/null)

# CPack's symbols package lists its files by absolute paths and has no copyright or changelog;
# build it again from the same files the way Debian's own dbgsym packages are made: relative
# md5sums and the documentation folder a link to the game's.
dbg_bron=$(ls -d build-deb/_CPack_Packages/Linux/DEB/kavelrij-*-dbgsym 2>/dev/null || true)
if [ -n "$dbg_bron" ]; then
  dbg=build-deb/dbgsym
  rm -rf "$dbg"
  mkdir -p "$dbg/DEBIAN" "$dbg/usr/share/doc"
  cp -a "$dbg_bron/usr/lib" "$dbg/usr/"
  cp "$dbg_bron/control" "$dbg/DEBIAN/control"
  ln -s kavelrij "$dbg/usr/share/doc/kavelrij-dbgsym"
  (cd "$dbg" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums)
  ddeb=$(ls build-deb/kavelrij-dbgsym_*.ddeb)
  rm -f "$ddeb"
  dpkg-deb --root-owner-group -Zxz --build "$dbg" "$ddeb" >/dev/null
  rm -rf "$dbg"
fi
ls build-deb/kavelrij_*.deb
