#!/bin/sh
# The core loop: two headless runs of a new player on one storage folder against one
# loopback dev server (its packs and one database). Each run enters the pier from its map
# pin, wins it and is back on the map, where a finished quest's window opens by itself:
# the first run's daily quest, claimed; the second run's story quest 1.1, claimed, which
# opens the warehouse with the location-unlocked window.
#   core-loop-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK FIRST SECOND
# Both runs end with status 0 and leave their screenshots (13 in all), none of them the
# black first frame; the server's progress holds each run's quest rows.
# After each run the dev server must hold no error report, and the game's error output
# no missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 first=$6 second=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$first"
expect_clean_run "$curl"
require_pictures "$kestrova" map-1.png enter-1.png room-1.png result-1.png map-again-1.png quest-1.png
fetch_progress "$curl"
expect_row quest_task case_1:1.1:t1 '"completed":true'
expect_row quest_task case_1:1.1:t2 '"current_attempts":2'
expect_row side_quest daily_case:dq_quick_search '"completed"'

run_game_or_fail "$kestrova" "$work/storage" "$second"
expect_clean_run "$curl"
require_pictures "$kestrova" map-2.png enter-2.png room-2.png result-2.png map-again-2.png quest-2.png \
    unlocked-2.png
fetch_progress "$curl"
expect_row quest case_1:1.1 '"state":"completed"'
expect_row quest case_1:1.2 '"state":"in_progress"'
expect_row location case_1:warehouse '"active":true'
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
[ "$(grep -o '"location_unloced_reward"' cases | wc -l)" = 1 ] ||
    { echo "not one location_unloced_reward case:" >&2; cat cases >&2; exit 1; }
exit 0
