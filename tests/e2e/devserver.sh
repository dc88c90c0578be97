# Sourced by the e2e scripts: starts a fresh loopback dev server for one run.
_e2e_dir=$(cd "$(dirname "$0")" && pwd)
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

# Replaces the shell with the game, headless, with every server address on the dev server
# (after start_devserver): `(exec_game ...) &` gives the game's own process id.
#   exec_game KESTROVA STORAGE SCRIPT [ARGS...]
exec_game() {
    _kestrova=$1 _storage=$2 _script=$3
    shift 3
    exec "$_kestrova" --headless --storage-dir "$_storage" --script "$_script" --server "fb_production=$url" \
        --server "ru_production=$url" --data-root "$url/quennet/assets_production/" --error-url "$url" "$@"
}

# Runs the game headless with every server address on the dev server (after start_devserver).
#   run_game KESTROVA STORAGE SCRIPT [ARGS...]
run_game() {
    (exec_game "$@")
}

# The leak checker stops every thread of the game at its exit; under heavy load its own
# tracer has been seen to crash there ("Tracer caught signal 11"), after the run had ended
# normally, turning the status into 1 with no leak found. Such a run, whose script
# reported no failure ("kestrova: ..." lines), counts as 0, with a warning; a leak report
# or any other failure keeps its status.
# Reads err in the current folder.
#   status=$(status_past_tracer_crash STATUS)
status_past_tracer_crash() {
    if [ "$1" = 1 ] && grep -q "^Tracer caught signal" err && grep -q "LeakSanitizer has encountered a fatal error" err &&
        grep -q "kestrova: stopped after" err && ! grep -q "^kestrova: " err && ! grep -q "detected memory leaks" err; then
        echo "warning: the leak checker's tracer crashed after the run ended; no leak was reported" >&2
        echo 0
        return
    fi
    echo "$1"
}

# Runs the game as run_game, its output in out and err in the current folder; a status
# other than 0 ends the script with that output.
#   run_game_or_fail KESTROVA STORAGE SCRIPT [ARGS...]
run_game_or_fail() {
    run_game "$@" >out 2>err
    _status=$(status_past_tracer_crash $?)
    if [ "$_status" != 0 ]; then
        echo "kestrova exited with $_status, not 0" >&2
        cat out err >&2
        exit 1
    fi
}

# After run N of a road of several starts: keeps its output (out and err in the current
# folder) as outN and errN, and ends the script when STATUS is not 0 or the error output
# names a file that cannot be opened or a text key that was not found.
#   keep_run N STATUS
keep_run() {
    cp out "out$1" && cp err "err$1"
    if [ "$2" != 0 ]; then
        echo "run $1: kestrova exited with $2, not 0" >&2
        cat out err >&2
        exit 1
    fi
    if grep -E "cannot be opened|no key found" err >&2; then
        echo "run $1 missed a file or a text key (above)" >&2
        exit 1
    fi
}

# Ends the script unless PICTURE, in the current folder, differs from the all-black
# first frame of a start that reaches no server; WHAT names the picture in the message.
# The black frame is made once a folder (black.png) and compared with after.
#   fail_if_black KESTROVA PICTURE WHAT
fail_if_black() {
    if [ ! -s black.png ]; then
        "$1" --headless --storage-dir "$PWD/black-storage" --frames 1 --screenshot black.png \
            --server "fb_production=http://127.0.0.1:1" --server "ru_production=http://127.0.0.1:1" \
            --error-url "http://127.0.0.1:1" >black.out 2>black.err || { echo "no black frame" >&2; exit 1; }
    fi
    if cmp -s black.png "$2"; then
        echo "$3 is an all-black frame" >&2
        exit 1
    fi
}

# Ends the script unless each PICTURE, in the current folder, was written and is not the
# all-black first frame.
#   require_pictures KESTROVA PICTURE...
require_pictures() {
    _kestrova=$1
    shift
    for _picture in "$@"; do
        [ -s "$_picture" ] || { echo "no screenshot $_picture" >&2; exit 1; }
        fail_if_black "$_kestrova" "$_picture" "$_picture"
    done
}

# After a run, sets `id` to the dev server's first account and writes that account's
# progress to progress, and its tables' rows, one object a line, to rows (in the current
# folder); ends the script when there is no account or no progress.
#   fetch_progress CURL
fetch_progress() {
    id=$("$1" -sf "$url/control/accounts" | grep -o '"identifier":"[0-9]*"' | head -1 | grep -o '[0-9]*')
    [ -n "$id" ] || { echo "the dev server has no account" >&2; exit 1; }
    "$1" -sf "$url/control/progress?identifier=$id" >progress || { echo "no progress" >&2; exit 1; }
    tr -d '\n' <progress | sed 's/},{/}\n{/g' >rows
}

