#!/bin/sh
# The food shop against a fresh loopback dev server. Run 1 makes the account on a fresh
# storage folder. The server's progress of that account is then set to 2 energy, so that
# the next start reloads it. Run 2, with the offer wall's key set, enters the pier short of
# energy: the food shop opens; its video slot's video and a coffee cup bought and eaten
# fill the energy and the shop closes. The runs end with status 0 and clean reports; the
# server holds one "ad_reward" case and one coffee cup bought.
#   food-shop-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK RUN1 RUN2
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 run1=$6 run2=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1

run_game_or_fail "$kestrova" "$work/storage" "$run1"
expect_clean_run "$curl"
cp err err1
fetch_progress "$curl"
# The account's own rows, with the profile's energy at 2.
rows=$(tr -d '\n' <progress | sed -e 's/"health":[0-9]*,\{0,1\}//' -e 's/"profile":\[{"@pk":"me",/&"health":2,/')
printf '%s' "$rows" | grep -qF '"profile":[{"@pk":"me","health":2,' ||
    { echo "the progress has no profile row:" >&2; cat progress >&2; exit 1; }
"$curl" -sf -X POST -H 'Content-Type: application/json' -d '{"identifier":"'"$id"'","rows":'"$rows"'}' \
    "$url/control/progress" >/dev/null || { echo "the dev server refused the progress" >&2; exit 1; }

KESTROVA_OFFER_WALL_KEY=e2e-sandbox
export KESTROVA_OFFER_WALL_KEY
run_game_or_fail "$kestrova" "$work/storage" "$run2" --clock-start 2027-01-01T00:01:00Z
require_pictures "$kestrova" food.png bought.png
"$curl" -sf "$url/control/requests?path=/api/storage.getData" >reads || { echo "no requests" >&2; exit 1; }
grep -qF 'data_types=all' reads || { echo "the server's progress was not reloaded:" >&2; cat reads >&2; exit 1; }
journal=$work/storage/native-events.jsonl
for step in video-request video-ready video-shown video-dismissed; do
    grep -F '"energy_recovery_Lumbrix"' "$journal" | grep -qF "\"$step\"" ||
        { echo "the journal has no $step of the food shop's placement:" >&2; cat "$journal" >&2; exit 1; }
done
fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases ad_reward:1
[ "$(grep -o '"@type":"item_buyed"[^}]*"coffee_cup"' cases | wc -l)" = 1 ] ||
    { echo "not one coffee cup bought:" >&2; cat cases >&2; exit 1; }
expect_clean_run "$curl"
cp err err2
cp err1 err
expect_clean_run "$curl"
exit 0
