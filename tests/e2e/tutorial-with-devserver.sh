#!/bin/sh
# A new player's first room with its tutorial against a fresh loopback dev server.
#   tutorial-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave welcome.png, arrow.png and zoom.png, none of
# them the black first frame; afterwards the server's "tutor" table holds the first
# room's tutorial completed after its three steps, the cases hold one "tutor_registered"
# per configured tutorial, two "tutor_update" (the two save points) and one
# "tutor_completed", there is no error report and the game's error output has no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" welcome.png arrow.png zoom.png

fetch_progress "$curl"
expect_row tutor tutor_first_room '"completed":true' '"steps":3'
fetch_case_names "$curl"
expect_cases tutor_registered:4 tutor_update:2 tutor_completed:1
expect_clean_run "$curl"
exit 0
