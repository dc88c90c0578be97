#!/bin/sh
# Progress made offline reaches the server once, in order, at the next online start.
#   offline-upload-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPTS
# Three runs over one storage folder, each a separate start half an hour after the one
# before: run 1 online (a new player's first pier), run 2 with the server stopped (its
# address unreachable, as a device without a connection finds it: the pier won again and
# quest 1.1 claimed), run 3 online again on the same address and the same server state.
# The server's progress must not move while it is down; after run 3 its change log must
# hold each case once, in the order of their ids, with the cases it had before the
# offline run unchanged at its head and the offline run's room win and quest claim in it
# once each. Every run ends with status 0 (no leak at its exit) and names no missing file
# or text key; the server holds no error report.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 scripts=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets" --db "$work/server.db"
port=${url##*:}
cd "$work" || exit 1

# After run N: its output kept as outN/errN; a failure or a missed file or text key ends
# the road; its screenshots must be there and not the black frame.
#   finish_run N STATUS
finish_run() {
    keep_run "$1" "$2"
    require_pictures "$kestrova" $(sed -n 's/^screenshot //p' "$scripts/offline-upload-$1.txt")
}

# Run 1, online.
run_game "$kestrova" "$work/storage" "$scripts/offline-upload-1.txt" --clock-start 2027-01-01T00:00:00Z >out 2>err
finish_run 1 "$(status_past_tracer_crash $?)"
fetch_progress "$curl"
expect_row quest case_1:1.1 '"state":"in_progress"'
expect_row quest_task case_1:1.1:t1 '"completed":true'
cp progress progress-before-offline
fetch_cases "$curl"
cp ids ids-before-offline
room_wins=$(count_cases '"@type":"room_complete"')

# Run 2, the server down: the same address, nothing listening on it.
kill "$server" && wait "$server" 2>/dev/null
run_game "$kestrova" "$work/storage" "$scripts/offline-upload-2.txt" --clock-start 2027-01-01T00:30:00Z >out 2>err
finish_run 2 "$(status_past_tracer_crash $?)"
grep -q "web: .*127.0.0.1:$port/api/.* failed" err || { echo "run 2 reached the server" >&2; exit 1; }
start_devserver "$devserver" "$work" --assets "$assets" --db "$work/server.db" --port "$port"
fetch_progress "$curl"
cmp -s progress progress-before-offline || { echo "the server's progress moved while it was down" >&2; exit 1; }

# Run 3, online again.
run_game "$kestrova" "$work/storage" "$scripts/offline-upload-3.txt" --clock-start 2027-01-01T01:00:00Z >out 2>err
finish_run 3 "$(status_past_tracer_crash $?)"
fetch_cases "$curl"
expect_cases_once_in_order ids-before-offline "the offline run"
[ "$(wc -l <ids)" -gt "$(wc -l <ids-before-offline)" ] || { echo "no case of the offline run arrived" >&2; exit 1; }
[ "$(count_cases '"@type":"room_complete"')" = $((room_wins + 1)) ] ||
    { echo "not one room win of the offline run:" >&2; cat contexts >&2; exit 1; }
[ "$(count_cases '"@type":"quest_complete"' '"quest_id":"1.1"')" = 1 ] ||
    { echo "not one completion of quest 1.1:" >&2; cat contexts >&2; exit 1; }
fetch_progress "$curl"
expect_row quest case_1:1.1 '"state":"completed"'
expect_row quest_task case_1:1.1:t2 '"completed":true'
expect_clean_run "$curl"
exit 0
