#!/usr/bin/env bash
# Configures build-clang/: the whole tree with clang, with the tests, benchmarks and fuzz targets.
# scripts/fuzz.sh builds it; scripts/clang-tidy.sh reads the fuzz targets' compile commands from it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DVOLLO_BUILD_TESTS=ON -DVOLLO_BUILD_BENCHMARKS=ON -DVOLLO_BUILD_FUZZERS=ON >/dev/null
