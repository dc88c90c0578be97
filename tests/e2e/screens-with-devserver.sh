#!/bin/sh
# The map and the player's room asked for by name against a fresh loopback dev server.
#   screens-with-devserver.sh DEVSERVER KESTROVA ASSETS WORK SCRIPT
# The run must end with status 0 and its screenshot of the map must not be an all-black
# frame: the fader has gone up over the map. The black frame to compare with is the
# first frame of a start, which shows before the display list comes up.
set -u
devserver=$1 kestrova=$2 assets=$3 work=$4 script=$5

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
[ -s map.png ] || { echo "no screenshot map.png" >&2; exit 1; }
fail_if_black "$kestrova" map.png "the map's screenshot"
exit 0
