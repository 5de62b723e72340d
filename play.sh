#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source cmake/prepare.sh play
    cmake --build build --target quenby content
)
exec "$root/build/quenby" "$@"
