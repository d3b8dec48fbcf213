#!/usr/bin/env bash
# Start-up of the game against a bare Qt window with a menu and a status bar: runs both in turn
# (offscreen, each quitting after 30 ms of events) and prints the medians of wall time, cpu time
# and peak memory, and the game's ratio to the bare window. Build first with -DKAVELRIJ_BENCH=ON.
#   scripts/opstart-vergelijk.sh [rounds] [build folder]
# The game is taken from the build folder, or from KAVELRIJ_SPEL when that names a program.
set -euo pipefail
cd "$(dirname "$0")/.."
rondes="${1:-10}"
bouw="$(cd "${2:-build}" && pwd)"
spel="${KAVELRIJ_SPEL:-$bouw/kavelrij}"
for p in "$spel" "$bouw/kaal_venster"; do
    [ -x "$p" ] || { echo "no $p: build with -DKAVELRIJ_BENCH=ON" >&2; exit 1; }
done

map="$(mktemp -d)"
trap 'rm -rf "$map"' EXIT
# Settings as a player who has started before leaves them, so no first-start question waits.
{
    printf 'Kavelrij 4.2\r\n 1 \r\n\r\n 1 \r\n\r\n'
    for v in 1 1 1 1 200 500 1 1; do printf ' %s \r\n' "$v"; done
    printf 'f\r\n 100 \r\n 10 \r\n'
    for r in 1 2 3 4 5 6 7 8 9; do
        printf ' 1 \r\n 0 \r\n 1 \r\n 0 \r\nSpeler %s\r\n 16744576 \r\n' "$r"
    done
} >"$map/kavelrij.ini"
# An installed game (or a copy outside its build folder) keeps its settings in the user's data
# folder instead: the same file there, so any build can be compared.
mkdir -p "$map/data/kavelrij"
cp "$map/kavelrij.ini" "$map/data/kavelrij/"
export XDG_DATA_HOME="$map/data"
# The window's place and size are kept between runs; every run starts as the first did.
export XDG_CONFIG_HOME="$map/config"
# The game keeps its drawn board here: the first run draws it, the others start as a player's
# next start does. Nothing is written in the user's own cache.
export XDG_CACHE_HOME="$map/cache"

export QT_QPA_PLATFORM=offscreen KAVELRIJ_STOP_NA_MS=30
meet() {  # prints "wall-s cpu-s peak-KiB" of one run
    (cd "$map" && python3 -c '
import os, subprocess, sys, time
t = time.perf_counter()
kind = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
# The usage of this one child: the total over all children that getrusage gives was seen to
# count several times the cpu the program itself used.
_, status, ru = os.wait4(kind.pid, 0)
wand = time.perf_counter() - t
if os.waitstatus_to_exitcode(status) != 0:
    sys.exit("%s failed (%d)" % (sys.argv[1], os.waitstatus_to_exitcode(status)))
print("%.4f %.4f %d" % (wand, ru.ru_utime + ru.ru_stime, ru.ru_maxrss))
' "$@")
}
: >"$map/spel"
: >"$map/kaal"
for ((i = 0; i < rondes; i++)); do
    meet "$bouw/kaal_venster" >>"$map/kaal"
    meet "$spel" --no-splash --seed 1 >>"$map/spel"
done
mediaan() {  # column $2 of file $1
    sort -g -k"$2","$2" "$1" | awk -v k="$2" '{ a[NR] = $k } END { print a[int((NR + 1) / 2)] }'
}
printf '%-14s %10s %10s %10s\n' '' 'wall s' 'cpu s' 'peak MiB'
for p in kaal spel; do
    printf '%-14s %10s %10s %10.1f\n' "$p" "$(mediaan "$map/$p" 1)" "$(mediaan "$map/$p" 2)" \
        "$(echo "$(mediaan "$map/$p" 3) / 1024" | bc -l)"
done
verhouding() { echo "scale=2; $(mediaan "$map/spel" "$1") / $(mediaan "$map/kaal" "$1")" | bc -l; }
printf '%-14s %10s %10s %10s\n' 'game / bare' "$(verhouding 1)x" "$(verhouding 2)x" "$(verhouding 3)x"
