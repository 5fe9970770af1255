#!/usr/bin/env bash
# Starts the school's statistics server as the ordinary user running this script (never as root):
# installs what is missing (asking sudo), builds vollo-statserver and serves the SQLite file DB
# (default: stats.db in the current folder) to the classroom on port 47474.
#   scripts/statserver.sh [DB] [ADDRESS:PORT]
# The database is made beforehand by adding the first teacher:
#   build/bin/vollo-statserver add-teacher NAME --db DB --create
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then
  echo "statserver.sh: do not run the server as root; run this script as an ordinary user (it asks" >&2
  echo "sudo only to install packages), or use the systemd service (server/vollo-statserver.service.in)" >&2
  exit 1
fi
db=${1:-stats.db}
if [[ "$db" != postgres* ]]; then db=$(realpath -m "$db"); fi
listen=${2:-0.0.0.0:47474}
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc 2>/dev/null || echo 2)" --target vollo-statserver
if [[ "$db" != postgres* ]] && [ ! -e "$db" ]; then
  echo "statserver.sh: there is no database $db yet; make it by adding the first teacher:" >&2
  echo "  build/bin/vollo-statserver add-teacher NAME --db $db --create" >&2
  exit 1
fi
exec build/bin/vollo-statserver serve --db "$db" --listen "$listen"
