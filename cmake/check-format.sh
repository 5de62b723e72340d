#!/usr/bin/env bash
# Fails when a C++ file is not as clang-format would leave it. It only looks, and only at C++: clang-format takes
# any other file for C++ too, and would wreck markdown's headings and tables (docs/ has a .clang-format that keeps
# it from touching anything there).
set -euo pipefail
cd "$(dirname "$0")/.."
find src bake tests bench fuzz -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P 4 -n 50 clang-format --dry-run --Werror
