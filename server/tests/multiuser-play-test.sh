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
source "$(dirname "$0")/statserver-play.sh"
trap stop_server EXIT

# The database is made by adding the first pupil; serve refuses a database that does not exist.
echo "$password" | "$server" add-pupil "$pupil" --db "$db" --create >/dev/null

start_server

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
[ "$(grep -c ',|615|237,No'$'\r''\?$' "$work/answers.csv")" -eq 1 ] ||
    fail "no wrong answer (615, 237) stored: $(cat "$work/answers.csv")"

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
