#!/usr/bin/env bash
# Makes docs/screens/levels/levels.png: one row per platform level (the beach, the village, the
# forest, the river, the mountains, the caves), each with three shots of its play test
# (host/tests/play/levelN.txt): the start by the signpost, a point in the middle and the end gate.
# Builds what is missing, plays the six level tests and fails, writing nothing, when one of them does
# not go as its trace expects. Needs GraphicsMagick's `gm` (scripts/setup.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DVOLLO_BUILD_TESTS=ON
SDL_AUDIODRIVER=dummy ctest --test-dir build -R '^play\.level[1-6]$' --output-on-failure --no-tests=error

play=build/tests/play
# the shot in the middle of each level (on the mountains and in the caves: riding the elevator)
middles=(level1_wall level2_wall2 level3_walls level4_middle level5_lift level6_lift)
shots=()
for n in 1 2 3 4 5 6; do
    shots+=("$play/level$n/level${n}_start.png" "$play/level$n/${middles[n - 1]}.png"
        "$play/level$n/level${n}_gate.png")
done
mkdir -p docs/screens/levels
gm montage -geometry 320x240+4+4 -tile 3x6 -background '#203050' -colors 256 "${shots[@]}" docs/screens/levels/levels.png
echo "docs/screens/levels/levels.png"
