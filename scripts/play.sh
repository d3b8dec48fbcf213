#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
KAVELRIJ_TARGETS="kavelrij kavelrij-sim" bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kavelrij is built (build/kavelrij), but there is no display to show it on."
  echo "Start it from a desktop session, or without a screen under a virtual one:"
  echo "    (mkdir -p run && cd run && xvfb-run -a ../build/kavelrij)"
  exit 1
fi
mkdir -p run
cd run
exec ../build/kavelrij "$@"
