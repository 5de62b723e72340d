#!/usr/bin/env bash
# Builds the fuzz targets with clang 16 in build-fuzz/, and runs them side by side, each from a copy of its seeds
# for SECONDS (20 by default). A crash, an escaped exception or a sanitizer's report fails it, and leaves the
# input that did it in build-fuzz/findings/. Without clang it does nothing, and exits 77.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
if ! command -v clang++-16 >/dev/null; then
    echo "clang++-16 is missing: no fuzz target is run"
    exit 77
fi
if [ ! -f build-fuzz/build.ninja ]; then CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DQUENBY_FUZZ=ON; fi
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4} cmake --build build-fuzz --target fuzz

# fuzz READER: runs one target from a fresh copy of its seeds, and shows the end of its log when it fails.
fuzz() {
    local corpus status=0
    corpus=$(mktemp -d)
    cp "fuzz/seeds/$1/"* "$corpus"
    build-fuzz/fuzz-"$1" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/findings/"$1"- "$corpus" >build-fuzz/"$1".log 2>&1 || status=$?
    rm -rf "$corpus"
    [ $status -eq 0 ] || { tail -n 40 build-fuzz/"$1".log; echo "Findings in $1"; }
    return $status
}

mkdir -p build-fuzz/findings
echo "Fuzzing each reader for $seconds s"
jobs=()
for seeds in fuzz/seeds/*/; do
    fuzz "$(basename "$seeds")" &
    jobs+=($!)
done
failed=0
for job in "${jobs[@]}"; do wait "$job" || failed=1; done
[ $failed -eq 0 ] && echo "No findings"
exit $failed
