#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app. Without a display the app runs
# on Qt's offscreen platform and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
exec ./build/src/app/orvanta "$@"
