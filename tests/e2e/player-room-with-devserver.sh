#!/bin/sh
# A new player's apartment against a fresh loopback dev server: entered twice, its entry
# sound plays once per entry; the coffee table's full cup is drunk once (one
# "coffee_table_used" case, the profile's energy up to at least 70) and the stars open the
# comfort window. The screenshots of the room, the drunk cup and the comfort window must
# not be black.
#   player-room-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$here/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" room.png coffee.png comfort.png
entries=$(grep -c "audio: play app:/common/sounds/sounds/PlayerRoomEnter.mp3" out err | awk -F: '{n += $NF} END {print n}')
[ "$entries" = 2 ] || { echo "the entry sound played $entries times, not twice:" >&2; cat out err >&2; exit 1; }
fetch_progress "$curl"
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
used=$(grep -o '"coffee_table_used"' cases | wc -l)
[ "$used" = 1 ] || { echo "the server holds $used coffee_table_used cases, not one:" >&2; cat cases >&2; exit 1; }
health=$(grep -o '"health":[0-9]*' progress | head -1 | grep -o '[0-9]*$')
[ -n "$health" ] && [ "$health" -ge 70 ] ||
    { echo "the server's profile energy is ${health:-missing}, below 70:" >&2; cat progress >&2; exit 1; }
expect_clean_run "$curl"
exit 0
