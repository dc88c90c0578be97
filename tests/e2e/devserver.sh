# Sourced by the e2e scripts: starts a fresh loopback dev server for one run.
#   start_devserver DEVSERVER WORK [ARGS...]
# Its standard output goes to WORK/devserver.out, its log to WORK/devserver.err; it is
# stopped when the script exits. Sets `server` (its process) and `url` (its address).
start_devserver() {
    _devserver=$1 _work=$2
    shift 2
    "$_devserver" --poll-hold-ms 200 "$@" >"$_work/devserver.out" 2>"$_work/devserver.err" &
    server=$!
    trap 'kill $server 2>/dev/null; wait $server 2>/dev/null' EXIT
    _port=
    for _ in $(seq 100); do
        _port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$_work/devserver.out")
        [ -n "$_port" ] && break
        sleep 0.05
    done
    [ -n "$_port" ] || { echo "the dev server did not start: $(cat "$_work/devserver.err")" >&2; exit 1; }
    url=http://127.0.0.1:$_port
}

# Runs the game headless with every server address on the dev server (after start_devserver).
#   run_game KESTROVA STORAGE SCRIPT [ARGS...]
run_game() {
    _kestrova=$1 _storage=$2 _script=$3
    shift 3
    "$_kestrova" --headless --storage-dir "$_storage" --script "$_script" --server "fb_production=$url" \
        --server "ru_production=$url" --data-root "$url/quennet/assets_production/" --error-url "$url" "$@"
}
