#!/usr/bin/env bash
# Makes a release build and measures it beside a bare window; see docs/speed.md. Options go to tollivar-bench.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release
cmake --build --preset release --target tollivar-bench
exec build/release/bin/tollivar-bench "$@"
