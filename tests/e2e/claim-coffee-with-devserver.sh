#!/bin/sh
# A claim of one "coffee" (an "auto" item whose buff is "espresso") queued on a fresh
# loopback dev server for the account that a fresh start makes is granted on the map: the
# coffee is used at once, the eating tone plays, five energy pickups fly, and the server's
# "claim_charge" case holds the use's "item_used" case with the buff's "buff_added" inside.
#   claim-coffee-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$here/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_with_claim "$curl" "$kestrova" "$work/storage" "$script" coffee 1
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
grep -q "audio: play app:/common/sounds/sounds/Eat.mp3" out err ||
    { echo "the eating tone did not play:" >&2; cat out err >&2; exit 1; }
grep -q "pickups: 5 of energy" out err || { echo "no five energy pickups flew:" >&2; cat out err >&2; exit 1; }
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
awk -f "$here/casepaths.awk" cases >paths
grep -qx "claim_charge/item_used/buff_added" paths ||
    { echo "no buff_added case in the claim's item_used case:" >&2; cat paths cases >&2; exit 1; }
expect_clean_run "$curl"
exit 0
