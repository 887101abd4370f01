#!/usr/bin/env bash
# Installs the table service emulator for the tests into the user's cache folder, where every checkout finds it.
set -euo pipefail

wanted="$(dirname "$0")/../tests/azurite/package.json"
home="${XDG_CACHE_HOME:-$HOME/.cache}/tollivar/azurite"

if [[ -x $home/node_modules/.bin/azurite-table ]] && cmp -s "$wanted" "$home/package.json"; then
    exit 0
fi

# One line that says what is missing, why, and what to do.
fail() {
    echo "Could not install Azurite, the table service emulator that the tests of the shared table run against: $1" >&2
    exit 1
}

command -v npm >/dev/null || fail "there is no npm. Install Node.js with npm (on Debian: apt-get install nodejs npm), then run ./test.sh again."
echo "Installing Azurite, the table service emulator for the tests, into $home; this is done once"
rm -rf "$home/node_modules"
mkdir -p "$home"
cp "$wanted" "$home/package.json"
log="$home/npm.log"
if ! npm install --prefix "$home" --no-package-lock --no-audit --no-fund --ignore-scripts --loglevel=error >"$log" 2>&1; then
    rm -rf "$home/node_modules" "$home/package.json"
    fail "npm could not fetch it (its words are in $log). Connect to the network, or point npm at a registry you can reach with 'npm config set registry URL', then run ./test.sh again."
fi
rm -f "$log"
