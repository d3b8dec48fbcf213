#!/usr/bin/env bash
# The language and variant texts are byte-exact CR LF / Windows-1252 data: git must never
# convert their line ends, whatever the checkout's settings are.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "not a git checkout; nothing to check"
  exit 0
fi
fout=0
for f in src/text/data/*.mpt src/variant/data/*.mpv; do
  attr=$(git check-attr text -- "$f" | sed 's/.*: text: //')
  if [ "$attr" != "unset" ]; then
    echo "$f: git may convert its line ends (text: $attr)"
    fout=1
  fi
done
exit $fout
