#!/usr/bin/env bash
# Installs the table service emulator for the tests into the user's cache folder, where every checkout finds it.
set -euo pipefail

wanted="$(dirname "$0")/../tests/azurite/package.json"
home="${XDG_CACHE_HOME:-$HOME/.cache}/tollivar/azurite"

if [[ -x $home/node_modules/.bin/azurite-table ]] && cmp -s "$wanted" "$home/package.json"; then
    exit 0
fi
echo "Installing Azurite into $home"
rm -rf "$home/node_modules"
mkdir -p "$home"
cp "$wanted" "$home/package.json"
npm install --prefix "$home" --no-package-lock --no-audit --no-fund --ignore-scripts --loglevel=error
