#!/usr/bin/env bash
# Formats every C++ file; with --check, only fails on those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tools tests \( -name '*.cpp' -o -name '*.h' \) -not -path '*/node_modules/*' -print0 |
    xargs -0 -P "$(nproc)" -n 40 clang-format "${mode[@]}"
