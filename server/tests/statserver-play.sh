# Shared by the tests that run the game in multi-user mode against the real statistics server (sourced,
# not run). The caller sets server, bin, work, plays and db, and traps stop_server on EXIT.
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

# Starts `vollo-statserver serve` on $db at a free loopback port (sets $port and $server_pid; extra
# arguments go to serve). The server says "serving on" once it listens, or ends when the port is taken.
start_server() {
    port=
    for _ in $(seq 20); do
        try=$((20000 + RANDOM % 40000))
        "$server" serve --db "$db" --listen "127.0.0.1:$try" "$@" 2>"$work/server.log" &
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
}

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

