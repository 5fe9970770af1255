#!/usr/bin/env bash
# Installs a configured and built tree (argument: its build folder) into a temporary prefix and runs
# the installed program from another folder: every module of the build's plug-in folder must be
# accepted from the installed one, and the menu entry, icon, AppStream file and the statistics
# server's systemd unit must be in place.
set -euo pipefail
build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd /
listing=$("$prefix/bin/vollo" --list-modules)
echo "$listing"
expected=$(find "$build/bin/Plugins" -maxdepth 1 -name '*.so' | wc -l)
echo "$listing" | grep -q "^Plug-in folder: $prefix/lib/vollo/Plugins/\$"
echo "$listing" | grep -q "^$expected module(s) accepted\$"
for file in share/applications/no.vollo.game.desktop share/icons/hicolor/scalable/apps/no.vollo.game.svg \
            share/metainfo/no.vollo.game.metainfo.xml lib/vollo/GameData.dta lib/vollo/vollo.ini; do
  test -s "$prefix/$file" || { echo "missing: $file" >&2; exit 1; }
done
# The statistics server's unit names the installed program and its own unprivileged user.
unit=$prefix/lib/systemd/system/vollo-statserver.service
grep -q "^ExecStart=$prefix/bin/vollo-statserver serve " "$unit" || { echo "unit: wrong ExecStart" >&2; exit 1; }
grep -q '^User=vollo$' "$unit" || { echo "unit: not its own user" >&2; exit 1; }
test -x "$prefix/bin/vollo-statserver" || { echo "missing: bin/vollo-statserver" >&2; exit 1; }
# No run path may point into the build folder.
if readelf -d "$prefix/lib/vollo/vollo" "$prefix"/lib/vollo/Plugins/*.so | grep -i "path" | grep -q "$build"; then
  echo "run path into the build folder" >&2
  exit 1
fi
echo "check-install: installed program ok"
