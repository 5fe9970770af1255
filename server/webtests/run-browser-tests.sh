#!/bin/bash
# The teachers' pages in a real browser, and the game logging in with a password set there:
#   run-browser-tests.sh STATSERVER BIN_DIR WORK PLAY_DIR
# Makes a database with the teacher Berit and the pupils Kari and Ola, serves it on a free loopback port
# (answers kept 400 days), runs teacher-pages.test.mjs with Debian's chromium (puppeteer-core from
# this folder's node_modules, installed by scripts/setup.sh), then plays multiuser_reset headless: the
# game refuses Kari's old password and logs her in with the one the teacher typed on the page.
# Screenshots stay in WORK/screens. Without chromium, node or node_modules the test skips (exit 77),
# which fails under CI=true.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
server=$(realpath "$1") bin=$(realpath "$2") work=$(realpath -m "$3") plays=$(realpath "$4")
chromium=${CHROMIUM:-/usr/bin/chromium}

skip() {
    echo "SKIP: $*" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
}
[ -x "$chromium" ] || skip "no $chromium (scripts/setup.sh installs it)"
command -v node >/dev/null || skip "no node (scripts/setup.sh installs it)"
[ -d "$here/node_modules/puppeteer-core" ] || skip "no puppeteer-core in $here/node_modules (scripts/setup.sh installs it)"

rm -rf "$work"
mkdir -p "$work"
db=$work/stats.db
source "$here/../tests/statserver-play.sh"
trap stop_server EXIT

echo teach-2026 | "$server" add-teacher Berit --db "$db" --create >/dev/null
echo sol2024 | "$server" add-pupil Kari --class 5A --db "$db" >/dev/null
echo ola-pw | "$server" add-pupil Ola --class 5A --db "$db" >/dev/null
start_server --keep-days 400

node "$here/teacher-pages.test.mjs" "http://127.0.0.1:$port" "$chromium" "$work" ||
    fail "the browser test failed; the server's log: $work/server.log"

make_folder "$work/game"
play "$work/game" multiuser_reset
if grep -q "nytt2027\|teach-2026" "$work/server.log"; then fail "a password is in the server's log"; fi
echo "browser tests: the teachers' pages, and the game logs in with the password set there"
