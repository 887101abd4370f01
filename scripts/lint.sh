#!/usr/bin/env bash
# Runs qmllint and clang-tidy over the game and its tools; any finding fails. Needs the development build.
set -euo pipefail
cd "$(dirname "$0")/.."

qmllint=$(command -v /usr/lib/qt6/bin/qmllint qmllint | head -n 1)
# qmllint exits with 0 after some findings, so whatever it prints counts as one.
findings=$(find src tests -name '*.qml' -print0 | xargs -0 -P "$(nproc)" -n 20 "$qmllint" -I src -I build/qml 2>&1) || true
if [[ -n $findings ]]; then
    echo "$findings"
    exit 1
fi
echo "qmllint: clean"

find src tools -name '*.cpp' -print0 |
    xargs -0 -P "$(nproc)" -n 1 clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option \
        2> >(grep -v 'warnings\? generated' >&2)
echo "clang-tidy: clean"
