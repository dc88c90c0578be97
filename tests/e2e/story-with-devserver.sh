#!/bin/sh
# A fresh start against a fresh loopback dev server opens the first case: once the player
# is in, the game reaches the map by itself (SCRIPT), and the server's progress holds both
# cases "active", the first quest "case_1:1.1" in progress with its start time, and the
# pier opened; the change log holds "unlock_case_on_stat" once per case. A second run on
# that storage unlocks nothing again and starts the running quest again ("quest_start").
#   story-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$here/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1

play() {
    run_game "$kestrova" "$work/storage" "$script" >"out$1" 2>"err$1"
    _status=$?
    [ "$_status" = 0 ] || { echo "run $1: kestrova exited with $_status" >&2; cat "out$1" "err$1" >&2; exit 1; }
}

# How many logged cases, nested ones by their path, match the pattern.
count_cases() {
    "$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no case list" >&2; exit 1; }
    awk -f "$here/casepaths.awk" cases >paths
    grep -cx "$1" paths
}

play 1
id=$("$curl" -sf "$url/control/accounts" | sed -n 's/.*"identifier":"\([0-9]*\)".*/\1/p' | head -n 1)
[ -n "$id" ] || { echo "the server has no account" >&2; exit 1; }
"$curl" -sf "$url/control/progress?identifier=$id" >progress || { echo "no progress" >&2; exit 1; }
expect_row case case_1 '"state":"active"'
expect_row case case_2 '"state":"active"'
expect_row quest case_1:1.1 '"state":"in_progress"'
start_time=$(row quest case_1:1.1 | sed -n 's/.*"start_time":\([0-9.e+]*\).*/\1/p')
[ -n "$start_time" ] && [ "$(printf '%s' "$start_time" | tr -d '0.')" != "" ] ||
    { echo "the quest has no start time above 0: $(row quest case_1:1.1)" >&2; exit 1; }
expect_row location case_1:pier '"active":true'
[ "$(count_cases unlock_case_on_stat)" = 2 ] || { echo "not two unlock_case_on_stat cases:" >&2; cat paths >&2; exit 1; }
starts=$(count_cases '.*quest_start')

play 2
[ "$(count_cases unlock_case_on_stat)" = 2 ] || { echo "the second run unlocked again:" >&2; cat paths >&2; exit 1; }
[ "$(count_cases '.*quest_start')" -gt "$starts" ] ||
    { echo "the second run did not start the quest again:" >&2; cat paths >&2; exit 1; }
exit 0
