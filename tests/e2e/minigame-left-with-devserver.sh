#!/bin/sh
# The warehouse's pair game left through the pause while boxes still animate, against a
# fresh loopback dev server.
#   minigame-left-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave the screenshots paused.png and failed.png,
# neither the black first frame; the server's change log holds one "room_open" case and
# no "room_complete" case, its error reports are empty and the game's error output names
# no missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
here=$(cd "$(dirname "$0")" && pwd)
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" paused.png failed.png

fetch_progress "$curl"
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
awk -f "$here/casepaths.awk" cases >paths
[ "$(grep -c '^room_open$' paths)" = 1 ] || { echo "not one room_open case:" >&2; cat paths >&2; exit 1; }
! grep -q '^room_complete$' paths || { echo "a room_complete case:" >&2; cat paths >&2; exit 1; }
expect_clean_run "$curl"
exit 0
