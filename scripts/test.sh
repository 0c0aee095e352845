#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test; checks
# the package; runs the core's tests again with the address and undefined-behaviour
# sanitizers; fuzzes for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# Line tables are all the debug information a failed test's stack trace needs, and
# they take far less time to compile and link than full debug information.
bash scripts/build.sh build-test -DORVANTA_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"

# The Debian package of that build, checked and installed on a fresh Debian 12.
bash tests/package/run.sh build-test

# The core, the command line and their tests (end-to-end runs included) again, with the
# address and undefined-behaviour sanitizers. The screens stay out of this build: they are
# thin over the core, and building and driving them instrumented would take this run past
# half an hour. Qt and fontconfig keep caches for the life of the process; leaks are not
# what this run looks for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD_TYPE=Debug bash scripts/build.sh build-asan -DORVANTA_SANITIZE=ON -DORVANTA_BUILD_UI=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"

# A minute of fuzzing per target, side by side, on the seed corpus; a crash fails the run.
bash scripts/fuzz.sh 60
