#!/bin/sh
# The gifts windows on one fresh storage folder against a fresh loopback dev server that
# knows the eight demo friends, with their levels and wishes. Run 1 (SCRIPT1) connects
# Facebook; a gift of two coffees from the first friend is queued meanwhile. Run 2
# (SCRIPT2), logged in to the remembered network, opens the gifts window, takes and thanks
# the gift and sends the first activator to all eight friends: eight free "gift" sends
# and one "thank" reach the server, the gift is charged once, and the profile counts eight
# free sends. No run reports an error, a missing file or a missing text.
# The answers of sends made together close their cases while the first one's upload is on
# its way, and such cases go with the next change: a third start (SCRIPT3) hands them over.
#   gifts-window-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT1 SCRIPT2 SCRIPT3
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script1=$6 script2=$7 script3=$8

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1

friends='[
 {"auth_key":"1000201","profile":{"level":4,"talent":"money","bonus_rate":20},"wish":[{"item_id":"coffee"},{"item_id":"salt"},{"item_id":"fan"},{"item_id":"mirror"},{"item_id":"heater"},{"item_id":"activ_notepad"},{"item_id":"activ_ruler"}]},
 {"auth_key":"1000202","profile":{"level":2,"talent":"exp","bonus_rate":15},"wish":[{"item_id":"activ_tokens"}]},
 {"auth_key":"1000203","profile":{"level":7,"talent":"energy","bonus_rate":25}},
 {"auth_key":"1000204","profile":{"level":3,"talent":"found","bonus_rate":15},"wish":[{"item_id":"salt"},{"item_id":"activ_eraser"}]},
 {"auth_key":"1000205","profile":{"level":1,"talent":"money","bonus_rate":10}},
 {"auth_key":"1000206","profile":{"level":5,"talent":"exp","bonus_rate":30},"wish":[{"item_id":"heater"}]},
 {"auth_key":"1000207","profile":{"level":2,"talent":"energy","bonus_rate":15}},
 {"auth_key":"1000208","profile":{"level":6,"talent":"found","bonus_rate":20},"wish":[{"item_id":"coffee"}]}]'
"$curl" -sf -X POST -H 'Content-Type: application/json' -d '{"friends":'"$friends"'}' "$url/control/friends" \
    >/dev/null || { echo "the friends were not given to the dev server" >&2; exit 1; }

run_game_or_fail "$kestrova" "$work/storage" "$script1"
expect_clean_run "$curl"
mv out out1 && mv err err1

# The gift waits for the account the remembered network logs in to.
"$curl" -sf "$url/control/accounts" >accounts || { echo "no accounts" >&2; exit 1; }
gift='{"type":"gift","item_id":"coffee","amount":2,"sender":"1000201"}'
for id in $(grep -o '"identifier":"[0-9]*"' accounts | grep -o '[0-9]*'); do
    "$curl" -sf -X POST -H 'Content-Type: application/json' \
        -d '{"identifier":"'"$id"'","kind":"gift","entries":['"$gift"']}' "$url/control/entries" >/dev/null ||
        { echo "the gift was not queued" >&2; exit 1; }
done

run_game_or_fail "$kestrova" "$work/storage" "$script2"
expect_clean_run "$curl"
require_pictures "$kestrova" send.png my_gifts.png select.png counter.png

"$curl" -sf "$url/control/requests?path=/api/users.sendGift" >sends || { echo "no requests" >&2; exit 1; }
count() { grep -o "$1" sends | wc -l | tr -d ' '; }
[ "$(count 'type=gift&')" = 8 ] || { echo "not eight gift sends:" >&2; cat sends >&2; exit 1; }
[ "$(count 'type=thank&')" = 1 ] || { echo "not one thank:" >&2; cat sends >&2; exit 1; }
# Every friend once.
for friend in 1000201 1000202 1000203 1000204 1000205 1000206 1000207 1000208; do
    grep -qF "auth_key=$friend&type=gift&" sends || { echo "no gift to $friend" >&2; exit 1; }
done

mv out out2 && mv err err2
run_game_or_fail "$kestrova" "$work/storage" "$script3"
expect_clean_run "$curl"
fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases gift_charge:1 gift_sent:8
rows profile | grep -qF '"free_gifts_count":8' || { echo "the profile counts no 8 free sends:" >&2; cat progress >&2; exit 1; }
tr -d ' \n' <cases | grep -qF '{"@pk":"1","@type":"gift","charged":true}' ||
    { echo "the gift is not charged:" >&2; cat cases >&2; exit 1; }
if grep -F "cannot be opened" err err1 err2 || grep -F "no key found" err err1 err2; then
    echo "a file or a text is missing (above)" >&2
    exit 1
fi
exit 0
