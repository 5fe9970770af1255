#!/bin/bash
# The game in multi-user mode against the real statistics server, end to end:
#   multiuser-play-test.sh STATSERVER BIN_DIR WORK PLAY_DIR
# Makes a new SQLite file in WORK with the pupil Kari, starts `vollo-statserver serve` on a free loopback
# port, and plays PLAY_DIR/multiuser_first.txt headless from a program folder of its own (MultiUser=1,
# the server in its own settings store): a wrong password, the log-in, the first map, one answer right
# and one wrong, the map again. Then the server must hold both answers and her points and map number;
# a second run on a fresh folder logs in again and gets them back. Everything started here is stopped
# on the way out, also on failure.
set -euo pipefail
server=$(realpath "$1") bin=$(realpath "$2") work=$(realpath -m "$3") plays=$(realpath "$4")
pupil=Kari password=sol2024

rm -rf "$work"
mkdir -p "$work"
db=$work/stats.db
server_pid=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

stop_server() {
    if [ -n "$server_pid" ]; then
        kill -TERM "$server_pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$server_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
        server_pid=
    fi
}
trap stop_server EXIT

# The database is made by adding the first pupil; serve refuses a database that does not exist.
echo "$password" | "$server" add-pupil "$pupil" --db "$db" --create >/dev/null

# A free loopback port: the server says "serving on" once it listens, or ends when the port is taken.
port=
for _ in $(seq 20); do
    try=$((20000 + RANDOM % 40000))
    "$server" serve --db "$db" --listen "127.0.0.1:$try" 2>"$work/server.log" &
    server_pid=$!
    for _ in $(seq 100); do
        if grep -q 'serving on' "$work/server.log"; then
            port=$try
            break
        fi
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$port" ] && break
    stop_server
done
[ -n "$port" ] || fail "the statistics server did not start; its log: $(cat "$work/server.log")"

# A program folder of its own: the build's program, plug-ins and game data, an INI in multi-user mode,
# and the server's address in the folder's settings store.
make_folder() {
    local folder=$1
    mkdir -p "$folder/Plugins"
    cp "$bin/vollo" "$folder/"
    for item in GameData GameData.dta fonts.conf; do
        if [ -e "$bin/$item" ]; then ln -s "$bin/$item" "$folder/$item"; fi
    done
    for plugin in "$bin"/Plugins/*.so; do
        ln -s "$plugin" "$folder/Plugins/"
    done
    sed 's/^MultiUser=.*/MultiUser=1/' "$bin/vollo.ini" >"$folder/vollo.ini"
    grep -q '^MultiUser=1' "$folder/vollo.ini" || fail "no MultiUser line in $bin/vollo.ini"
    local key
    key=$(sed -n 's/^Registry=//p' "$bin/vollo.ini" | tr -d '\r' | tr '\\' '/')
    mkdir -p "$folder/registry/$key"
    printf 'Server=str:127.0.0.1:%s\n' "$port" >"$folder/registry/$key/values"
}

# Plays SCRIPT in FOLDER (bounded in time) and compares its trace with SCRIPT's .trace file.
play() {
    local folder=$1 script=$2
    local status=0
    (cd "$folder" && VOLLO_TRACE=1 VOLLO_REGISTRY_DIR="$folder/registry" timeout -k 5 120 ./vollo \
        --play "$plays/$script.txt" --headless >"$folder/stdout.txt" 2>"$folder/stderr.txt") || status=$?
    [ "$status" -eq 0 ] || fail "vollo --play $script ended with status $status: $(cat "$folder/stderr.txt")"
    grep -aE '^(screen|level|answer|quick|play|scoreboard) ' "$folder/stderr.txt" >"$folder/trace.txt" || true
    grep -avE '^[[:space:]]*(#|$)' "$plays/$script.trace" >"$folder/expected.txt" || true
    diff -u "$folder/expected.txt" "$folder/trace.txt" >&2 ||
        fail "the trace of $script differs (- expected, + seen); standard error in $folder/stderr.txt"
}

# The pupil's row of `list`: pupil, points, map, answers, right.
pupil_row() {
    "$server" list --db "$db" | awk -F '\t' -v name="$pupil" '$1 == name { print $2 " " $3 " " $4 " " $5 }'
}

make_folder "$work/first"
play "$work/first" multiuser_first

# Both answers are stored for the pupil, as the export shows them: one "Yes", one "No".
"$server" export "$work/answers.csv" --db "$db" >/dev/null
rows=$(grep -c "^$pupil," "$work/answers.csv" || true)
[ "$rows" -eq 2 ] || fail "expected 2 answers of $pupil in the export, found $rows: $(cat "$work/answers.csv")"
# (Kari is the only pupil; a question's lines stay inside one quoted field, the verdict ends the row.)
[ "$(grep -c ',|15\.9|4|69,Yes'$'\r''\?$' "$work/answers.csv")" -eq 1 ] ||
    fail "no right answer (15.9, 4, 69) stored: $(cat "$work/answers.csv")"
[ "$(grep -c ',|3|4|7|1,No'$'\r''\?$' "$work/answers.csv")" -eq 1 ] ||
    fail "no wrong answer (3, 4, 7, 1) stored: $(cat "$work/answers.csv")"

# Her progress agrees with the scoreboard: its total (the right answer's 500; no level was played, so
# no energy) is her points on the server, on map 1, with two answers, one right.
board=$(sed -n 's/^scoreboard \([0-9-]*\) .*/\1/p' "$work/first/trace.txt")
[ "$board" = 500 ] || fail "expected the scoreboard to count 500, it counted '$board'"
row=$(pupil_row)
[ "$row" = "$board 1 2 1" ] || fail "expected '$board 1 2 1' (points map answers right) for $pupil, got '$row'"

# A second run on a fresh folder: the log-in fetches the progress back (the trace shows "Start
# eventyret" going straight to map 1), and closing the game saves it again unchanged.
make_folder "$work/again"
play "$work/again" multiuser_again
row=$(pupil_row)
[ "$row" = "$board 1 2 1" ] || fail "after the second run expected '$board 1 2 1' for $pupil, got '$row'"

# No password text in the server's log.
if grep -q "$password" "$work/server.log"; then fail "the password is in the server's log"; fi
echo "multi-user play: answers and progress of $pupil on the server (port $port)"
