#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and UBSan) into build-fuzz/ and
# runs each for a chosen time, one after the other, at low priority.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 60); targets: spelbestand, instellingen, variant, taal, bericht
# (default all).
# Each target starts from its seeds in tests/fuzz/corpus/<target> (the game's own files) and keeps
# what it learns in build-fuzz/corpus/<target>, so a later run goes on from there. A broken
# promise or a sanitizer report stops the run and leaves the input as build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(spelbestand instellingen variant taal bericht)

bash scripts/setup.sh
# libFuzzer comes with clang's runtime libraries.
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKAVELRIJ_FUZZ=ON -DKAVELRIJ_TESTS=OFF "${launcher[@]}" >/dev/null
fuzz_targets=()
for t in "${targets[@]}"; do fuzz_targets+=("fuzz_$t"); done
nice cmake --build build-fuzz -j"$(nproc 2>/dev/null || echo 2)" --target "${fuzz_targets[@]}"

status=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus"
  echo "== fuzz_$t for ${seconds}s"
  log=build-fuzz/fuzz_$t.log
  # Saved games and language files are a few KiB; room to grow beyond the seeds.
  if nice -n 19 build-fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=32768 -timeout=30 \
      -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=build-fuzz/ \
      "$corpus" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "   clean: ${runs:-?} executions, corpus $(ls "$corpus" | wc -l) files"
  else
    status=1
    echo "   FAILED, see $log:"
    grep -E "BROKEN|ERROR|runtime error" -A4 "$log" | head -20
  fi
done
exit $status
