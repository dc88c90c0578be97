#!/bin/sh
# The three old coins, claimed for the account that a fresh start makes, are handed in
# from the collections window on the map without the salt they need; the accept dialog
# asks to buy it and is accepted (SCRIPT drives the taps). Then the buy tone played, the
# server's change log holds one "item_buyed" case of "salt" and the store "rur3" holds
# the salt bought and the 100 coins paid.
#   collection-activator-bought-with-devserver.sh DEVSERVER KESTROVA CURL SQLITE3 ASSETS WORK SCRIPT
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 sqlite=$4 assets=$5 work=$6 script=$7
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$here/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_with_entries "$curl" "$kestrova" "$work/storage" "$script" \
    '{"item_id":"coin_1","amount":1},{"item_id":"coin_2","amount":1},{"item_id":"coin_3","amount":1}'
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
[ -s accept.png ] || { echo "the screenshot is missing" >&2; exit 1; }
grep -q "audio: play app:/common/sounds/sounds/BuyItem.mp3" out err ||
    { echo "the buy tone did not play:" >&2; cat out err >&2; exit 1; }

"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
awk -f "$here/casepaths.awk" cases >paths
[ "$(grep -cx "item_buyed" paths)" = 1 ] || { echo "not one item_buyed case:" >&2; cat paths cases >&2; exit 1; }
grep -q '"item_id":"salt"' cases || { echo "the case names no salt:" >&2; cat cases >&2; exit 1; }

# The salt is {"amount": 1} in the store's item table (a whole number is a zigzag varint: 1 is 02).
got=$("$sqlite" "$work/storage/rur3.db" "select hex(value) from members where key = 'item' and member = 'salt'") ||
    { echo "the store rur3 cannot be read" >&2; exit 1; }
[ "$got" = 01090106616D6F756E740502 ] || { echo "the store holds the salt as '$got'" >&2; exit 1; }
expect_clean_run "$curl"
exit 0
