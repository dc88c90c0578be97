#!/bin/sh
# A fresh account on a fresh loopback dev server is given a whole collection ("coin_1",
# "coin_2", "coin_3") and its activator ("salt") by claims; the script hands the collection
# in from the map. The run ends with status 0 and leaves the screenshots collections.png
# and completed.png, the server holds the case "collection_collected" for "old_coins" and
# no error report, and the game logs no missing file or text.
#   collection-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_with_entries "$curl" "$kestrova" "$work/storage" "$script" \
    '{"item_id":"coin_1","amount":1},{"item_id":"coin_2","amount":1},{"item_id":"coin_3","amount":1},{"item_id":"salt","amount":1}'
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
cases=$("$curl" -sf "$url/control/cases?identifier=$id") || { echo "no case list" >&2; exit 1; }
printf '%s' "$cases" >"$work/cases.json"
printf '%s' "$cases" | grep -q '"@type":"collection_collected"' ||
    { echo "no collection_collected case: $cases" >&2; exit 1; }
printf '%s' "$cases" | grep -q '"collection_id":"old_coins"' ||
    { echo "the collected case does not name old_coins: $cases" >&2; exit 1; }
for picture in collections.png completed.png; do
    [ -s "$picture" ] || { echo "no screenshot $picture" >&2; exit 1; }
done
expect_clean_run "$curl"
exit 0
