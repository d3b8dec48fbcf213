#!/usr/bin/env bash
# Builds the .deb, checks it with lintian (no error, no warning), installs it on this machine
# with apt, and checks the installed game: the manual pages open, it starts offscreen, keeps its files in the user's data folder (never beside the binary),
# finds its built-in boards, and the installed kavelrij-sim plays a seeded game. The package
# is removed again afterwards unless --keep is given. Needs root (or sudo) for apt.
set -euo pipefail
cd "$(dirname "$0")/.."
keep=0
[ "${1:-}" = "--keep" ] && keep=1

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

deb=$(bash scripts/package.sh | tail -n 1)
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Depends

# Debian's package checker: informational tags may stay, errors and warnings may not.
command -v lintian >/dev/null || "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq lintian >/dev/null
ddeb=$(ls build-deb/kavelrij-dbgsym_*.ddeb 2>/dev/null || true)
lintian_uit=$(lintian --info "$deb" $ddeb 2>&1 | grep -v 'running with root privileges' || true)
[ -n "$lintian_uit" ] && printf '%s\n' "$lintian_uit"
if printf '%s\n' "$lintian_uit" | grep -qE '^[EW]: '; then
  echo "FAILED: lintian reports errors or warnings" >&2
  exit 1
fi
echo "lintian: no errors, no warnings"

"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
cleanup() {
  if [ "$keep" -eq 0 ]; then
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kavelrij >/dev/null || true
  fi
  rm -rf "$scratch"
}
scratch=$(mktemp -d)
trap cleanup EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

# Debian keeps games in /usr/games, which is on every user's PATH (root's PATH lacks it).
export PATH="$PATH:/usr/games"
for f in /usr/games/kavelrij /usr/games/kavelrij-sim /usr/games/kavelrij-server \
         /usr/share/man/man6/kavelrij.6.gz /usr/share/man/man6/kavelrij-sim.6.gz \
         /usr/share/man/man6/kavelrij-server.6.gz \
         /usr/share/doc/kavelrij/copyright /usr/share/doc/kavelrij/changelog.gz \
         /usr/share/kavelrij/screenshots/kavelrij.png \
         /usr/share/applications/nl.kavelrij.Kavelrij.desktop \
         /usr/share/icons/hicolor/scalable/apps/nl.kavelrij.Kavelrij.svg \
         /usr/share/metainfo/nl.kavelrij.Kavelrij.metainfo.xml; do
  [ -e "$f" ] || fail "$f is not installed"
done
# The audio module the game loads at its first sound, with every library it needs.
module=$(dpkg -L kavelrij | grep '/kavelrij/libkavelrij-audio\.so$' || true)
[ -n "$module" ] && [ "${module#/usr/lib/}" != "$module" ] || fail "the audio module is not installed under /usr/lib"
! ldd "$module" | grep -q 'not found' || fail "the audio module misses a library: $(ldd "$module" | grep 'not found')"
echo "audio module: $module"
# The network module, loaded at the first use of network play, in the same folder; the game
# itself needs neither Qt Network nor Qt WebSockets.
netmodule=$(dpkg -L kavelrij | grep '/kavelrij/libkavelrij-net\.so$' || true)
[ "$(dirname "$netmodule")" = "$(dirname "$module")" ] || fail "the network module is not installed beside the audio module"
! ldd "$netmodule" | grep -q 'not found' || fail "the network module misses a library: $(ldd "$netmodule" | grep 'not found')"
! readelf -d /usr/games/kavelrij | grep -qE 'NEEDED.*libQt6(Network|WebSockets|Multimedia)' ||
  fail "the game links a library of network play or sound"
echo "network module: $netmodule"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/nl.kavelrij.Kavelrij.desktop
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net /usr/share/metainfo/nl.kavelrij.Kavelrij.metainfo.xml >/dev/null
fi

# The manual pages are found by name and render without a complaint.
for page in kavelrij kavelrij-sim kavelrij-server; do
  man -w "$page" >/dev/null || fail "man $page finds no page"
  warnings=$(MANWIDTH=80 man --warnings "$page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done
echo "man: kavelrij(6), kavelrij-sim(6) and kavelrij-server(6) are installed"

# The installed kavelrij-sim plays seeded games on every built-in board, the same way twice.
(cd "$scratch" && for v in 1 2 4 6; do kavelrij-sim --games 3 --seed 7 --variant "$v" --quiet 2>/dev/null; done) \
  > "$scratch/sim1.txt"
(cd "$scratch" && for v in 1 2 4 6; do kavelrij-sim --games 3 --seed 7 --variant "$v" --quiet 2>/dev/null; done) \
  > "$scratch/sim2.txt"
cmp -s "$scratch/sim1.txt" "$scratch/sim2.txt" || fail "kavelrij-sim is not repeatable"
echo "kavelrij-sim: $(grep -c . "$scratch/sim1.txt") summary lines on four boards"

# The installed server hosts a game on loopback that two joined clients play as kavelrij-sim
# plays it locally; every wait is bounded.
timeout 60 kavelrij-server --listen 127.0.0.1:0 --players 2 --seed 8 --rules "" \
  --join-timeout 20 >"$scratch/server.log" 2>&1 &
for _ in $(seq 100); do grep -q "listening on" "$scratch/server.log" && break; sleep 0.1; done
poort=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$scratch/server.log")
[ -n "$poort" ] || fail "kavelrij-server did not start: $(cat "$scratch/server.log")"
timeout 60 kavelrij-sim --join "127.0.0.1:$poort" --name Anna >"$scratch/anna.txt" 2>/dev/null &
anna=$!
for _ in $(seq 100); do grep -q "Anna joined" "$scratch/server.log" && break; sleep 0.1; done
timeout 60 kavelrij-sim --join "127.0.0.1:$poort" --name Max >"$scratch/max.txt" 2>/dev/null ||
  fail "kavelrij-sim --join failed"
wait "$anna" || fail "kavelrij-sim --join failed"
lokaal=$(kavelrij-sim --players 2 --seed 8 --rules "" 2>/dev/null | head -1)
[ "$(cat "$scratch/anna.txt")" = "$lokaal" ] && [ "$(cat "$scratch/max.txt")" = "$lokaal" ] ||
  fail "the hosted game differs from the local one: $(cat "$scratch/anna.txt") / $lokaal"
echo "kavelrij-server: a hosted game of two joined clients ends as the local one ($lokaal)"

# The installed game starts offscreen with a fresh home, asks for its language (the first
# start) and keeps running; its folder appears in the user's data home and nothing appears
# beside the binary or in the folder it was started from.
home="$scratch/home"
mkdir -p "$home" "$scratch/cwd"
before=$(ls -A /usr/games | wc -l)
(cd "$scratch/cwd" && HOME="$home" XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=offscreen \
  timeout 5 kavelrij --no-splash --seed 1 > "$scratch/game.log" 2>&1) && rc=0 || rc=$?
[ "$rc" -eq 124 ] || { cat "$scratch/game.log"; fail "the installed game stopped by itself (exit $rc)"; }
[ -d "$home/.local/share/kavelrij" ] || fail "no folder in the user's data home"
[ -z "$(ls -A "$scratch/cwd")" ] || fail "the game wrote into the folder it was started from"
[ "$(ls -A /usr/games | wc -l)" -eq "$before" ] || fail "something was written beside the binary"
echo "kavelrij: started offscreen, keeps its files in \$XDG_DATA_HOME/kavelrij"
echo "Package check passed."
