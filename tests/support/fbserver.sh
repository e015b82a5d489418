#!/bin/bash
# A private Firebird server for the tests of one build tree:
#   fbserver.sh start <folder>     starts it on a free loopback port
#   fbserver.sh stop <folder>      stops it and everything start left running
#   fbserver.sh halt <folder>      stops the server only (a server going away
#                                  under its clients), keeping port and password
#   fbserver.sh resume <folder>    starts a halted server again on its port
#   fbserver.sh status <folder>    succeeds when the server runs and answers
# The folder gets its own configuration, lock files and security database
# with a SYSDBA password made up at start, so the server never meets a
# system one. Tests read <folder>/port and <folder>/password (mode 0600).
# A server still running FB_MAX_LIFETIME seconds after its start (default
# 3600; 0: no limit) is stopped.
set -euo pipefail

action=${1:?usage: fbserver.sh start|stop|halt|resume|status <folder>}
dir=${2:?usage: fbserver.sh start|stop|halt|resume|status <folder>}

guard_bin=${FB_GUARD:-/usr/sbin/fbguard}
server_bin=${FB_SERVER:-/usr/sbin/firebird}
isql_bin=${FB_ISQL:-isql-fb}
start_timeout=30
# A run that never reaches the stop step must not leave a server behind.
max_lifetime=${FB_MAX_LIFETIME:-3600}

log() { echo "fbserver: $*" >&2; }
source "$(dirname "${BASH_SOURCE[0]}")/loopback.sh"

firebird_root() {
    local d
    for d in /usr/lib/*/firebird/3.0 /usr/lib/firebird/3.0 /opt/firebird; do
        if [[ -d $d/intl && -f $d/firebird.msg ]]; then
            echo "$d"
            return
        fi
    done
    log "no Firebird 3 installation found"
    return 1
}

halt() {
    local server guard
    server=$(cat "$dir/firebird.pid" 2>/dev/null || true)
    guard=$(cat "$dir/fbguard.pid" 2>/dev/null || true)
    # The guardian first: it takes its server down with it.
    stop_pid "$guard" "$guard_bin"
    stop_pid "$server" "$server_bin"
    rm -f "$dir/firebird.pid" "$dir/fbguard.pid"
}

stop() {
    halt
    stop_watchdog
    rm -f "$dir/port" "$dir/password"
}

start() {
    stop
    local root port password
    root=$(firebird_root)
    mkdir -p "$dir"
    chmod 700 "$dir"
    rm -rf "$dir/lock" "$dir/tmp" "$dir/intl" "$dir/security3.fdb" "$dir"/*.conf "$dir"/*.log
    mkdir "$dir/lock" "$dir/tmp"
    umask 077

    port=$(free_port)
    cat >"$dir/firebird.conf" <<EOF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/security3.fdb
EOF
    cp "$root/plugins.conf" "$dir/plugins.conf"
    : >"$dir/databases.conf"
    # A copy, not a link: the engine finds its character sets only when the
    # module's real path lies under the root it was configured with.
    mkdir "$dir/intl"
    cp "$root/intl/libfbintl.so" "$root/intl/fbintl.conf" "$dir/intl/"

    use_folder
    password=$(random_password)
    # Given on standard input, the password never shows in a process list.
    "$isql_bin" -b -q >"$dir/isql.log" 2>&1 <<EOF
create database '${dir//\'/\'\'}/security3.fdb';
create user SYSDBA password '$password';
commit;
EOF
    printf '%s\n' "$password" >"$dir/password"

    if launch "$port"; then
        echo "$port" >"$dir/port"
        start_watchdog
        return 0
    fi
    stop
    return 1
}

resume() {
    local port
    port=$(cat "$dir/port")
    use_folder
    launch "$port" || { halt; return 1; }
}

# The server and isql take their configuration from the folder.
use_folder() {
    local root
    root=$(firebird_root)
    export FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock FIREBIRD_TMP=$dir/tmp FIREBIRD_MSG=$root
}

# Starts the server configured in the folder and waits until it answers on
# port $1.
launch() {
    local port=$1 server
    start_server
    server=$(cat "$dir/firebird.pid" 2>/dev/null || true)
    for _ in $(seq 1 $((start_timeout * 10))); do
        if port_answers "$port"; then
            log "listening on 127.0.0.1:$port"
            return 0
        fi
        if ! alive "$server"; then
            log "the server stopped before it answered"
            break
        fi
        sleep 0.1
    done
    log "the server did not answer on 127.0.0.1:$port"
    cat "$dir"/*.log >&2 || true
    return 1
}

# Runs the server under the guardian, or alone where the guardian cannot
# run (it wants a lock file in a system folder that only the firebird user
# and root may write). Leaves the server's pid in firebird.pid.
start_server() {
    # The guardian signals its parent when it has started the server.
    trap ':' USR1
    setsid "$guard_bin" -onetime -pidfile "$dir/firebird.pid" </dev/null >>"$dir/fbguard.log" 2>&1 &
    local guard=$!
    echo "$guard" >"$dir/fbguard.pid"
    for _ in $(seq 1 100); do
        [[ -s $dir/firebird.pid ]] && return
        alive "$guard" || break
        sleep 0.1
    done
    log "no guardian ($(cat "$dir/fbguard.log")); starting the server alone"
    stop_pid "$guard" "$guard_bin"
    rm -f "$dir/fbguard.pid"
    setsid "$server_bin" </dev/null >>"$dir/firebird.log" 2>&1 &
    echo $! >"$dir/firebird.pid"
}

case $action in
start) start ;;
stop) stop ;;
halt) halt ;;
resume) resume ;;
status) server_answers "$dir/firebird.pid" ;;
*)
    log "unknown action $action"
    exit 2
    ;;
esac
