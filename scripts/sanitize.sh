#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan into build-asan/, runs every test there and
# then a few thousand computer-only games of kavelrij-sim over all boards and house rules. Any
# report stops with a non-zero exit.
#
#   bash scripts/sanitize.sh [GAMES]     (GAMES per board and rule set, default 250: 2,000 games)
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-250}

bash scripts/setup.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVELRIJ_SANITIZE=ON \
  -DKAVELRIJ_TESTS=ON -DKAVELRIJ_BENCH=OFF "${launcher[@]}" >/dev/null
nice cmake --build build-asan -j"$(nproc 2>/dev/null || echo 2)"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitize/lsan.supp
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"

total=0
for variant in 1 2 4 6; do
  for rules in "" "--rules dubbelsalaris,stratenverdelen,onbeperktbouwen,faillietbank,wachtenmetbouwen"; do
    # shellcheck disable=SC2086
    build-asan/kavelrij-sim --games "$games" --players 4 --variant "$variant" $rules \
      --seed $((variant * 100000)) --quiet >/dev/null
    total=$((total + games))
  done
done
echo "sanitizers: all tests and $total kavelrij-sim games ran without a report"
