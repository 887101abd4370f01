#!/usr/bin/env bash
# Sets up, builds and starts the game. Options go to the game: ./run.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh"
(
    cd "$root"
    # Compiled as ./test.sh compiles, so that it builds on this and adds only the tests.
    [[ -f build/build.ninja ]] || cmake --preset dev -DTOLLIVAR_TESTS=OFF
    cmake --build --preset dev --target tollivar tollivar-drive
)
exec "$root/build/bin/tollivar" "$@"
