#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format (the repository's .clang-format) makes
# of it, and names the files. Fix with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
bad=()
for f in "${files[@]}"; do
  if ! clang-format --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then
    bad+=("$f")
  fi
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: not formatted with clang-format: ${bad[*]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
