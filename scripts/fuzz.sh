#!/usr/bin/env bash
# Builds the whole tree with clang (warnings are errors) and every fuzz target with it (build-clang/),
# then runs each fuzz binary found in build-clang/fuzz/ for a bounded time (FUZZ_SECONDS, 30 by
# default) on its corpus from the repository. A fuzz target's corpus is the folder
# <folder>/fuzz/corpus/<target>/, or <folder>/fuzz/corpus/ when that fuzz/ folder builds only one
# target (CODESTYLE.md). What the fuzzer finds new goes into a scratch folder, never into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-30}
scripts/setup.sh
scripts/configure-clang.sh
# Only the fuzz targets the tree builds today: binaries of renamed or removed targets must not run.
# (The folder itself stays: CMake makes it when it configures, the linker does not.)
rm -f build-clang/fuzz/*
cmake --build build-clang -j"$(nproc 2>/dev/null || echo 2)"

corpus_of() {
  local target=$1 dir
  dir=$(git ls-files -- "*/fuzz/corpus/$target/*" | head -n1)
  if [ -n "$dir" ]; then
    echo "$root/${dir%/*}"
    return
  fi
  # The fuzz/ folder whose CMakeLists.txt builds the target, if it keeps one corpus.
  while IFS= read -r list; do
    if grep -qw -- "$target" "$list" && [ -d "$(dirname "$list")/corpus" ]; then
      echo "$root/$(dirname "$list")/corpus"
      return
    fi
  done < <(git ls-files -- '*/fuzz/CMakeLists.txt')
}

shopt -s nullglob
found=0
for fuzzer in build-clang/fuzz/*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  target=$(basename "$fuzzer")
  found=$((found + 1))
  scratch=$(mktemp -d)
  corpus=$(corpus_of "$target")
  echo "fuzz: $target for ${seconds}s on ${corpus:-an empty corpus}"
  # Findings (crash-*, leak-*, timeout-*) land in the scratch folder and are named in the output.
  if ! (cd "$scratch" && "$root/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch" ${corpus:+"$corpus"} >"$scratch/log" 2>&1); then
    tail -n 60 "$scratch/log" >&2
    echo "fuzz: $target failed; its findings are in $scratch" >&2
    exit 1
  fi
  # The log holds the inputs' bytes as the fuzzer echoes them: -a reads it as text all the same.
  stats=$(grep -a -E "^stat::(number_of_executed_units|new_units_added):" "$scratch/log" || true)
  if [ "$(grep -c . <<<"$stats")" -ne 2 ]; then
    tail -n 60 "$scratch/log" >&2
    echo "fuzz: $target printed no executions or new units; its log is $scratch/log" >&2
    exit 1
  fi
  sed "s/^/fuzz: $target /" <<<"$stats"
  rm -rf "$scratch"
done
if [ "$found" -eq 0 ]; then
  echo "fuzz: no fuzz targets were built in build-clang/fuzz" >&2
  exit 1
fi
