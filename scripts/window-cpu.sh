#!/usr/bin/env bash
# Real-window CPU cost of the game: starts the game in a window on a virtual X display, brings it to the
# main menu (menu) or into level 1, walking right and left (walk), and prints the CPU time the game
# process and the X server took over SECONDS as a share of one core.
#   scripts/window-cpu.sh [menu|walk] [SECONDS] [BIN_DIR]      (default: menu 60 build/bin)
# Needs xvfb-run, xwininfo (x11-utils), python3 and libXtst (keys and clicks go through XTEST).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-menu} secs=${2:-60} bin=$(realpath "${3:-build/bin}")
if [ -z "${VOLLO_WINDOW_CPU_INNER:-}" ]; then
    exec env VOLLO_WINDOW_CPU_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$mode" "$secs" "$bin"
fi
input="python3 scripts/xtest-input.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VOLLO_REGISTRY_DIR=$work/registry VOLLO_NONINTERACTIVE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$bin/vollo" >"$work/out.txt" 2>&1 &
game=$!
xserver=$(pgrep -f "Xvfb ${DISPLAY} " | head -1)
sleep 4
# The launcher's Play button has the focus; the title; the demo pupil logs in.
$input key:Return sleep:3 key:Return sleep:1 type:Demouser key:Return sleep:3
if [ "$mode" = walk ]; then
    # The game panel fills the window: play positions are window positions.
    read -r wx wy < <(xwininfo -root -tree | grep '"Vollo - v' |
        sed -E 's/.*[0-9]+x[0-9]+\+[-0-9]+\+[-0-9]+ +\+([-0-9]+)\+([-0-9]+).*/\1 \2/')
    # The adventure: the intro, Vollo chosen, the map's level 1.
    $input key:Return sleep:10 click:$((wx + 225)),$((wy + 265)) sleep:5 click:$((wx + 420)),$((wy + 200)) sleep:3
fi
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
g0=$(ticks "$game") x0=$(ticks "$xserver") t0=$(date +%s.%N)
if [ "$mode" = walk ]; then
    end=$(($(date +%s) + secs))
    while [ "$(date +%s)" -lt "$end" ]; do
        $input down:Right sleep:2.5 up:Right down:Left sleep:2.5 up:Left
    done
else
    sleep "$secs"
fi
g1=$(ticks "$game") x1=$(ticks "$xserver") t1=$(date +%s.%N)
kill "$game"
wait "$game" 2>/dev/null || true
awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v t0="$t0" -v t1="$t1" -v hz="$(getconf CLK_TCK)" -v mode="$mode" 'BEGIN {
    s = t1 - t0
    printf "%s, %.1f s: game %.2f %%, X server %.2f %%, together %.2f %% of a core\n",
           mode, s, 100 * g / hz / s, 100 * x / hz / s, 100 * (g + x) / hz / s }'
