#!/bin/sh
# The fisherman stall's exchange window from a fresh start against a fresh loopback dev
# server (SCRIPT): the window opens over the map, the multiplier is raised to 2 and the
# exchange pays 100 of the player's 500 coins; the trade's sound plays, the server got one
# "snetchen_exchange" case and no error report, and the game read every file and found
# every text it asked for. The screenshots exchange.png, doubled.png and after.png are not
# the black first frame.
#   exchange-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" exchange.png doubled.png after.png

grep -qF "audio: play app:/common/sounds/sounds/SnetchenEnd.mp3" err ||
    { echo "the exchange's sound did not play:" >&2; cat err >&2; exit 1; }
expect_clean_run "$curl"

fetch_progress "$curl"
fetch_case_names "$curl"
count=$(grep -cx snetchen_exchange paths)
[ "$count" = 1 ] || { echo "$count snetchen_exchange cases, not one:" >&2; cat paths >&2; exit 1; }
exit 0
