#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer (Debug, build-asan/) and
# runs every test there with LeakSanitizer. The game data generator runs under the sanitizers too.
# scripts/lsan.supp names the only leaks let through: ones inside system libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup.sh
source scripts/sanitizer-build.sh
configure_sanitizer_build
cmake --build build-asan -j"$(nproc 2>/dev/null || echo 2)"
cd build-asan
export VOLLO_NONINTERACTIVE=1 SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --no-tests=error \
  -j"$(nproc 2>/dev/null || echo 2)" --timeout 900
