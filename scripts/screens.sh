#!/usr/bin/env bash
# Makes the pictures of docs/screens/: builds what is missing (scripts/build.sh; scripts/setup.sh
# installs what the build needs), plays the whole game in Norwegian as its play test does
# (host/tests/play/game/, `ctest -R play.game_norwegian`), and copies twelve of the walk's shots into
# docs/screens/ under the names docs/screens/README.md describes. Fails, copying nothing, when the
# walk does not go as its test expects.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DVOLLO_BUILD_TESTS=ON
SDL_AUDIODRIVER=dummy ctest --test-dir build -R '^play\.game_norwegian$' --output-on-failure --no-tests=error

shots=build/tests/play/game_norwegian
# picture in docs/screens  <-  shot of the walk
pictures=(
    01-title.png:no_01_title.png
    02-login.png:no_02_login.png
    03-main-menu.png:no_03_menu.png
    04-character.png:no_04_choose.png
    05-map.png:no_06_map1.png
    06-level.png:no_07_level.png
    07-quick-problem.png:no_08_quick.png
    08-book-page.png:no_09_book.png
    09-problem-calculator.png:no_11_calculator.png
    10-scoreboard.png:no_14_scoreboard.png
    11-test-result.png:no_16b_test_result.png
    12-test-scoreboard.png:no_17_test_scoreboard.png
)
for pair in "${pictures[@]}"; do
    if [ ! -s "$shots/${pair#*:}" ]; then
        echo "screens: the walk wrote no $shots/${pair#*:}" >&2
        exit 1
    fi
done
mkdir -p docs/screens
for pair in "${pictures[@]}"; do
    cp "$shots/${pair#*:}" "docs/screens/${pair%%:*}"
done
echo "screens: ${#pictures[@]} pictures in docs/screens/"
