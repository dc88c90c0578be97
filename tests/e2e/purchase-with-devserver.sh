#!/bin/sh
# The purchase road against a fresh loopback dev server and one storage folder. Run 1
# plays a new guest to the map; the store "rur3" then names no social network. A purchase
# record ("pay-1", 30 hard currency) is queued for the account, as a purchase on another
# device leaves it. Run 2 credits it at the start (doubled: the first purchase), then
# connects Facebook from the accounts window (the game restarts with it) and disconnects
# it, which restarts the game as a guest.
#   purchase-with-devserver.sh DEVSERVER KESTROVA CURL SQLITE3 ASSETS WORK RUN1 RUN2
# Afterwards the server holds one "purchase_charge" case of "pay-1", the progress is paid
# with 20 + 60 hard currency, the journal holds the store's connection with 15 products
# and the Facebook profile query with its fields, no purchase or access token reaches the
# journal or the error output, and the store names no social network again.
set -u
devserver=$1 kestrova=$2 curl=$3 sqlite=$4 assets=$5 work=$6 run1=$7 run2=$8

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1

social() {
    "$sqlite" "$work/storage/rur3.db" "select member, hex(value) from members where key = 'social'"
}

run_game_or_fail "$kestrova" "$work/storage" "$run1"
guest=$(social) || { echo "the store rur3 cannot be read" >&2; exit 1; }
# One member, "newtwork", holding the empty text.
case "$guest" in
    "newtwork|"*) ;;
    *) echo "the store's social entry is \"$guest\"" >&2; exit 1 ;;
esac
[ "$(printf '%s\n' "$guest" | wc -l)" = 1 ] || { echo "the social entry has more than newtwork: $guest" >&2; exit 1; }

id=$("$curl" -sf "$url/control/accounts" | sed -n 's/.*"identifier":"\([0-9]*\)".*/\1/p' | head -n 1)
[ -n "$id" ] || { echo "the dev server has no account" >&2; exit 1; }
"$curl" -sf -X POST -H 'Content-Type: application/json' \
    -d '{"identifier":"'"$id"'","kind":"purchase","entries":[{"payment_id":"pay-1","item_id":"hard","amount":30,"product_id":"ru.orvanta.quennet.gold1"}]}' \
    "$url/control/entries" >/dev/null || { echo "the purchase was not queued" >&2; exit 1; }
cp out out1
cp err err1

run_game_or_fail "$kestrova" "$work/storage" "$run2"
require_pictures "$kestrova" credited.png connected.png restarted.png disconnect.png

fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases purchase_charge:1
grep -q '"payment_id":"pay-1"' cases || { echo "the purchase case names no pay-1:" >&2; cat cases >&2; exit 1; }
rows metrics | grep -qF '"paid":true' || { echo "the metrics are not paid:" >&2; cat progress >&2; exit 1; }
rows profile | grep -qF '"hard_currency":80' || { echo "the profile holds no 80 hard currency:" >&2; cat progress >&2; exit 1; }

journal=$work/storage/native-events.jsonl
grep -q '"sdk":"billing","event":"init"' "$journal" || { echo "the store was not connected" >&2; exit 1; }
grep -q '"sdk":"billing","event":"products","count":"15"' "$journal" ||
    { echo "the store did not list 15 products:" >&2; grep billing "$journal" >&2; exit 1; }
graph='"sdk":"facebook","event":"graph","node":"me","version":"v2.12","method":"POST","fields":"name,first_name,last_name,picture.type(normal),link,friends.limit(1000){picture.type(normal),first_name,last_name,link}"'
grep -qF "$graph" "$journal" ||
    { echo "the Graph query on me did not ask for the profile's fields:" >&2; grep facebook "$journal" >&2; exit 1; }
# Store purchase tokens and the networks' access tokens alike.
if grep -E 'token-[0-9]' "$journal" err err1; then
    echo "a token reached the journal or the error output (above)" >&2
    exit 1
fi
after=$(social)
[ "$after" = "$guest" ] || { echo "after the disconnect the social entry is \"$after\", not \"$guest\"" >&2; exit 1; }
expect_clean_run "$curl"
cp err err2
cp err1 err
expect_clean_run "$curl"
exit 0
