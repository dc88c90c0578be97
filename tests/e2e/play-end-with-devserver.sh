#!/bin/sh
# A new player's pier play that ends while something is still under way: one item found,
# the bomb used, and at once the pause screen's way out. The clicks the bomb still had to
# come win nothing: the failed result is the only one.
#   play-end-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave the screenshots pause.png and failed.png;
# afterwards the server holds one "room_open" and one "room_fail" case and no
# "room_complete", no pier row with skill points, no error report, and the game's error
# output no missing file or text key.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" pause.png failed.png
if grep -q "RoomComplete.mp3" err out; then
    echo "the completion's sound played:" >&2
    grep "RoomComplete" err out >&2
    exit 1
fi

fetch_progress "$curl"
if grep ':pier"' rows | grep -q '"skill_points":[1-9]'; then
    echo "the pier earned skill points:" >&2
    grep ':pier"' rows >&2
    exit 1
fi
fetch_case_names "$curl"
expect_cases room_open:1 room_fail:1 room_complete:0
expect_clean_run "$curl"
exit 0
