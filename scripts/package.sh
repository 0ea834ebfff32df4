#!/usr/bin/env bash
# Installs what is missing, builds Tessaly in Release and makes its Debian package,
# build/release/tessaly_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
bash scripts/build-release.sh
rm -f build/release/tessaly_*.deb
(cd build/release && cpack -G DEB)
ls build/release/tessaly_*.deb
