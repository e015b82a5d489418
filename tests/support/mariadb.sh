#!/bin/bash
# A private MariaDB server for the tests (and benchmarks) of one build tree:
#   mariadb.sh start <folder>     starts it on a free loopback port
#   mariadb.sh stop <folder>      stops it and removes its data
#   mariadb.sh status <folder>    succeeds when the server runs and answers
# The folder gets its own data directory (mariadb-install-db), socket and
# an administrator 'golm_admin'@'127.0.0.1' whose password is made up at
# start, so the server never meets a system one. Tests read <folder>/port and
# <folder>/password (mode 0600) and make their own databases and users.
# A server still running MARIADB_MAX_LIFETIME seconds after its start
# (default 3600; 0: no limit) is stopped. When the folder holds
# ssl-cert.pem and ssl-key.pem the server offers TLS with them, without
# requiring it (FLUSH SSL reads them again).
set -euo pipefail

action=${1:?usage: mariadb.sh start|stop|status <folder>}
dir=${2:?usage: mariadb.sh start|stop|status <folder>}

server_bin=${MARIADB_SERVER:-/usr/sbin/mariadbd}
install_bin=${MARIADB_INSTALL_DB:-mariadb-install-db}
client_bin=${MARIADB_CLIENT:-mariadb}
admin_bin=${MARIADB_ADMIN:-mariadb-admin}
start_timeout=60
max_lifetime=${MARIADB_MAX_LIFETIME:-3600}
# The account the install makes for the user who runs it, reached through
# the socket without a password.
os_user=$(id -un)

log() { echo "mariadb: $*" >&2; }
source "$(dirname "${BASH_SOURCE[0]}")/loopback.sh"

# A socket's path may not be longer than the system allows (108 bytes):
# a deep build folder gets its socket in a short folder of /tmp instead.
socket_path() {
    local sock=$dir/mariadbd.sock
    if ((${#sock} > 100)); then
        local short
        short=$(mktemp -d /tmp/golm-mariadb.XXXXXX)
        echo "$short" >"$dir/sockdir"
        sock=$short/mariadbd.sock
    fi
    echo "$sock"
}

client() { "$client_bin" --no-defaults --socket="$(cat "$dir/socket")" --user="$os_user" "$@"; }

stop() {
    # InnoDB may take a while to write its buffers out.
    stop_pid "$(cat "$dir/mariadbd.pid" 2>/dev/null || true)" "$server_bin" 30
    stop_watchdog
    if [[ -f $dir/sockdir ]]; then rm -rf "$(cat "$dir/sockdir")"; fi
    rm -rf "$dir/data" "$dir/tmp"
    rm -f "$dir/mariadbd.pid" "$dir/port" "$dir/password" "$dir/socket" "$dir/sockdir"
}

start() {
    stop
    local port password sock
    mkdir -p "$dir"
    chmod 700 "$dir"
    umask 077
    mkdir "$dir/tmp"
    port=$(free_port)
    sock=$(socket_path)
    echo "$sock" >"$dir/socket"

    if ! "$install_bin" --no-defaults --datadir="$dir/data" --user="$os_user" --skip-test-db \
        --auth-root-authentication-method=socket >"$dir/install.log" 2>&1; then
        log "mariadb-install-db failed"
        cat "$dir/install.log" >&2
        return 1
    fi

    local args=(--no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" --socket="$sock" --port="$port"
        --bind-address=127.0.0.1 --skip-name-resolve --pid-file="$dir/mariadbd.pid"
        --log-error="$dir/mariadbd.log" --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci
        --innodb-buffer-pool-size=64M --innodb-log-file-size=16M --skip-log-bin)
    if [[ -f $dir/ssl-cert.pem ]]; then args+=(--ssl-cert="$dir/ssl-cert.pem" --ssl-key="$dir/ssl-key.pem"); fi
    # The server refuses to run as root unless told to.
    if [[ $(id -u) == 0 ]]; then args+=(--user=root); fi
    setsid "$server_bin" "${args[@]}" </dev/null >>"$dir/mariadbd.out" 2>&1 &

    local answered=""
    for _ in $(seq 1 $((start_timeout * 10))); do
        if "$admin_bin" --no-defaults --socket="$sock" --user="$os_user" ping >/dev/null 2>&1 &&
            port_answers "$port"; then
            answered=1
            break
        fi
        sleep 0.1
    done
    if [[ -z $answered ]]; then
        log "the server did not answer on 127.0.0.1:$port"
        cat "$dir/mariadbd.log" >&2 || true
        stop
        return 1
    fi

    password=$(random_password)
    # Given on standard input, the password never shows in a process list.
    client <<EOF
CREATE USER 'golm_admin'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON *.* TO 'golm_admin'@'127.0.0.1' WITH GRANT OPTION;
EOF
    printf '%s\n' "$password" >"$dir/password"
    echo "$port" >"$dir/port"
    log "listening on 127.0.0.1:$port"
    start_watchdog
}

case $action in
start) start ;;
stop) stop ;;
status) server_answers "$dir/mariadbd.pid" ;;
*)
    log "unknown action $action"
    exit 2
    ;;
esac
