#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build-test -DORVANTA_WARNINGS_AS_ERRORS=ON
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
