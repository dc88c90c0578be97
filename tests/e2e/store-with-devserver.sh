#!/bin/sh
# The store road of a new player against a fresh loopback dev server (SCRIPT drives the
# taps): the navigation bar's store icon opens the shop on energy, a coffee is bought
# through the accept window, the special tab shows the small chest and its contents, and
# the inventory shows the coffee with its use button. Afterwards the server's change log
# holds one "item_buyed" case of "coffee" and the profile the 460 coins left of 500.
#   store-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1

run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" shop.png chest.png inventory.png

fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases item_buyed:1
grep -q '"item_id":"coffee"' cases || { echo "the case names no coffee:" >&2; cat cases >&2; exit 1; }
rows profile | grep -qF '"soft_currency":460' || { echo "the profile holds no 460 coins:" >&2; cat progress >&2; exit 1; }
expect_clean_run "$curl"
exit 0
