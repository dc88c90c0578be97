#!/bin/sh
# The pier won three times against a fresh loopback dev server; the third win lifts it to
# its second level through the location level-up window.
#   room-wins-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave the screenshots result-1.png to result-3.png
# and levelup.png, none of them the black first frame; afterwards the server's progress
# holds the pier at skill level 2 with 0 points, and its change log three "room_complete"
# cases.
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
here=$(cd "$(dirname "$0")" && pwd)
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" result-1.png result-2.png result-3.png levelup.png

fetch_progress "$curl"
grep '"case_1:pier"' rows | grep '"skill_level":2' | grep -q '"skill_points":0' ||
    { echo "the server's progress holds no pier row at level 2 with 0 points:" >&2; cat progress >&2; exit 1; }
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
awk -f "$here/casepaths.awk" cases >paths
[ "$(grep -c '^room_complete$' paths)" = 3 ] ||
    { echo "not three room_complete cases:" >&2; cat paths >&2; exit 1; }
expect_clean_run "$curl"
exit 0
