#!/usr/bin/env bash
# Checks that every C++ file of the repository follows .clang-format; prints the files that differ
# and exits 1 when there is one. With --fix it formats them in place instead.
# Usage: check-format.sh [--fix] [ROOT]
set -euo pipefail
fix=0
if [ "${1:-}" = "--fix" ]; then
    fix=1
    shift
fi
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# The committed files are formatted with Debian 12's clang-format (14); another major version can
# disagree on details, so take that one when it is there.
tool=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$tool" ]; then
    echo "clang-format is not installed (scripts/setup.sh installs it)" >&2
    exit 1
fi

mapfile -d '' bestanden < <(git ls-files -z -- '*.cpp' '*.h' 2>/dev/null ||
    find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null)
if [ "$fix" -eq 1 ]; then
    "$tool" -i "${bestanden[@]}"
    exit 0
fi
afwijkend=()
for f in "${bestanden[@]}"; do
    [ -f "$f" ] || continue
    if ! "$tool" --dry-run --Werror "$f" >/dev/null 2>&1; then
        afwijkend+=("$f")
    fi
done
if [ ${#afwijkend[@]} -gt 0 ]; then
    printf 'Not formatted (run scripts/check-format.sh --fix): %s\n' "${afwijkend[@]}"
    exit 1
fi
echo "All ${#bestanden[@]} C++ files are formatted."
