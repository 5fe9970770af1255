#!/usr/bin/env bash
# A throwaway PostgreSQL server for the statistics server's tests, on the loopback address only.
#   throwaway-postgres.sh start DIR   prints the connection URL of a fresh server whose files live in DIR
#   throwaway-postgres.sh restart DIR restarts it on the same port (open connections are cut)
#   throwaway-postgres.sh stop DIR    stops it and removes DIR
# Exit code 3: no PostgreSQL server program is installed.
set -euo pipefail
command=${1:-}
dir=${2:-}
[ -n "$command" ] && [ -n "$dir" ] || { echo "usage: $0 start|restart|stop DIR" >&2; exit 2; }

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/pg_ctl" ]; then
  echo "throwaway-postgres: no PostgreSQL server installed" >&2
  exit 3
fi

# PostgreSQL refuses to run as root: run it as its own system user then.
run() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "$owner" -- "$@"
  else
    "$@"
  fi
}
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  id "$owner" >/dev/null 2>&1 || { echo "throwaway-postgres: no user $owner" >&2; exit 3; }
fi

case "$command" in
start)
  mkdir -p "$dir"
  chown "$owner" "$dir"
  chmod 700 "$dir"
  run "$bin/initdb" -D "$dir/data" -A trust -U vollo --no-sync -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1
  base=$(( 41000 + ($$ % 2000) ))
  for offset in $(seq 0 19); do
    port=$(( base + offset * 7 ))
    if run "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
        -o "-c listen_addresses=127.0.0.1 -p $port -k $dir" start >/dev/null 2>&1; then
      echo "postgresql://vollo@127.0.0.1:$port/postgres"
      exit 0
    fi
  done
  echo "throwaway-postgres: could not start; see $dir/server.log" >&2
  exit 1
  ;;
restart)
  run "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -m fast -w -t 30 restart >/dev/null 2>&1
  ;;
stop)
  if [ -d "$dir/data" ]; then
    run "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  ;;
*)
  echo "usage: $0 start|restart|stop DIR" >&2
  exit 2
  ;;
esac
