#!/bin/sh
# Runs one play test (see VolloPlayTest.cmake):
#   run-play-test.sh BIN_DIR FAKE_DIR WORK SCRIPT TRACE|"" [STAND_IN ...]
# Makes WORK a program folder of its own (a copy of the program, links to the build's plug-ins, game data
# and settings, stand-ins for the named modules the build lacks), plays SCRIPT headless with the event
# trace on, and compares the trace lines with TRACE (its lines other than blank ones and # remarks).
set -eu
bin=$1 fakes=$2 work=$3 script=$4 trace=$5
shift 5

rm -rf "$work"
mkdir -p "$work/Plugins"
cp "$bin/vollo" "$work/"
for item in GameData GameData.dta vollo.ini fonts.conf; do
    if [ -e "$bin/$item" ]; then ln -s "$bin/$item" "$work/$item"; fi
done
for plugin in "$bin"/Plugins/*.so; do
    if [ -e "$plugin" ]; then ln -s "$plugin" "$work/Plugins/"; fi
done
for module in "$@"; do
    if [ ! -e "$work/Plugins/$module.so" ]; then
        if [ ! -e "$fakes/$module.so" ]; then echo "no stand-in for $module in $fakes" >&2; exit 1; fi
        ln -s "$fakes/$module.so" "$work/Plugins/$module.so"
    fi
done

status=0
(cd "$work" && VOLLO_TRACE=1 VOLLO_REGISTRY_DIR="$work/registry" ./vollo --play "$script" --headless \
    >"$work/stdout.txt" 2>"$work/stderr.txt") || status=$?
if [ "$status" -ne 0 ]; then
    echo "vollo --play ended with status $status; its standard error:" >&2
    cat "$work/stderr.txt" >&2
    exit 1
fi
if [ -n "$trace" ]; then
    grep -aE '^(screen|level|answer|quick|play) ' "$work/stderr.txt" >"$work/trace.txt" || true
    grep -avE '^[[:space:]]*(#|$)' "$trace" >"$work/expected.txt" || true
    if ! diff -u "$work/expected.txt" "$work/trace.txt" >&2; then
        echo "the trace differs from $trace (- expected, + seen); standard error in $work/stderr.txt" >&2
        exit 1
    fi
fi
