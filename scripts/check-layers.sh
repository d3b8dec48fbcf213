#!/usr/bin/env bash
# Checks the layering of src/ (see docs/architecture.md):
#  - an #include "folder/..." goes to the same folder or to a lower one in the order below;
#  - no core folder (everything but ui/ and app/) includes a QtGui, QtWidgets or QtMultimedia
#    header;
#  - no member function of Engine, the main window's event layer, is defined outside
#    src/engine/.
# Usage: check-layers.sh [ROOT]   (ROOT holds src/; default: this repository)
# Prints every violation and exits 1 when there is one.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Lowest first; folders on one line share a level and may not include each other.
levels="state | port | storage | text | variant | property | trade | seats | engine | sim | net ui | app"

mapfile -d '' bestanden < <(find src -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    sort -z)
awk -v levels="$levels" '
BEGIN {
    n = split(levels, stap, /\|/)
    for (i = 1; i <= n; ++i) {
        m = split(stap[i], mappen, " ")
        for (j = 1; j <= m; ++j) niveau[mappen[j]] = i
    }
    gui = "^Qt(Gui|Widgets|Multimedia)/|^Q(Widget|Painter|Pixmap|Image|Icon|Color|Font|FontMetrics|" \
          "Brush|Pen|Palette|Cursor|KeyEvent|MouseEvent|PaintEvent|Application|GuiApplication|" \
          "Dialog|MainWindow|MessageBox|PushButton|Label|LineEdit|Layout|VBoxLayout|HBoxLayout|" \
          "GridLayout|MediaPlayer|AudioOutput|SoundEffect|Screen|Window)$"
    fouten = 0
}
FNR == 1 {
    split(FILENAME, deel, "/")
    van = deel[2]
    kern = van != "ui" && van != "app"
    if (!(van in niveau)) {
        print FILENAME ": folder src/" van "/ has no place in the layer order"
        ++fouten
    }
}
/^[ \t]*#[ \t]*include[ \t]*"[^"]*\// {
    doel = $0
    sub(/^[^"]*"/, "", doel)
    sub(/".*/, "", doel)
    naar = doel
    sub(/\/.*/, "", naar)
    if ((naar in niveau) && (van in niveau) && naar != van && niveau[naar] >= niveau[van]) {
        print FILENAME ":" FNR ": " van "/ may not include " doel " (" naar "/ is not below " van "/)"
        ++fouten
    }
}
kern && /^[ \t]*#[ \t]*include[ \t]*</ {
    doel = $0
    sub(/^[^<]*</, "", doel)
    sub(/>.*/, "", doel)
    if (doel ~ gui) {
        print FILENAME ":" FNR ": the core may not include <" doel ">"
        ++fouten
    }
}
# A definition of a member starts at the beginning of a line; a call is indented.
van != "engine" && FILENAME ~ /\.cpp$/ && /^[A-Za-z_].*[^A-Za-z0-9_]?Engine::~?[A-Za-z_][A-Za-z0-9_]*[ \t]*\(/ {
    if ($0 ~ /(^|[^A-Za-z0-9_])Engine::/) {
        print FILENAME ":" FNR ": a member of Engine is defined outside src/engine/"
        ++fouten
    }
}
END {
    if (fouten > 0) {
        print fouten " layering violation(s)"
        exit 1
    }
}' "${bestanden[@]}"
echo "layers: every include goes down, the core has no widgets, Engine lives in src/engine/"
