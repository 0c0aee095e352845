#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test; then
# runs them again in a build with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# Line tables are all the debug information a failed test's stack trace needs, and
# they take far less time to compile and link than full debug information.
bash scripts/build.sh build-test -DORVANTA_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"

# The Debian package of that build, checked and installed on a fresh Debian 12.
bash tests/package/run.sh build-test

# Qt and fontconfig keep caches for the life of the process; leaks are not what this
# run looks for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD_TYPE=Debug bash scripts/build.sh build-asan -DORVANTA_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1
# The screenshot tests only render what the screen tests drive under the sanitizers as
# well; leaving them out here keeps the whole run well inside half an hour.
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -E '_screenshots$'

# A minute of fuzzing per target on the seed corpus; a crash fails the run.
bash scripts/fuzz.sh 60
