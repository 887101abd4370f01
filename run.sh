#!/usr/bin/env bash
# Sets up, builds and starts the game. Options go to the game: ./run.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh"
(
    cd "$root"
    build=(cmake --build --preset dev --target tollivar tollivar-drive)
    # Compiled as ./test.sh compiles, so that it builds on this and adds only the tests.
    [[ -f build/build.ninja ]] || cmake --preset dev -DTOLLIVAR_TESTS=OFF
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if ! "${build[@]}" 2>&1 | tee "$log"; then
        # Another compiler may warn where Debian 12's does not; the game is built all the same.
        grep -qF -- '[-Werror' "$log" || exit 1
        echo "Building again with warnings allowed."
        cmake --preset dev -DTOLLIVAR_TESTS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF
        "${build[@]}"
    fi
)
exec "$root/build/bin/tollivar" "$@"
