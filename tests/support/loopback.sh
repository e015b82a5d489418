# The pieces of the scripts that run a private server for the tests on a
# loopback port (fbserver.sh, mariadb.sh), sourced by them. They expect
# `log`, `dir` (the server's folder), `server_bin` and, for the watchdog,
# `max_lifetime`.

port_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# A port below the range the kernel hands out as the local ports of outgoing
# connections: a port from that range may meanwhile become a client's (even
# one connecting to this very port), and then the server cannot listen on it.
free_port() {
    local low high first count p
    read -r low high </proc/sys/net/ipv4/ip_local_port_range || { low=32768 high=60999; }
    first=10000 count=$((low - 10000))
    if ((count < 1000)); then first=$((high + 1)) count=$((65536 - first)); fi
    for _ in $(seq 1 50); do
        p=$((first + (RANDOM * 32768 + RANDOM) % count))
        if ! port_answers "$p"; then
            echo "$p"
            return
        fi
    done
    log "no free port found"
    return 1
}

# A password made up for one run of a server: 24 letters and digits.
random_password() {
    local password
    password=$(head -c 32 /dev/urandom | base64 -w0 | tr -d '/+=')
    echo "${password:0:24}"
}

# Whether pid $1 is still running program $2.
runs() { [[ -n $1 && $(readlink "/proc/$1/exe" 2>/dev/null) == "$2" ]]; }

# Whether the process just started as pid $1 is still there. Its program
# cannot tell: until the forked shell has exec'ed it, the pid runs bash.
alive() { [[ -n $1 ]] && kill -0 "$1" 2>/dev/null; }

# Whether the server of the folder (its pid in file $1) runs program
# server_bin and answers on the folder's port.
server_answers() {
    local port
    port=$(cat "$dir/port" 2>/dev/null || true)
    [[ -n $port ]] && runs "$(cat "$1" 2>/dev/null || true)" "$server_bin" && port_answers "$port"
}

# Stops pid $1 when it runs program $2: asked first, killed when it has not
# ended within $3 seconds (default 10).
stop_pid() {
    local pid=$1 exe=$2 seconds=${3:-10}
    runs "$pid" "$exe" || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 $((seconds * 10))); do
        runs "$pid" "$exe" || return 0
        sleep 0.1
    done
    log "process $pid did not stop; killing it"
    kill -KILL "$pid" 2>/dev/null || true
}

# A watchdog that runs "<script> stop <dir>" once the server has run
# max_lifetime seconds (0: none), so that a run which never reaches its stop
# step leaves no server behind.
start_watchdog() {
    ((max_lifetime > 0)) || return 0
    (
        sleep "$max_lifetime" &
        sleeper=$!
        trap 'kill $sleeper 2>/dev/null; exit 0' TERM
        wait $sleeper
        "$BASH" "$0" stop "$dir"
    ) </dev/null >/dev/null 2>&1 &
    echo $! >"$dir/watchdog.pid"
}

# Ends the watchdog, unless this is the watchdog stopping the server.
stop_watchdog() {
    local watchdog
    watchdog=$(cat "$dir/watchdog.pid" 2>/dev/null || true)
    if [[ -n $watchdog && $watchdog != "$$" ]] && runs "$watchdog" "$(readlink /proc/$$/exe)"; then
        kill -TERM "$watchdog" 2>/dev/null || true
    fi
    rm -f "$dir/watchdog.pid"
}
