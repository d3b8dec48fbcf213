#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
KAVELRIJ_TARGETS="kavelrij kavelrij-sim" bash scripts/build.sh -DKAVELRIJ_WERROR=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # No screen: show the game at work in the terminal instead. Two computer players play one
  # seeded game with the game's own engine, every message as it happens.
  echo "Kavelrij is built (build/kavelrij), but there is no display to show it on."
  echo "Meanwhile, two computer players play a game here (kavelrij-sim --log):"
  echo
  build/kavelrij-sim --players 2 --seed 46 --max-rounds 60 --log 2>/dev/null |
    while IFS= read -r line; do
      printf '%s\n' "$line"
      sleep 0.01
    done
  echo
  echo "To play in a window, start it from a desktop session with: bash scripts/play.sh"
  echo "or without a screen under a virtual one:"
  echo "    (mkdir -p run && cd run && xvfb-run -a ../build/kavelrij)"
  exit 0
fi
mkdir -p run
cd run
exec ../build/kavelrij "$@"
