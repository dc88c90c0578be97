#!/bin/sh
# Two runs on one fresh storage folder against a fresh loopback dev server that knows the
# demo's Facebook friends (their levels, experience, talents and the locations they play).
# The first run (SCRIPT1) connects Facebook from the accounts window; the second (SCRIPT2)
# opens the friends window, visits a friend from page 2, helps the friend's pier (tapped
# twice), switches to another friend on the strip and back, then to a third and home at
# once. The server then holds one "friend_help" for the pier, two "friends_room_visited"
# cases and two friends' visit records; no run reports an error, a missing file or a
# missing text.
#   friends-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT1 SCRIPT2
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script1=$6 script2=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1

friend() {
    printf '{"auth_key":"%s","profile":{"level":%s,"experience":%s,"talent":"%s","bonus_rate":%s},' "$1" "$2" "$3" "$4" "$5"
    printf '"location":[{"@pk":"case_1:pier"},{"@pk":"case_1:warehouse"}]}'
}
friends="$(friend 1000201 3 120 money 0.1),$(friend 1000202 2 40 exp 0.1),$(friend 1000203 4 300 energy 0.2)"
friends="$friends,$(friend 1000204 5 410 found 0.1),$(friend 1000205 2 60 money 0.15)"
for extra in 1000206 1000207 1000208; do friends="$friends,$(friend $extra 3 90 exp 0.1)"; done
"$curl" -sf -X POST -H 'Content-Type: application/json' -d '{"friends":['"$friends"']}' "$url/control/friends" \
    >/dev/null || { echo "the friends were not set" >&2; exit 1; }

run_game_or_fail "$kestrova" "$work/storage" "$script1"
expect_clean_run "$curl"
mv out out1 && mv err err1

run_game_or_fail "$kestrova" "$work/storage" "$script2"
expect_clean_run "$curl"
require_pictures "$kestrova" friends.png page2.png reward.png friend_map.png back.png

"$curl" -sf "$url/control/requests?path=/api/users.sendGift" >gifts || { echo "no requests" >&2; exit 1; }
helps=$(grep -o 'type=friend_help&item_id=[a-z_]*' gifts | grep -c 'item_id=pier$')
[ "$helps" = 1 ] || { echo "not one friend_help for the pier:" >&2; cat gifts >&2; exit 1; }

fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases friends_room_visited:2
visits=$(rows room_buff_friend | grep -c '"@pk"')
[ "$visits" = 2 ] || { echo "not two friends' visit records:" >&2; rows room_buff_friend >&2; exit 1; }
exit 0
