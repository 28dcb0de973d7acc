#!/usr/bin/env bash
# Installs missing packages, builds the game and starts it. Options go to the game; --build-only stops after building.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/setup.sh
    install_packages
    build release gravelhorn
)

for option in "$@"; do
    [ "$option" != --build-only ] || exit 0
done
exec "$root/build/release/gravelhorn" "$@"
