#!/usr/bin/env bash
# Fails when a C++ file is not as clang-format would leave it.
set -euo pipefail
cd "$(dirname "$0")/.."
find src bake tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs -P 4 -n 50 clang-format --dry-run --Werror
