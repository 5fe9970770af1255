#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -x build/bin/vollo ]; then
  exec build/bin/vollo "$@"
fi
echo "play: build/bin/vollo was not built" >&2
exit 1
