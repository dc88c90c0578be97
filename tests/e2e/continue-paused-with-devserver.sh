#!/bin/sh
# A new player's pier play whose time runs out: the time-over window's buy button takes
# the continue for hard currency, and the paused room then shows the thirty seconds bought
# on its clock (continued.png, looked at when the run is changed).
#   continue-paused-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave timeover.png and continued.png, which differ
# (the clock and the window); afterwards the server holds one "room_paid" case, no
# error report, and the game's error output no missing file or text key.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" timeover.png continued.png
if cmp -s timeover.png continued.png; then
    echo "the paused room looks the same after the continue" >&2
    exit 1
fi
fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases room_paid:1 room_fail:0 room_complete:0
expect_clean_run "$curl"
exit 0
