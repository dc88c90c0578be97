#!/bin/sh
# A window asked for on the map does not outlive the player's going elsewhere before it
# shows: the run taps the pier's pin, goes to the apartment and back, and plays the
# lighthouse from its own enter window.
#   window-screen-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave map.png, enter.png and room.png; afterwards
# the server holds one "room_open" case (the lighthouse's), no error report, and the
# game's error output no missing file or text key.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" map.png enter.png room.png
fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases room_open:1
expect_clean_run "$curl"
exit 0
