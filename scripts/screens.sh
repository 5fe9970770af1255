#!/usr/bin/env bash
# Makes the pictures of docs/screens/: builds what is missing (scripts/build.sh; scripts/setup.sh
# installs what the build needs), plays the whole game in Norwegian as its play test does
# (host/tests/play/game/, `ctest -R play.game_norwegian`) with the answer feedback's and the quick
# problem's walks (modules/quizwork/play/), the screens' walk in both languages
# (datatools/gamedata/play/screens.txt) and the adventure's end in both languages
# (host/tests/play/ending.txt), and copies their shots into docs/screens/ under the names
# docs/screens/README.md describes. Fails, copying nothing, when a walk does not go as its test expects.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DVOLLO_BUILD_TESTS=ON
SDL_AUDIODRIVER=dummy ctest --test-dir build -R '^play\.(game_norwegian|quizwork_feedback_norwegian|quizwork_quick|quizwork_login_names_norwegian|quizwork_drawing_norwegian|gamedata_screens|gamedata_screens_english|ending_norwegian|ending_english)$' \
    --output-on-failure --no-tests=error

walk=build/tests/play/game_norwegian
feedback=build/tests/play/quizwork_feedback_norwegian
quick=build/tests/play/quizwork_quick
names=build/tests/play/quizwork_login_names_norwegian
drawing=build/tests/play/quizwork_drawing_norwegian
screens=build/tests/play/gamedata_screens
english=build/tests/play/gamedata_screens_english
ending=build/tests/play/ending_norwegian
ending_en=build/tests/play/ending_english
# picture in docs/screens  <-  shot of a walk
pictures=(
    01-title.png:$walk/no_01_title.png
    02-login.png:$walk/no_02_login.png
    03-main-menu.png:$walk/no_03_menu.png
    04-character.png:$walk/no_04_choose.png
    05-map.png:$walk/no_06_map1.png
    06-level.png:$walk/no_07_level.png
    07-quick-problem.png:$walk/no_08_quick.png
    08-book-page.png:$walk/no_09_book.png
    09-problem-calculator.png:$walk/no_11_problem1.png
    10-scoreboard.png:$walk/no_14_scoreboard.png
    11-test-result.png:$walk/no_16b_test_result.png
    12-test-scoreboard.png:$walk/no_17_test_scoreboard.png
    13-login-refused.png:$feedback/feedback_01_login_refused.png
    14-try-again.png:$feedback/feedback_02_try_again.png
    15-answer-shown.png:$feedback/feedback_03_revealed.png
    16-one-box-wrong.png:$feedback/feedback_04_one_box_wrong.png
    17-test-item-wrong.png:$feedback/feedback_06_test_item_wrong.png
    18-quick-wrong.png:$feedback/feedback_08_quick_wrong.png
    19-quick-right.png:$quick/quick_02_right.png
    20-compass-radius.png:$drawing/drawing_02_compass_opened.png
    21-drawing-right.png:$drawing/drawing_04_drawing_right_box_wrong.png
    22-drawing-wrong.png:$drawing/drawing_06_nothing_drawn.png
    23-drawing-wrong-shown.png:$drawing/drawing_08_wrong_circle_revealed.png
    24-login-names.png:$names/login_names_01_list.png
    25-book-contents.png:$screens/screens_04_book_contents.png
    26-book-buttons.png:$screens/screens_06_book_1_2.png
    27-problem-beside-calculator.png:$screens/screens_11_problem_calculator.png
    28-help-cost.png:$screens/screens_12_help.png
    29-book-contents-english.png:$english/screens_04_book_contents.png
    30-book-buttons-english.png:$english/screens_06_book_1_2.png
    31-problem-beside-calculator-english.png:$english/screens_11_problem_calculator.png
    32-help-cost-english.png:$english/screens_12_help.png
    33-treasure.png:$ending/ending_treasure.png
    34-celebration.png:$ending/ending_celebration.png
    35-play-again.png:$ending/ending_main_menu.png
    36-treasure-english.png:$ending_en/ending_treasure.png
    37-celebration-english.png:$ending_en/ending_celebration.png
)
for pair in "${pictures[@]}"; do
    if [ ! -s "${pair#*:}" ]; then
        echo "screens: the walks wrote no ${pair#*:}" >&2
        exit 1
    fi
done
mkdir -p docs/screens
for pair in "${pictures[@]}"; do
    cp "${pair#*:}" "docs/screens/${pair%%:*}"
done
echo "screens: ${#pictures[@]} pictures in docs/screens/"
