#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/, and runs each from a copy of its seeds for SECONDS (20 by
# default). A crash, an escaped exception or a sanitizer's report fails it, and leaves the input that did it
# in build-fuzz/findings/. Without clang it does nothing, and exits 77.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
if ! command -v clang++ >/dev/null; then
    echo "clang++ is missing: no fuzz target is run"
    exit 77
fi
if [ ! -f build-fuzz/build.ninja ]; then CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUENBY_FUZZ=ON; fi
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4} cmake --build build-fuzz --target fuzz

mkdir -p build-fuzz/findings
failed=()
for seeds in fuzz/seeds/*/; do
    reader=$(basename "$seeds")
    corpus=$(mktemp -d)
    cp "$seeds"* "$corpus"
    echo "Fuzzing $reader for $seconds s"
    if ! build-fuzz/fuzz-"$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/findings/"$reader"- "$corpus" >build-fuzz/"$reader".log 2>&1; then
        tail -n 40 build-fuzz/"$reader".log
        failed+=("$reader")
    fi
    rm -rf "$corpus"
done
[ ${#failed[@]} -eq 0 ] || { echo "Findings in: ${failed[*]}"; exit 1; }
echo "No findings"
