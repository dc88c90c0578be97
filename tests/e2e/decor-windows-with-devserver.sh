#!/bin/sh
# The decor windows of a new player against a fresh loopback dev server and one storage
# folder. Run 1 opens the decor list from the apartment's navigation, the lamp's decor
# window from its preview, and starts the lamp's first upgrade. Run 2 finds the lamp being
# built (its clock and shine), opens its upgrade window from the piece, finishes it for
# crystals and closes the upgrade-complete window. The server then holds the lamp at level
# 1, shown, with no upgrade running, and one start and one speed-up case.
#   decor-windows-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK RUN1 RUN2
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 run1=$6 run2=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1

run_game_or_fail "$kestrova" "$work/storage" "$run1"
require_pictures "$kestrova" list.png decor.png
grep -q 'audio: play app:/common/sounds/sounds/BuyItem.mp3' out err ||
    { echo "the upgrade's start played no sound" >&2; exit 1; }
expect_clean_run "$curl"
cp err err1

run_game_or_fail "$kestrova" "$work/storage" "$run2"
require_pictures "$kestrova" clock.png upgrade.png complete.png
expect_clean_run "$curl"

fetch_progress "$curl"
expect_row decor lamp '"level":1' '"chosen":1' '"upgrade_start_time":-1'
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
for name in decor_upgrage_started decor_speed_up; do
    count=$(grep -o "\"$name\"" cases | wc -l)
    [ "$count" = 1 ] || { echo "the server holds $count $name cases, not one:" >&2; cat cases >&2; exit 1; }
done
cp err1 err
expect_clean_run "$curl"
exit 0
