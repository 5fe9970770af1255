#!/bin/sh
# Runs one play test (see VolloPlayTest.cmake):
#   run-play-test.sh [--trace TRACE] [--kind KIND ...] [--language LANGUAGE] [--stand-in MODULE ...]
#                    [--arg WORD ...] BIN_DIR FAKE_DIR WORK SCRIPT [SCRIPT ...]
# Makes WORK a program folder of its own (a copy of the program, links to the build's plug-ins, game data
# and settings, stand-ins for the named modules the build lacks; with LANGUAGE a vollo.ini of its own
# that names it), plays each SCRIPT headless with the event trace on, one run after the other in that
# folder (same settings store, so the pupils' saved progress carries over), and compares the trace
# lines of all the runs with TRACE (its lines other than blank ones and # remarks): the kinds screen,
# level, answer, quick, play, scoreboard and game, and each KIND named. Each --arg WORD goes on the
# program's command line after the script (e.g. --level NAME --at X).
set -eu
trace="" language="" stand_ins="" args="" kinds="screen|level|answer|quick|play|scoreboard|game"
while [ $# -gt 0 ]; do
    case $1 in
    --trace) trace=$2 ;;
    --language) language=$2 ;;
    --kind) kinds="$kinds|$2" ;;
    --stand-in) stand_ins="$stand_ins $2" ;;
    --arg) args="$args $2" ;;
    *) break ;;
    esac
    shift 2
done
bin=$1 fakes=$2 work=$3
shift 3

rm -rf "$work"
mkdir -p "$work/Plugins"
cp "$bin/vollo" "$work/"
for item in GameData GameData.dta vollo.ini fonts.conf; do
    if [ -e "$bin/$item" ]; then ln -s "$bin/$item" "$work/$item"; fi
done
if [ -n "$language" ]; then
    rm -f "$work/vollo.ini"
    sed "s/^Language=.*/Language=$language/" "$bin/vollo.ini" >"$work/vollo.ini"
    if ! grep -q "^Language=$language\$" "$work/vollo.ini"; then
        echo "no Language line in $bin/vollo.ini" >&2
        exit 1
    fi
fi
for plugin in "$bin"/Plugins/*.so; do
    if [ -e "$plugin" ]; then ln -s "$plugin" "$work/Plugins/"; fi
done
for module in $stand_ins; do
    if [ ! -e "$work/Plugins/$module.so" ]; then
        if [ ! -e "$fakes/$module.so" ]; then echo "no stand-in for $module in $fakes" >&2; exit 1; fi
        ln -s "$fakes/$module.so" "$work/Plugins/$module.so"
    fi
done

# The runs' standard error follows one another in stderr.txt, so the trace lines are in run order.
: >"$work/stderr.txt"
for script in "$@"; do
    status=0
    (cd "$work" && VOLLO_TRACE=1 VOLLO_REGISTRY_DIR="$work/registry" ./vollo --play "$script" --headless $args \
        >>"$work/stdout.txt" 2>>"$work/stderr.txt") || status=$?
    if [ "$status" -ne 0 ]; then
        echo "vollo --play $script ended with status $status; standard error of the runs:" >&2
        cat "$work/stderr.txt" >&2
        exit 1
    fi
done
if [ -n "$trace" ]; then
    grep -aE "^($kinds) " "$work/stderr.txt" >"$work/trace.txt" || true
    grep -avE '^[[:space:]]*(#|$)' "$trace" >"$work/expected.txt" || true
    if ! diff -u "$work/expected.txt" "$work/trace.txt" >&2; then
        echo "the trace differs from $trace (- expected, + seen); standard error in $work/stderr.txt" >&2
        exit 1
    fi
fi
