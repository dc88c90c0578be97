#!/bin/sh
# The warehouse played three times against a fresh loopback dev server: its third play
# comes under the frost, and a finger drawn across the room wipes the frost off a line.
#   frost-with-devserver.sh DEVSERVER KESTROVA ASSETS WORK SCRIPT LIGHT
# The run must end with status 0 and leave the screenshots frost.png and wiped.png, neither
# black. Along the stroke (y 380, x 300 to 1000) the wiped picture must be less than half
# as light as the frosted one, and away from it (around y 208) the two must match.
set -u
devserver=$1 kestrova=$2 assets=$3 work=$4 script=$5 light=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" frost.png wiped.png
frostLine=$("$light" frost.png 400 372 500 16) || exit 1
wipedLine=$("$light" wiped.png 400 372 500 16) || exit 1
frostAway=$("$light" frost.png 400 200 500 16) || exit 1
wipedAway=$("$light" wiped.png 400 200 500 16) || exit 1
echo "light along the stroke: frost $frostLine, wiped $wipedLine; away from it: $frostAway, $wipedAway"
if ! awk -v frost="$frostLine" -v wiped="$wipedLine" 'BEGIN { exit !(wiped < frost / 2) }'; then
    echo "the stroke did not wipe the frost: $wipedLine against the frost's $frostLine" >&2
    exit 1
fi
if ! awk -v frost="$frostAway" -v wiped="$wipedAway" 'BEGIN { d = frost - wiped; exit !(d < 3 && d > -3) }'; then
    echo "the frost changed away from the stroke: $wipedAway against $frostAway" >&2
    exit 1
fi
exit 0
