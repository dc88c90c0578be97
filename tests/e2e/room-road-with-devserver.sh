#!/bin/sh
# A new player's whole room road against a fresh loopback dev server: the pier won from
# its enter window, then opened again and given up from the pause screen.
#   room-road-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave the screenshots enter.png, room.png,
# result.png, pause.png and failed.png, none of them the black first frame; afterwards
# the server holds two "room_open" cases, one "room_complete" and one "room_fail", the
# pier's room row with its ten skill points and no error report, and the game's error
# output has no missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
here=$(cd "$(dirname "$0")" && pwd)
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" enter.png room.png result.png pause.png failed.png

fetch_progress "$curl"
grep ':pier"' rows | grep -q '"skill_points":10' ||
    { echo "the server's progress holds no pier row with 10 skill points:" >&2; cat progress >&2; exit 1; }
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
awk -f "$here/casepaths.awk" cases | sed 's|.*/||' >paths
for expected in room_open:2 room_complete:1 room_fail:1; do
    name=${expected%:*} count=${expected#*:}
    [ "$(grep -c "^$name\$" paths)" = "$count" ] ||
        { echo "not $count $name cases:" >&2; cat paths >&2; exit 1; }
done
expect_clean_run "$curl"
exit 0
