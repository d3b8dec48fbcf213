#!/usr/bin/env bash
# The layer check on small trees: a clean one passes, and each kind of violation planted in it
# is found and named.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fout=0

# A clean tree: each folder includes its own and lower folders.
maak() {
    rm -rf "$work/src"
    mkdir -p "$work"/src/{state,port,storage,text,variant,property,trade,engine,sim,ui,app}
    printf '#pragma once\n#include <QString>\n' >"$work/src/state/spel.h"
    printf '#include "state/spel.h"\n' >"$work/src/port/scherm.h"
    printf '#include "port/scherm.h"\n#include "property/geldnood.h"\n' >"$work/src/property/geldnood.h"
    printf '#include "property/geldnood.h"\n' >"$work/src/trade/ruilen.h"
    printf '#include "trade/ruilen.h"\nvoid Engine::rood() {\n    Engine::x();\n}\n' \
        >"$work/src/engine/beurt.cpp"
    printf '#include "engine/engine.h"\n#include <QWidget>\n' >"$work/src/ui/venster.cpp"
}

verwacht() {
    local wat=$1 rc=$2 tekst=$3 uit
    uit=$(bash "$check" "$work" 2>&1) && got=0 || got=$?
    if [ "$got" != "$rc" ] || ! grep -qF -- "$tekst" <<<"$uit"; then
        echo "FAIL: $wat: exit $got, expected $rc with \"$tekst\":"
        echo "$uit" | sed 's/^/    /'
        fout=1
    else
        echo "ok: $wat"
    fi
}

maak
verwacht "a clean tree" 0 "every include goes down"

maak
printf '#include "engine/engine.h"\n' >>"$work/src/property/geldnood.h"
verwacht "an include upward" 1 "src/property/geldnood.h:3: property/ may not include engine/engine.h"

maak
printf '#include "ui/venster.h"\n' >"$work/src/sim/stil.cpp"
verwacht "an include sideways" 1 "sim/ may not include ui/venster.h"

maak
printf '#include <QtGui/QColor>\n' >"$work/src/text/kleur.cpp"
verwacht "a GUI module in the core" 1 "the core may not include <QtGui/QColor>"

maak
printf '#include <QPainter>\n' >"$work/src/variant/plaatje.cpp"
verwacht "a GUI class in the core" 1 "the core may not include <QPainter>"

maak
printf 'void Engine::koopknopClick() {}\n' >"$work/src/trade/voorstel.cpp"
verwacht "Engine defined outside engine/" 1 "src/trade/voorstel.cpp:1: a member of Engine"

maak
printf 'Engine::Uitkomst Engine::zoek() {}\n' >"$work/src/property/zoek.cpp"
verwacht "Engine returning its own type outside engine/" 1 "src/property/zoek.cpp:1"

maak
mkdir -p "$work/src/extra"
printf '#include "state/spel.h"\n' >"$work/src/extra/nieuw.h"
verwacht "a folder without a level" 1 "src/extra/ has no place in the layer order"

exit $fout
