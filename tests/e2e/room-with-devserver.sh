#!/bin/sh
# The pier played on its room screen against a fresh loopback dev server, from its enter
# window to the map again.
#   room-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave its three screenshots room.png, pause.png and
# result.png; afterwards the server's progress holds the pier's room row with its ten
# skill points.
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
for picture in room.png pause.png result.png; do
    [ -s "$picture" ] || { echo "no screenshot $picture" >&2; exit 1; }
done

fetch_progress "$curl"
grep ':pier"' rows | grep -q '"skill_points":10' ||
    { echo "the server's progress holds no pier row with 10 skill points:" >&2; cat progress >&2; exit 1; }
expect_clean_run "$curl"
exit 0
