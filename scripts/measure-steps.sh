#!/usr/bin/env bash
# The game's pace in a real window on a busy machine. A play script takes the demo pupil from the title
# to level 1 in the game window; then the game goes on for SECONDS (default 60) on the real clock and
# the window's own timer (`vollo --play ... --live`), with BUSY processes (default 2: one per core of
# this machine) keeping every core busy. The frames trace says what the game did in that time:
#   vollo frames: 1500 steps taken, mean interval 40.00 ms, 99th percentile ... ms, 0 dropped; ...
# (a step every 40 ms is 1500 a minute). With --walk the pupil holds the right arrow key, otherwise
# Vollo stands. Needs a build (scripts/build.sh) and xvfb-run (no display of your own is used).
#   usage: scripts/measure-steps.sh [--walk] [SECONDS] [BUSY]
set -euo pipefail
cd "$(dirname "$0")/.."

walk=0
if [ "${1:-}" = "--walk" ]; then
    walk=1
    shift
fi
seconds=${1:-60}
busy=${2:-2}
bin=build/bin
work=build/measure-steps

if [ ! -x "$bin/vollo" ]; then
    echo "measure-steps: $bin/vollo is not built (run scripts/build.sh)" >&2
    exit 1
fi
command -v xvfb-run >/dev/null || { echo "measure-steps: xvfb-run is missing (scripts/setup.sh)" >&2; exit 1; }

# A program folder of its own, as the play tests have: its pupils and settings stay out of the build's.
rm -rf "$work"
mkdir -p "$work/Plugins"
cp "$bin/vollo" "$work/"
for item in GameData GameData.dta vollo.ini fonts.conf; do
    if [ -e "$bin/$item" ]; then ln -s "$PWD/$bin/$item" "$work/$item"; fi
done
for plugin in "$bin"/Plugins/*.so; do
    ln -s "$PWD/$plugin" "$work/Plugins/"
done

# Title, the demo pupil, the main menu, the adventure's start, Vollo chosen, level 1 from the map.
cat >"$work/to-level1.txt" <<'SCRIPT'
wait 1500
key Return
wait 500
type Demouser
key Return
wait 1000
key Return
wait 9000
click 225 265
wait 4000
click 420 200
wait 1500
SCRIPT
if [ "$walk" = 1 ]; then
    echo "down Right" >>"$work/to-level1.txt"
fi

pids=()
stop_busy() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop_busy EXIT
for _ in $(seq "$busy"); do
    yes >/dev/null &
    pids+=($!)
done

echo "measure-steps: $seconds s in level 1 ($([ "$walk" = 1 ] && echo walking || echo standing)), $busy busy processes" >&2
status=0
(cd "$work" && VOLLO_TRACE=frames,1 VOLLO_REGISTRY_DIR="$PWD/registry" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    xvfb-run -a ./vollo --play to-level1.txt --live "$seconds" 2>"$PWD/stderr.txt") || status=$?
stop_busy
trap - EXIT
if [ "$status" -ne 0 ] || ! grep -a '^vollo frames:' "$work/stderr.txt"; then
    echo "measure-steps: the run ended with status $status; standard error in $work/stderr.txt" >&2
    exit 1
fi
if ! grep -aq '^level ' "$work/stderr.txt" && grep -aq '^screen ' "$work/stderr.txt"; then
    echo "measure-steps: screens seen: $(grep -a '^screen ' "$work/stderr.txt" | tr '\n' ' ')" >&2
fi
