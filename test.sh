#!/usr/bin/env bash
# Sets up, checks the formatting, builds with warnings as errors and runs every test. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh --tests
scripts/install-azurite.sh
scripts/format.sh --check
cmake --preset dev
cmake --build --preset dev
ctest --preset dev -j "$(nproc)"