# After fetch_progress: the rows of the progress's table TABLE, one object a line.
#   rows TABLE
rows() {
    sed -n 's/.*"'"$1"'":\[\([^]]*\)\].*/\1/p' progress | sed 's/},{/}\n{/g'
}
# The row of the table TABLE whose key is KEY.
#   row TABLE KEY
row() {
    rows "$1" | grep -F '"@pk":"'"$2"'"'
}
# Ends the script unless the table TABLE has a row KEY holding each TEXT.
#   expect_row TABLE KEY TEXT...
expect_row() {
    _row=$(row "$1" "$2")
    [ -n "$_row" ] || { echo "no $1 row $2:" >&2; cat progress >&2; exit 1; }
    shift 2
    for _column in "$@"; do
        printf '%s' "$_row" | grep -qF "$_column" || { echo "the row $_row has no $_column" >&2; exit 1; }
    done
}

# Runs the game in the background and queues a claim of AMOUNT of ITEM for the account its
# login makes, then waits for the game's end. Its output goes to out and err in the current
# folder; sets `id` (the account) and `status` (the game's exit status).
#   run_game_with_claim CURL KESTROVA STORAGE SCRIPT ITEM AMOUNT
run_game_with_claim() {
    run_game_with_entries "$1" "$2" "$3" "$4" '{"item_id":"'"$5"'","amount":'"$6"'}'
}

# As run_game_with_claim, with the claim's entries given as JSON objects separated by
# commas: '{"item_id":"coin_1","amount":1},{"item_id":"salt","amount":1}'. KIND is the
# entries' kind, "claim" when not given ("purchase" queues purchase records).
#   run_game_with_entries CURL KESTROVA STORAGE SCRIPT ENTRIES [KIND]
run_game_with_entries() {
    _curl=$1 _entries=$5 _kind=${6:-claim}
    (exec_game "$2" "$3" "$4") >out 2>err &
    _game=$!
    # The account comes with the login; the claim is queued for it at once.
    id=
    for _ in $(seq 600); do
        id=$("$_curl" -sf "$url/control/accounts" | sed -n 's/.*"identifier":"\([0-9]*\)".*/\1/p' | head -n 1)
        [ -n "$id" ] && break
        kill -0 "$_game" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$id" ]; then
        wait "$_game"
        echo "the game made no account" >&2
        cat out err >&2
        exit 1
    fi
    "$_curl" -sf -X POST -H 'Content-Type: application/json' \
        -d '{"identifier":"'"$id"'","kind":"'"$_kind"'","entries":['"$_entries"']}' \
        "$url/control/entries" >/dev/null || { echo "the $_kind was not queued" >&2; kill "$_game"; exit 1; }
    wait "$_game"
    status=$(status_past_tracer_crash $?)
}

# After a run: ends the script when the dev server holds error reports, or when the
# game's error output (err in the current folder) names a file that cannot be opened or
# a text key that was not found.
#   expect_clean_run CURL
expect_clean_run() {
    "$1" -sf "$url/control/reports" >reports || { echo "the reports could not be read" >&2; exit 1; }
    if [ "$(tr -d ' \n' <reports)" != "[]" ]; then
        echo "the dev server holds error reports:" >&2
        cat reports >&2
        exit 1
    fi
    if grep -E "cannot be opened|no key found" err >&2; then
        echo "the run missed a file or a text key (above)" >&2
        exit 1
    fi
}

# After fetch_progress: the change-log cases of the account, one name a line (innermost
# name of each case), in paths.
#   fetch_case_names CURL
fetch_case_names() {
    "$1" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
    awk -f "$_e2e_dir/casepaths.awk" cases | sed 's|.*/||' >paths
}

# After fetch_case_names: ends the script unless each NAME:COUNT holds.
#   expect_cases NAME:COUNT...
expect_cases() {
    for _expected in "$@"; do
        _name=${_expected%:*} _count=${_expected#*:}
        [ "$(grep -c "^$_name\$" paths)" = "$_count" ] ||
            { echo "not $_count $_name cases:" >&2; cat paths >&2; exit 1; }
    done
}

# After fetch_progress: the account's case ids as the server received them, one a line, in
# ids; the cases' contexts, one a line, in contexts.
#   fetch_cases CURL
fetch_cases() {
    "$1" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
    grep -o '"id":"[0-9]*","timestamp"' cases | sed 's/"id":"\([0-9]*\)".*/\1/' >ids
    tr -d ' \n' <cases | grep -o '"context":{[^}]*}' >contexts
}

# After fetch_cases: the number of cases whose context holds each TEXT.
#   count_cases TEXT...
count_cases() {
    _matching=$(cat contexts)
    for _text in "$@"; do _matching=$(printf '%s\n' "$_matching" | grep -F "$_text"); done
    printf '%s' "$_matching" | grep -c .
}

# After fetch_cases: ends the script unless the server holds no case id twice, received them
# in order, and still has the ids of BEFORE (an earlier ids file) at their head.
#   expect_cases_once_in_order BEFORE WHAT
expect_cases_once_in_order() {
    [ -z "$(sort ids | uniq -d)" ] || { echo "the server holds a case id twice:" >&2; sort ids | uniq -d >&2; exit 1; }
    sort -n ids | cmp -s - ids || { echo "the server received the cases out of order:" >&2; cat ids >&2; exit 1; }
    head -n "$(wc -l <"$1")" ids | cmp -s - "$1" || { echo "the cases from before $2 changed" >&2; exit 1; }
}
