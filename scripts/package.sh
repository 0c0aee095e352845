#!/usr/bin/env bash
# Installs what is missing, makes a release build without the tests, and packs it as a
# Debian package in build-package/package/ (or BUILD_DIR/package/ for a folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-package}
bash scripts/install-deps.sh
BUILD_TYPE=Release bash scripts/build.sh "$build_dir" -DBUILD_TESTING=OFF
rm -rf "$build_dir/package"
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir/package" >/dev/null
ls "$build_dir"/package/orvanta_*.deb
