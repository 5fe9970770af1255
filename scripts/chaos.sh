#!/usr/bin/env bash
# The random player (README, "Random play"): plays the game of the sanitizer build (build-asan/, built
# here as scripts/test-sanitizers.sh configures it when it is missing) headless with `vollo --chaos`:
# first the shipped data in both languages, then copies of it whose screen targets vollo-chaos-data
# rewrote at random, steered toward the pairs of screen types not seen yet. Fails, naming the seed and
# printing the last inputs as a play script, on a sanitizer report, a crash, a hang (no new frame for 10 s
# of game time) or the "Error" screen reached through the shipped data; and when the runs together
# reached fewer than CHAOS_MIN_PERCENT (90) of the pairs the data can express.
#   CHAOS_SECONDS  time for the runs on shuffled copies (180); under the floor they go on up to twice that
#   CHAOS_INPUTS   inputs a run on a shuffled copy (100); CHAOS_SHIPPED_INPUTS  on the shipped data (300)
#   CHAOS_SHIPPED_RUNS  runs a language on the shipped data at least (2); CHAOS_SHIPPED_SECONDS  more
#                  runs on it go on until this time is up (60)
#   CHAOS_SEED     the first seed (default: from the clock); every run prints its own
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${CHAOS_SECONDS:-180}
inputs=${CHAOS_INPUTS:-100}
shipped_inputs=${CHAOS_SHIPPED_INPUTS:-300}
min_percent=${CHAOS_MIN_PERCENT:-90}
seed=${CHAOS_SEED:-$(($(date +%s) % 1000000 * 1000))}
languages=(Norwegian English)
shipped_runs=${CHAOS_SHIPPED_RUNS:-2} # a language, at least
shipped_seconds=${CHAOS_SHIPPED_SECONDS:-60}
replay_lines=50

scripts/setup.sh
source scripts/sanitizer-build.sh
export SDL_AUDIODRIVER=dummy
if [ ! -f build-asan/CMakeCache.txt ]; then
  configure_sanitizer_build
fi
cmake --build build-asan -j"$(nproc 2>/dev/null || echo 2)" --target vollo_game vollo-chaos-data >/dev/null
bin=$root/build-asan/bin
work=$root/build-asan/chaos
rm -rf "$work"
mkdir -p "$work/findings"
seen=$work/seen.txt
: >"$seen"

# A program folder of its own: the program, links to the plug-ins and fonts, the language in vollo.ini,
# and the game data: the build's, or (with a screens file) a copy of it with that screens file. (The game
# follows no link out of its data folder, so the copy is a real one, made once a folder.)
program_folder() {
  local folder=$1 language=$2 screens=${3:-}
  rm -rf "$folder/Plugins" "$folder/vollo" "$folder/vollo.ini" "$folder/fonts.conf" "$folder/GameData.dta" \
    "$folder/registry" "$folder/play.txt"
  mkdir -p "$folder/Plugins"
  cp "$bin/vollo" "$folder/"
  ln -s "$bin"/Plugins/*.so "$folder/Plugins/"
  ln -s "$bin/fonts.conf" "$folder/fonts.conf"
  sed "s/^Language=.*/Language=$language/" "$bin/vollo.ini" >"$folder/vollo.ini"
  if [ -z "$screens" ]; then
    ln -sfn "$bin/GameData" "$folder/GameData"
    ln -s "$bin/GameData.dta" "$folder/GameData.dta"
    return
  fi
  if [ ! -d "$folder/GameData" ]; then
    cp -r "$bin/GameData" "$folder/GameData"
  fi
  cp "$screens" "$folder/GameData/Vollo_${language}_Demo.txt"
}

# Plays one seed in a folder, in the background: out.txt, err.txt, status and play.txt land there.
start_run() {
  local folder=$1 run_seed=$2 count=$3
  shift 3
  (
    status=0
    cd "$folder" && VOLLO_REGISTRY_DIR="$folder/registry" ./vollo --chaos "$run_seed" --inputs "$count" \
      --script "$folder/play.txt" "$@" >"$folder/out.txt" 2>"$folder/err.txt" || status=$?
    echo "$status" >"$folder/status"
  ) &
}

