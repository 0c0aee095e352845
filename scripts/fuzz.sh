#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for SECONDS
# (default 60) on a fresh copy of its seed corpus in fuzz/corpus/. Exits non-zero when
# a target finds a crash; the input that caused it is left in build-fuzz/artifacts/.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$PWD
build=$root/build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzz_request fuzz_decoders

# Qt keeps caches for the life of the process; leaks are not what these runs look for.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
# The request target makes its home, store and files under the temporary folder, which
# is one of each target's own.
mkdir -p "$build/artifacts"

# One process per target, side by side: they share nothing but the artifacts folder.
fuzz_one() {
    local target=$1 tmp=$build/tmp/$1
    rm -rf "$build/corpus/$target" "$tmp"
    mkdir -p "$build/corpus/$target" "$tmp"
    cp "$root/fuzz/corpus/$target"/* "$build/corpus/$target/"
    # Paths are absolute: the request target works in a folder of its own.
    TMPDIR=$tmp "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
        -dict="$root/fuzz/$target.dict" -artifact_prefix="$build/artifacts/$target-" \
        -print_final_stats=1 "$build/corpus/$target" 2>"$build/$target.log"
}

targets=(fuzz_request fuzz_decoders)
pids=()
for target in "${targets[@]}"; do
    echo "== $target for ${seconds}s"
    fuzz_one "$target" &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if ! wait "${pids[$i]}"; then
        echo "== $target failed:"
        tail -n 60 "$build/$target.log"
        status=1
    fi
    echo "== $target"
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|^Done' "$build/$target.log" || true
done
rm -rf "$build/tmp"
exit $status
