#!/usr/bin/env bash
# The game starts without the libraries of sound and network play: Qt Multimedia, Qt Network
# and Qt WebSockets come with the modules it loads at the first sound and the first use of
# network play. Also checks that each module needs the library it exists for, so the check
# cannot pass on a tool that lists nothing.
#   opstartbibliotheken.sh <game> <audio module> <network module>
set -euo pipefail
nodig() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
fout=0
spel=$(nodig "$1")
if printf '%s\n' "$spel" | grep -E '^libQt6(Multimedia|Network|WebSockets)\.'; then
  echo "$1 loads the libraries above at start-up"
  fout=1
fi
for paar in "$2:libQt6Multimedia" "$3:libQt6WebSockets"; do
  module=${paar%%:*}
  if ! nodig "$module" | grep -q "^${paar##*:}\."; then
    echo "$module does not need ${paar##*:}"
    fout=1
  fi
done
exit $fout
