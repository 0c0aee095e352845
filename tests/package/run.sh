#!/usr/bin/env bash
# The Debian package of a finished build: packs and checks it, then installs it on a
# fresh Debian 12 in a chroot and runs both programs from there.
# Usage: run.sh BUILD_DIR
set -uo pipefail
here=$(dirname "$0")
bash "$here/check_package.sh" "$1" | tee "$1/package-check.out"
[ "${PIPESTATUS[0]}" = 0 ] || exit 1
bash "$here/install_in_chroot.sh" "$(tail -1 "$1/package-check.out")"
status=$?
[ $status = 77 ] && { echo "install test skipped"; exit 0; }
exit $status
