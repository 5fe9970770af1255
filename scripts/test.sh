#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Window tests run on a virtual display.
# With CI=true a test that would skip (no display, no game data, a repository file missing) fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The statistics server's tests start a throwaway PostgreSQL server of their own on the loopback address
# and make a test certificate; its teachers' pages are tested in chromium.
VOLLO_EXTRA_PACKAGES="postgresql openssl" VOLLO_BROWSER_TESTS=1 scripts/setup.sh
# Tests on whatever an earlier configuration of build/ cached.
scripts/build.sh -DVOLLO_BUILD_TESTS=ON
cd build
export VOLLO_NONINTERACTIVE=1 SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --no-tests=error \
  -j"$(nproc 2>/dev/null || echo 2)" --timeout 600
