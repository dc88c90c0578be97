#!/bin/sh
# The bank road against a fresh loopback dev server and one storage folder. The server
# sells "ru.orvanta.quennet.gold1" for 30 crystals and holds its first purchase report
# unanswered past run 1's end. Run 1 opens the bank from the top bar and buys that pack:
# the waiting window shows. Run 2, an hour later, sends the held report again with the same
# token; the purchase is credited (80 crystals: 20 and the first purchase's 2 × 30) and
# consumed only then; the coin tab's first pack is then bought for 10 crystals.
#   bank-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK RUN1 RUN2
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 run1=$6 run2=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1

post() {
    "$curl" -sf -X POST -H 'Content-Type: application/json' -d "$2" "$url$1" >/dev/null ||
        { echo "the dev server refused $1" >&2; exit 1; }
}
post /control/products '{"products":[{"product_id":"ru.orvanta.quennet.gold1","item_id":"hard","amount":30}]}'
post /control/fault '{"path":"/api/payments.applyPurchase","delayMs":600000}'

journal=$work/storage/native-events.jsonl
run_game_or_fail "$kestrova" "$work/storage" "$run1"
require_pictures "$kestrova" bank.png waiting.png
grep -q '"sdk":"billing","event":"purchase"' "$journal" || { echo "no store purchase was made" >&2; exit 1; }
if grep -q '"sdk":"billing","event":"consume"' "$journal"; then
    echo "the purchase was consumed before the server answered" >&2
    exit 1
fi
expect_clean_run "$curl"
cp out out1
cp err err1

run_game_or_fail "$kestrova" "$work/storage" "$run2" --clock-start 2027-01-01T01:00:00Z
require_pictures "$kestrova" credited.png soft.png
[ "$(grep -c '"sdk":"billing","event":"consume"' "$journal")" = 1 ] ||
    { echo "the purchase was not consumed once:" >&2; grep billing "$journal" >&2; exit 1; }

"$curl" -sf "$url/control/requests?path=/api/payments.applyPurchase" >applied || { echo "no requests" >&2; exit 1; }
tokens=$(grep -o 'purchase_token=[^&"]*' applied)
[ "$(printf '%s\n' "$tokens" | wc -l)" = 2 ] || { echo "not two purchase reports: $tokens" >&2; exit 1; }
[ "$(printf '%s\n' "$tokens" | sort -u | wc -l)" = 1 ] || { echo "the reports' tokens differ: $tokens" >&2; exit 1; }

fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases purchase_charge:1 soft_buyed:1
rows metrics | grep -qF '"paid":true' || { echo "the metrics are not paid:" >&2; cat progress >&2; exit 1; }
rows profile | grep -qF '"hard_currency":70' || { echo "the profile holds no 70 hard currency:" >&2; cat progress >&2; exit 1; }
rows profile | grep -qF '"soft_currency":1500' || { echo "the profile holds no 1500 soft currency:" >&2; cat progress >&2; exit 1; }
grep -q 'MoneyDelete.mp3' err out || { echo "the soft pack's sound did not play" >&2; exit 1; }
if grep -E 'token-[0-9]' "$journal" err err1; then
    echo "a token reached the journal or the error output (above)" >&2
    exit 1
fi
expect_clean_run "$curl"
cp err err2
cp err1 err
expect_clean_run "$curl"
exit 0
