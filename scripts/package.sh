#!/usr/bin/env bash
# Makes the Debian package of the game (build/package/vollo_<version>_<arch>.deb) with CPack. Install it
# with: sudo apt-get install ./build/package/vollo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
(cd build && cpack -G DEB -B package >/dev/null)
ls build/package/*.deb
