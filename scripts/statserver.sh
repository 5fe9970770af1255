#!/usr/bin/env bash
# Starts the school's statistics server: installs what is missing, builds vollo-statserver and serves
# the SQLite file DB (default: stats.db in the current folder) to the classroom on port 47474.
#   scripts/statserver.sh [DB] [ADDRESS:PORT]
set -euo pipefail
db=$(realpath -m "${1:-stats.db}")
listen=${2:-0.0.0.0:47474}
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc 2>/dev/null || echo 2)" --target vollo-statserver
exec build/bin/vollo-statserver serve --db "$db" --listen "$listen"
