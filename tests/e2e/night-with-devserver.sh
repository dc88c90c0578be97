#!/bin/sh
# The lighthouse played twice against a fresh loopback dev server: first in words, won
# by one bomb; then at night (with the clouds), won by the flashlight and a tap on each
# listed item while it lights the room.
#   night-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT LIGHT
# The run must end with status 0 and leave the screenshots room.png and night.png, neither
# black, and the night picture less than half as light as the room's (LIGHT measures it).
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6 light=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" room.png night.png
room=$("$light" room.png) || exit 1
night=$("$light" night.png) || exit 1
if ! awk -v room="$room" -v night="$night" 'BEGIN { exit !(night < room / 2) }'; then
    echo "night.png is not dark: $night against the room's $room" >&2
    exit 1
fi
echo "light: room $room, night $night"
expect_clean_run "$curl"
exit 0
