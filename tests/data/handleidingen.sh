#!/usr/bin/env bash
# The manual pages keep up with the programs: every option that `--help` of kavelrij,
# kavelrij-sim and kavelrij-server names is described in the program's page, and each page
# renders without a warning from groff.
# Usage: handleidingen.sh PROGRAM...
set -euo pipefail
bron="$(cd "$(dirname "$0")/../.." && pwd)/packaging/man"
fout=0
for programma in "$@"; do
    naam=$(basename "$programma")
    pagina="$bron/$naam.6"
    [ -f "$pagina" ] || { echo "no manual page $pagina"; fout=1; continue; }
    # kavelrij needs a display for anything but --help, which it prints on standard error.
    hulp=$("$programma" --help 2>&1 || true)
    opties=$(grep -oE -- '--[a-z][a-z-]*' <<<"$hulp" | sort -u)
    [ -n "$opties" ] || { echo "$naam --help names no option"; fout=1; }
    for optie in $opties; do
        # In roff a minus is written \-; the name must end there (--log is not --logx).
        patroon="$(sed 's/-/\\\\-/g' <<<"$optie")([^a-z\\]|$)"
        if ! grep -qE -- "$patroon" "$pagina"; then
            echo "$naam(6) does not describe $optie"
            fout=1
        fi
    done
    if command -v groff >/dev/null; then
        waarschuwingen=$(groff -man -Tutf8 -ww -z "$pagina" 2>&1 || true)
        [ -z "$waarschuwingen" ] || { echo "$naam(6): $waarschuwingen"; fout=1; }
    fi
done
exit $fout
