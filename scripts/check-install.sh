#!/usr/bin/env bash
# Installs the built game into an empty folder and plays its start there, away from the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
"$prefix/bin/tollivar" --version
test -s "$prefix/share/applications/tollivar.desktop"
test -s "$prefix/share/icons/hicolor/scalable/apps/tollivar.svg"
[[ -z $(find "$prefix" -type l) ]]

# The driver finds its data as the game does, so beside the installed game it plays the installed files.
cp "$build/bin/tollivar-drive" "$prefix/bin"
answers=$(printf '%s\n' 'wait 6' 'tap Tile_0' 'wait 1' 'tap Btn_Done' 'wait 4' 'tap Button_Done' 'wait 5' \
    "shot $prefix/game.png" journal | "$prefix/bin/tollivar-drive" --data-dir "$prefix/data")
if grep -E '"ok":false|"kind":"warning"|Missing picture' <<<"$answers" || ! grep -q '"scene":"Game"' <<<"$answers"; then
    echo "The installed game does not play." >&2
    exit 1
fi
if grep -q '^TOLLIVAR_LABS:BOOL=OFF' "$build/CMakeCache.txt"; then
    if [[ -e $prefix/share/tollivar/qml/labs ]] ||
        "$prefix/bin/tollivar-drive" --data-dir "$prefix/data" --scene QuizCheckLabs </dev/null >/dev/null 2>&1; then
        echo "The installed game has the developer scenes." >&2
        exit 1
    fi
fi
echo "install: plays"
