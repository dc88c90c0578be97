#!/bin/sh
# Two runs on one fresh storage folder against a fresh loopback dev server. In the first
# (SCRIPT1) the server delivers two gifts of coffee and a friend's help for the pier from a
# friend it knows nothing of: the gifts badge lights, the help is one buff of power 15,
# charged once for the server, and the "have_gift" (10) and "room_buff" (12) reminders are
# set for 09:00 of the first day (five hours ahead, out of the night). The second (SCRIPT2)
# starts a day and an hour later: the help has run out and its reminder is cancelled. No
# run reports an error, a missing file or a missing text.
#   gifts-with-devserver.sh DEVSERVER KESTROVA CURL SQLITE ASSETS WORK SCRIPT1 SCRIPT2
set -u
devserver=$1 kestrova=$2 curl=$3 sqlite=$4 assets=$5 work=$6 script1=$7 script2=$8
nine_am_ms=1798794000000 # 2027-01-01T09:00:00Z

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1
journal=$work/storage/native-events.jsonl

gift='{"type":"gift","item_id":"coffee","amount":2,"sender":"fb-demo-2001"}'
help='{"type":"friend_help","item_id":"pier","amount":1,"sender":"fb-demo-2001"}'
(exec_game "$kestrova" "$work/storage" "$script1") >out 2>err &
game=$!
id=
for _ in $(seq 600); do
    id=$("$curl" -sf "$url/control/accounts" | sed -n 's/.*"identifier":"\([0-9]*\)".*/\1/p' | head -n 1)
    [ -n "$id" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
[ -n "$id" ] || { wait "$game"; echo "the game made no account" >&2; cat out err >&2; exit 1; }
keys=$("$curl" -sf -X POST -H 'Content-Type: application/json' \
    -d '{"identifier":"'"$id"'","kind":"gift","entries":['"$gift,$gift,$help"']}' "$url/control/entries") ||
    { echo "the gifts were not queued" >&2; kill "$game"; exit 1; }
wait "$game"
status=$?
[ "$status" = 0 ] || { echo "kestrova exited with $status, not 0" >&2; cat out err >&2; exit 1; }
expect_clean_run "$curl"
mv out out1 && mv err err1
cp "$journal" journal1
require_pictures "$kestrova" gifts.png enter.png

# The help's key is the third one queued.
help_key=$(printf '%s' "$keys" | grep -o '"[^"]*"' | grep -v '"keys"' | sed -n 3p | tr -d '"')
[ -n "$help_key" ] || { echo "no key for the help in $keys" >&2; exit 1; }
fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases gift_charge:1
grep -qF '"gift_id":"'"$help_key"'"' cases || { echo "the charge names no $help_key:" >&2; cat cases >&2; exit 1; }

events() { grep -F '"sdk":"notifications","event":"'"$2"'"' "$1"; }
for reminder in 10 12; do
    events journal1 schedule | grep -F "\"id\":\"$reminder\"" | grep -qF "\"at\":\"$nine_am_ms\"" ||
        { echo "no reminder $reminder for 09:00:" >&2; cat journal1 >&2; exit 1; }
done

# The buffs' entries, each a member of "socialBuffs"; the help is stored as an object whose
# "target" is "pier" and whose "power" is the whole number 15.
buffs() {
    "$sqlite" "$work/storage/rur3.db" "select hex(value) from members where key = 'socialBuffs'"
}
stored=$(buffs) || { echo "the store rur3 cannot be read" >&2; exit 1; }
[ "$(printf '%s\n' "$stored" | grep -c .)" = 1 ] || { echo "not one buff stored: $stored" >&2; exit 1; }
pier=$(printf 'target\006\004pier' | od -An -tx1 | tr -d ' \n' | tr a-f A-F)
power=$(printf 'power\005\036' | od -An -tx1 | tr -d ' \n' | tr a-f A-F)
case "$stored" in
    *"$pier"*"$power"*) ;;
    *) echo "the stored buff is not the pier's of power 15: $stored" >&2; exit 1 ;;
esac

run_game_or_fail "$kestrova" "$work/storage" "$script2" --clock-start 2027-01-02T01:00:00Z
expect_clean_run "$curl"
mv out out2 && mv err err2
lines1=$(wc -l <journal1)
tail -n "+$((lines1 + 1))" "$journal" >journal2
# The device files a cancel of an earlier run's alarm by the alarm alone: the one id 12 had.
alarm12=$(events journal1 schedule | grep -F '"id":"12"' | tail -n 1 | sed 's/.*"alarm":"\([0-9]*\)".*/\1/')
[ -n "$alarm12" ] || { echo "no alarm for the reminder 12" >&2; exit 1; }
events journal2 cancel | grep -qF '"alarm":"'"$alarm12"'"' ||
    { echo "the help's reminder (alarm $alarm12) was not cancelled:" >&2; cat journal2 >&2; exit 1; }
[ -z "$(buffs)" ] || { echo "a buff is still stored: $(buffs)" >&2; exit 1; }

for log in err1 err2; do
    if grep -E "cannot be opened|no key found" "$log" >&2; then
        echo "$log has a missing file or a missing text" >&2
        exit 1
    fi
done
exit 0
