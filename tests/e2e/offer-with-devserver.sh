#!/bin/sh
# The first-payment offer against a fresh loopback dev server and one storage folder.
# Run 1 plays a new guest to the map; a purchase record (30 hard currency for
# "ru.orvanta.quennet.gold1") is queued for the account as soon as it exists and comes
# with the session's first storage answer. Its credit starts the offer "offer_first_payment",
# whose window waits for a later map load. Run 2 closes the daily login's window, then the
# offer's window shows over the map and is closed by its button.
#   offer-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK RUN1 RUN2
# Afterwards the server holds the offer's running record, one start case of its product,
# the window's "opened" and "closed" cases, and paid metrics.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 run1=$6 run2=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1

run_game_with_entries "$curl" "$kestrova" "$work/storage" "$run1" \
    '{"payment_id":"pay-1","item_id":"hard","amount":30,"product_id":"ru.orvanta.quennet.gold1"}' purchase
[ "$status" = 0 ] || { echo "run 1 ended with $status" >&2; cat out err >&2; exit 1; }
expect_clean_run "$curl"
cp out out1
cp err err1

run_game_or_fail "$kestrova" "$work/storage" "$run2"
require_pictures "$kestrova" offer.png

fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases purchase_charge:1 special_offer_started:1 special_offer_window:2
expect_row special_offer offer_first_payment '"end_time":-1'
start=$(row special_offer offer_first_payment | sed -n 's/.*"start_time":\([0-9.e+-]*\).*/\1/p')
[ -n "$start" ] && [ "$start" != 0 ] && [ "${start#-}" = "$start" ] ||
    { echo "the offer's start time is \"$start\"" >&2; cat progress >&2; exit 1; }
grep -q '"offer_id":"ru.orvanta.quennet.specialoffer4"' cases ||
    { echo "no start case of the offer's product:" >&2; cat cases >&2; exit 1; }
for state in opened closed; do
    grep -q '"window_state":"'"$state"'"' cases || { echo "no \"$state\" window case:" >&2; cat cases >&2; exit 1; }
done
rows metrics | grep -qF '"paid":true' || { echo "the metrics are not paid:" >&2; cat progress >&2; exit 1; }
expect_clean_run "$curl"
cp err err2
cp err1 err
expect_clean_run "$curl"
exit 0
