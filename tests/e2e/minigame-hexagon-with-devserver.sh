#!/bin/sh
# The harbour square's hexagon game played from its pin against a fresh loopback dev server.
#   minigame-hexagon-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave the screenshots board.png, shuffled.png and
# result.png, none of them the black first frame, the board and the shuffled board not
# the same picture; the server's change log then holds one "room_open" and one
# "room_complete" case, its error reports are empty and the game's error output names no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
here=$(cd "$(dirname "$0")" && pwd)
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" board.png shuffled.png result.png
if cmp -s board.png shuffled.png; then
    echo "the shuffle changed nothing on the screen" >&2
    exit 1
fi

fetch_progress "$curl"
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
awk -f "$here/casepaths.awk" cases >paths
for kind in room_open room_complete; do
    [ "$(grep -c "^$kind\$" paths)" = 1 ] || { echo "not one $kind case:" >&2; cat paths >&2; exit 1; }
done
expect_clean_run "$curl"
exit 0
