#!/usr/bin/env bash
# Draws every scene and popup that the journeys pass, at 540x960 and at 432x1008 with a cut-out, into build/gallery.
# An argument picks journeys by a regular expression: scripts/gallery.sh StartUp
set -euo pipefail
cd "$(dirname "$0")/.."

export TOLLIVAR_GALLERY=$PWD/build/gallery
cmake --build --preset dev --target test-journeys
mkdir -p "$TOLLIVAR_GALLERY"
journeys=(ctest --preset dev -j "$(nproc)" -L journeys -R "${1:-.}")
status=0
"${journeys[@]}" || status=$?
TOLLIVAR_TALL=1 "${journeys[@]}" || status=$?
echo "The pictures are in $TOLLIVAR_GALLERY"
exit $status
