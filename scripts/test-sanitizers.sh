#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer (Debug, build-asan/) and
# runs every test there with LeakSanitizer. The game data generator runs under the sanitizers too.
# scripts/lsan.supp names the only leaks let through: ones inside system libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup.sh
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVOLLO_BUILD_TESTS=ON -DVOLLO_BUILD_BENCHMARKS=OFF \
  -DVOLLO_BUILD_FUZZERS=OFF -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" >/dev/null
cmake --build build-asan -j"$(nproc 2>/dev/null || echo 2)"
cd build-asan
export VOLLO_NONINTERACTIVE=1 SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --no-tests=error \
  -j"$(nproc 2>/dev/null || echo 2)" --timeout 900
