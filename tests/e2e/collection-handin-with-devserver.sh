#!/bin/sh
# The three old coins and a salt, claimed for the account that a fresh start makes, are
# handed in from the collections window on the map (SCRIPT drives the taps and the
# timeline). Then the server's change log holds one "collection_collected" case of
# "old_coins" with its payments inside, the store "rur3" holds the collection handed in,
# the window's opening tone played and its close button stayed silent during the show.
#   collection-handin-with-devserver.sh DEVSERVER KESTROVA CURL SQLITE3 ASSETS WORK SCRIPT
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
    '{"item_id":"coin_1","amount":1},{"item_id":"coin_2","amount":1},{"item_id":"coin_3","amount":1},{"item_id":"salt","amount":1}'
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
[ -s cards.png ] && [ -s completed.png ] || { echo "a screenshot is missing" >&2; exit 1; }
grep -q "audio: play app:/common/sounds/sounds/CollectionsOpen.mp3" out err ||
    { echo "the CollectionsOpen tone did not play:" >&2; cat out err >&2; exit 1; }
# The close button is locked during the show; the window leaves with the default tone.
if grep -q "audio: play app:/common/sounds/sounds/CollectionsClose.mp3" out err; then
    echo "the close button answered during the hand-in:" >&2
    cat out err >&2
    exit 1
fi

"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
awk -f "$here/casepaths.awk" cases >paths
[ "$(grep -cx "collection_collected" paths)" = 1 ] ||
    { echo "not one collection_collected case:" >&2; cat paths cases >&2; exit 1; }
grep -q '"collection_id":"old_coins"' cases || { echo "the case names no old_coins:" >&2; cat cases >&2; exit 1; }
grep -q "^collection_collected/." paths ||
    { echo "the hand-in's changes are not inside its case:" >&2; cat paths >&2; exit 1; }

# The local store keeps each collection and item as a member of its table, encoded as an
# object: old_coins is {"collected": true} (true is 03), the three coins paid are
# {"amount": 0} and the collection's own item is {"amount": 1}.
member() {
    "$sqlite" "$work/storage/rur3.db" "select hex(value) from members where key = '$1' and member = '$2'"
}
expect_member() {
    _got=$(member "$1" "$2") || { echo "the store rur3 cannot be read" >&2; exit 1; }
    [ "$_got" = "$3" ] || { echo "the store holds $1 $2 as '$_got', not $3" >&2; exit 1; }
}
expect_member collection case:old_coins 01090109636F6C6C656374656403
for coin in coin_1 coin_2 coin_3; do expect_member item "$coin" 01090106616D6F756E740500; done
expect_member item old_coins 01090106616D6F756E740502
expect_clean_run "$curl"
exit 0
