#!/bin/sh
# The first case's road from a new player's first start to the second case, in runs over
# one storage folder against one loopback dev server; each run is a separate start that
# reads its progress back from the storage folder and the server, half an hour of game
# time after the one before.
#   whole-case-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPTS
# SCRIPTS holds whole-case-N.txt for each run. Run 1 is played with the four shells, a
# salt and a fan claimed for the account at its login. Run 4 is played with the server
# down (its address unreachable, as a device without a connection finds it); run 5,
# online again on the same address and the same server state, must bring its progress to
# the server once and in order. After each run the server's progress is checked; at the
# end its error reports must be empty and no run's error output may name a missing file
# or text key. Every screenshot the scripts take must be there and not the black frame.
# The road's game and wall time are printed at its end.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 scripts=$6

# Run 4 plays offline; "no" plays it online like the others.
offline_run_4=yes

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets" --db "$work/server.db"
port=${url##*:}
cd "$work" || exit 1
started=$(date +%s)
frames=0

# After a run: its output kept as outN/errN, its frames counted, its screenshots checked.
#   finish_run N STATUS
finish_run() {
    keep_run "$1" "$2"
    _frames=$(sed -n 's/.*kestrova: stopped after \([0-9]*\) frames.*/\1/p' err | tail -n 1)
    frames=$((frames + ${_frames:-0}))
    require_pictures "$kestrova" $(sed -n 's/^screenshot //p' "$scripts/whole-case-$1.txt")
}

# Runs the game for run N of the road starting at CLOCK.
#   play N CLOCK
play() {
    run_game "$kestrova" "$work/storage" "$scripts/whole-case-$1.txt" --clock-start "$2" >out 2>err
    finish_run "$1" "$(status_past_tracer_crash $?)"
}

# Run 1: the tutorial, quests 1.1 and 1.2, the interview, the phone chat, the login reward.
run_game_with_entries "$curl" "$kestrova" "$work/storage" "$scripts/whole-case-1.txt" \
    '{"item_id":"shell_1","amount":1},{"item_id":"shell_2","amount":1},{"item_id":"shell_3","amount":1},{"item_id":"shell_4","amount":1},{"item_id":"salt","amount":1},{"item_id":"fan","amount":1}'
finish_run 1 "$status"
fetch_progress "$curl"
expect_row case case_1 '"state":"active"'
expect_row quest case_1:1.1 '"state":"completed"'
expect_row quest case_1:1.2 '"state":"completed"'
expect_row quest case_1:1.3 '"state":"in_progress"'
expect_row quest_task case_1:1.2:t1 '"completed":true'
expect_row collection case:harbour_shells '"collected":true'
expect_row dialog case_1:harbour_arrival '"completed":true'
expect_row tutor tutor_first_room '"completed":true'
for place in pier warehouse lighthouse harbour_square; do expect_row location "case_1:$place" '"active":true'; done
expect_row room case_1:pier '"skill_points":20'
expect_row item pier_key '"amount":1'
expect_row item pp_1_1 '"amount":1'
expect_row profile me '"level":2' '"reward_day":2'
expect_row snatchen fisherman_stall '"active":true'

# Run 2: the lighthouse twice, quest 1.3's any-room and anomaly tasks.
play 2 2027-01-01T00:30:00Z
fetch_progress "$curl"
expect_row quest_task case_1:1.3:t1 '"completed":true'
expect_row quest_task case_1:1.3:t2 '"completed":true'
expect_row quest case_1:1.3 '"state":"in_progress"'

# Run 3: the apartment, the store and the gifts.
# Facebook is connected in the run; the server knows the first of the player's demo
# friends, who has sent two coffees.
"$curl" -sf -X POST -H 'Content-Type: application/json' \
    -d '{"friends":[{"auth_key":"1000201","profile":{"level":4,"talent":"money","bonus_rate":20}}]}' \
    "$url/control/friends" >/dev/null || { echo "the friend was not given to the dev server" >&2; exit 1; }
"$curl" -sf -X POST -H 'Content-Type: application/json' \
    -d '{"identifier":"'"$id"'","kind":"gift","entries":[{"type":"gift","item_id":"coffee","amount":2,"sender":"1000201"}]}' \
    "$url/control/entries" >/dev/null || { echo "the friend's gift was not queued" >&2; exit 1; }
balance() { row profile me | sed -n 's/.*"'"$1"'":\([0-9]*\).*/\1/p'; }
coins=$(balance soft_currency) crystals=$(balance hard_currency)
play 3 2027-01-01T01:00:00Z
fetch_progress "$curl"
fetch_case_names "$curl"
echo "run 3: coins $coins -> $(balance soft_currency), crystals $crystals -> $(balance hard_currency)"
# The lamp at its first level, showing the worn one; its start paid 150 coins, the coffee 40
# and the speed-up one crystal. The coffee bought and the two given are drunk as they come.
expect_row decor lamp '"level":1' '"chosen":0' '"upgrade_start_time":-1'
expect_cases decor_upgrage_started:1 decor_speed_up:1 item_buyed:1 gift_charge:1 gift_sent:1
expect_row profile me "\"soft_currency\":$((coins - 190))" "\"hard_currency\":$((crystals - 1))"
tr -d ' \n' <cases | grep -qF '"@type":"item_buyed","item_id":"coffee"' ||
    { echo "no coffee was bought:" >&2; cat cases >&2; exit 1; }
"$curl" -sf "$url/control/requests?path=/api/users.sendGift" >sends || { echo "no requests" >&2; exit 1; }
for type in thank gift; do
    [ "$(grep -o "auth_key=1000201&type=$type&" sends | wc -l)" = 1 ] ||
        { echo "not one $type to the friend:" >&2; cat sends >&2; exit 1; }
done
expect_clean_run "$curl"

# Run 4: the exchange trade, the hexagon game twice (the first on another picture uses up
# the task's attempt), the festival's side quest and quest 1.3 claimed.
fetch_progress "$curl"
cp progress progress-before-4
fetch_cases "$curl"
cp ids ids-before-4
trades=$(count_cases '"@type":"snetchen_exchange"')
if [ "$offline_run_4" = yes ]; then
    kill "$server" && wait "$server" 2>/dev/null
    play 4 2027-01-01T01:30:00Z
    grep -q "web: .*127.0.0.1:$port/api/.* failed" err || { echo "run 4 reached the server" >&2; exit 1; }
    start_devserver "$devserver" "$work" --assets "$assets" --db "$work/server.db" --port "$port"
    fetch_progress "$curl"
    cmp -s progress progress-before-4 || { echo "the server's progress moved while it was down" >&2; exit 1; }
else
    play 4 2027-01-01T01:30:00Z
fi

# Run 5, online: what run 4 did reaches the server first; the laboratory's tide chart and
# the craft bench's kit (quest 1.4), the case's newspaper page, the after-case video and
# the second case's first quest with its interview.
play 5 2027-01-01T02:00:00Z
fetch_cases "$curl"
expect_cases_once_in_order ids-before-4 "run 4"
[ "$(count_cases '"@type":"snetchen_exchange"')" = $((trades + 1)) ] ||
    { echo "not one exchange case of run 4:" >&2; cat contexts >&2; exit 1; }
[ "$(count_cases '"@type":"quest_complete"' '"quest_id":"1.3"')" = 1 ] ||
    { echo "not one completion case of quest 1.3:" >&2; cat contexts >&2; exit 1; }
fetch_progress "$curl"
expect_row quest case_1:1.3 '"state":"completed"'
expect_row quest_task case_1:1.3:t3 '"completed":true'
expect_row quest_task case_1:1.3:t4 '"completed":true'
for place in harbour_lab craft_harbour; do expect_row location "case_1:$place" '"active":true'; done
expect_row quest_task case_1:1.4:t1 '"completed":true'
expect_row quest_task case_1:1.4:t2 '"completed":true'
expect_row quest case_1:1.4 '"state":"completed"'
expect_row item tide_chart '"amount":1'
expect_row item research_lens '"amount":1'
expect_row case case_1 '"state":"completed"'
expect_row case case_2 '"state":"active"'
expect_row quest case_2:2.1 '"state":"in_progress"'
for piece in pp_1_3 pp_1_4 pp_1_5 pp_1_6; do expect_row item $piece '"amount":1'; done

# Run 6: the second case on the map; the harbour puzzle from the album.
play 6 2027-01-01T02:30:00Z
fetch_progress "$curl"
expect_row case case_2 '"state":"active"'
expect_row puzzle case_1:puzzle_1 '"locked":false' '"collected":true'
expect_clean_run "$curl"
echo "the road: $frames frames ($((frames / 60)) s of game time at 60 frames a second), $(($(date +%s) - started)) s of wall time"
exit 0