# After a run: what it saw joins seen.txt; a finding is printed with the last inputs and fails the stage.
total_inputs=0
check_run() {
  local folder=$1 run_seed=$2 what=$3
  local status made
  status=$(cat "$folder/status")
  grep -a '^seen ' "$folder/out.txt" | sed 's/^seen //' >>"$seen" || true
  made=$(grep -ac -v '^#' "$folder/play.txt" 2>/dev/null || true)
  made=${made:-0}
  total_inputs=$((total_inputs + made))
  echo "chaos: seed $run_seed, $what: $(grep -a '^chaos: [0-9]' "$folder/out.txt" | sed 's/^chaos: //' ||
    echo "$made inputs, stopped")"
  if [ "$status" -eq 0 ] && ! grep -aqE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$folder/err.txt"; then
    return
  fi
  local finding=$work/findings/seed-$run_seed
  cp -rL "$folder" "$finding"
  {
    echo "chaos: FOUND with seed $run_seed ($what), status $status; standard error:"
    grep -aE '^chaos:|ERROR|SUMMARY|runtime error|#[0-9]+ ' "$folder/err.txt" | head -n 60
    echo "chaos: the last $replay_lines inputs as a play script (the whole run: $finding/play.txt, its"
    echo "chaos: program folder $finding; replay: cd $finding && ./vollo --play play.txt --headless):"
    grep -av '^#' "$folder/play.txt" | tail -n "$replay_lines"
  } >&2
  exit 1
}

parallel=$(nproc 2>/dev/null || echo 2)
echo "chaos: first seed $seed; $shipped_inputs inputs a run on the shipped data, $inputs on a shuffled" \
  "copy; $parallel runs at a time"
"$bin/vollo-chaos-data" pairs "$bin"/GameData/Vollo_*_Demo.txt >"$work/expressible.txt"
reached_pairs() {
  grep -a '^switch ' "$seen" | cut -d' ' -f2- | sort -u >"$work/reached.txt" || true
  comm -12 <(sort "$work/expressible.txt") "$work/reached.txt" | wc -l
}

# The shipped data: a run often ends early ("Quit" is on the main menu), so fresh seeds go on until the
# time is up.
run=0
shipped_start=$SECONDS
for ((i = 0; i < shipped_runs || SECONDS - shipped_start < shipped_seconds; i++)); do
  seeds=()
  for language in "${languages[@]}"; do
    program_folder "$work/shipped-$language" "$language"
    start_run "$work/shipped-$language" $((seed + run)) "$shipped_inputs" --fail-on-error-screen
    seeds+=($((seed + run)))
    run=$((run + 1))
  done
  wait
  for ((l = 0; l < ${#languages[@]}; l++)); do
    check_run "$work/shipped-${languages[$l]}" "${seeds[$l]}" "shipped data, ${languages[$l]}"
  done
done

shipped_screens=$(grep -a '^screen ' "$seen" | sort -u | wc -l)
echo "chaos: shipped data: $run runs, $shipped_screens screens in $((SECONDS - shipped_start)) s"

# Shuffled copies, a batch of them at a time, each batch steered by what the ones before it saw, until
# the time is up or every pair is reached; a slow machine that is still under the floor gets up to
# twice the time.
more_copies() {
  local elapsed=$((SECONDS - start)) reached all
  reached=$(reached_pairs)
  all=$(wc -l <"$work/expressible.txt")
  [ "$reached" -lt "$all" ] || return 1
  [ "$elapsed" -lt "$seconds" ] && return 0
  [ "$elapsed" -lt $((2 * seconds)) ] && [ $((reached * 100)) -lt $((min_percent * all)) ]
}
start=$SECONDS
copy=0
while more_copies; do
  seeds=()
  whats=()
  for ((slot = 0; slot < parallel; slot++)); do
    language=${languages[$((copy % ${#languages[@]}))]}
    shuffled=$work/shuffled-$copy.txt
    "$bin/vollo-chaos-data" shuffle "$bin/GameData/Vollo_${language}_Demo.txt" $((seed + run)) "$seen" \
      "$shuffled" >/dev/null
    program_folder "$work/copy-$slot" "$language" "$shuffled"
    start_run "$work/copy-$slot" $((seed + run)) "$inputs"
    seeds+=($((seed + run)))
    whats+=("shuffled copy $copy, $language")
    run=$((run + 1))
    copy=$((copy + 1))
  done
  wait
  for ((slot = 0; slot < parallel; slot++)); do
    check_run "$work/copy-$slot" "${seeds[$slot]}" "${whats[$slot]}"
  done
done

expressible=$(wc -l <"$work/expressible.txt")
reached=$(reached_pairs)
screens=$(grep -a '^screen ' "$seen" | sort -u | wc -l)
states=$(grep -a '^state ' "$seen" | sort -u | wc -l)
percent=$((reached * 100 / expressible))
echo "chaos: $((SECONDS - start)) s on shuffled copies"
echo "chaos: $run runs, $total_inputs inputs, $screens screens, $states states inside screens"
echo "chaos: screen-type pairs reached: $reached of $expressible ($percent%)"
if [ $((reached * 100)) -lt $((min_percent * expressible)) ]; then
  echo "chaos: pairs not reached:" >&2
  comm -23 <(sort "$work/expressible.txt") "$work/reached.txt" | sed 's/^/chaos:   /' >&2
  echo "chaos: fewer than $min_percent% of the pairs reached (first seed $seed)" >&2
  exit 1
fi
