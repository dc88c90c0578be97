#!/bin/sh
# Two runs on one fresh storage folder against a fresh loopback dev server. The first
# (SCRIPT1) claims quest 1.1, the project's enabling event: the device's notifications,
# prepared at the start with their channel and the push registration, then set the seven
# offline reminders, and the store keeps `allowed`. The second (SCRIPT2) starts half an
# hour later on the virtual clock and sets the reminders anew, after its own start. No run
# reports an error, a missing file or a missing text.
#   notifications-with-devserver.sh DEVSERVER KESTROVA CURL SQLITE ASSETS WORK SCRIPT1 SCRIPT2
set -u
devserver=$1 kestrova=$2 curl=$3 sqlite=$4 assets=$5 work=$6 script1=$7 script2=$8
second_start=2027-01-01T00:30:00Z second_start_ms=1798763400000

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"
cd "$work" || exit 1
journal=$work/storage/native-events.jsonl

run_game_or_fail "$kestrova" "$work/storage" "$script1"
expect_clean_run "$curl"
mv out out1 && mv err err1
cp "$journal" journal1

# The journal's lines of one sdk and event, one a line.
events() { grep -F "\"sdk\":\"$2\",\"event\":\"$3\"" "$1"; }
# Ends the script unless JOURNAL has the seven reminders (ids 1 to 7) scheduled after
# the first line that matches AFTER, each at a time later than FROM (ms).
expect_reminders() {
    _journal=$1 _after=$2 _from=$3
    _line=$(grep -nF -e "$_after" "$_journal" | head -n 1 | cut -d: -f1)
    [ -n "$_line" ] || { echo "no \"$_after\" in the journal:" >&2; cat "$_journal" >&2; exit 1; }
    tail -n "+$_line" "$_journal" >later
    for _id in 1 2 3 4 5 6 7; do
        _at=$(events later notifications schedule | grep -F "\"id\":\"$_id\"" | tail -n 1 |
            sed 's/.*"at":"\([0-9]*\)".*/\1/')
        [ -n "$_at" ] || { echo "no reminder $_id scheduled:" >&2; cat later >&2; exit 1; }
        [ "$_at" -gt "$_from" ] || { echo "reminder $_id is due at $_at, not after $_from" >&2; exit 1; }
    done
}

events journal1 notifications init >/dev/null || { echo "the notifications were not prepared" >&2; exit 1; }
events journal1 notifications channel | grep -qF '"id":"Lumbrix"' ||
    { echo "no channel Lumbrix:" >&2; cat journal1 >&2; exit 1; }
events journal1 push init >/dev/null || { echo "no push registration" >&2; cat journal1 >&2; exit 1; }
events journal1 push consent >/dev/null || { echo "no push consent" >&2; cat journal1 >&2; exit 1; }
grep -qF "notifications: the enabling event happened" err1 ||
    { echo "the claim did not enable the notifications:" >&2; cat err1 >&2; exit 1; }
# Before the claim the reminders wait for the enabling.
first_init=$(grep -nF '"sdk":"notifications","event":"init"' journal1 | tail -n 1 | cut -d: -f1)
[ "$(head -n "$first_init" journal1 | events - notifications schedule | wc -l)" = 0 ] ||
    { echo "something was scheduled before the enabling:" >&2; cat journal1 >&2; exit 1; }
expect_reminders journal1 '"sdk":"notifications","event":"channel"' 1798761600000
# The journal never holds the texts.
if grep -F -e "title" -e "message" journal1 >&2; then echo "the journal holds texts" >&2; exit 1; fi

# true is stored as 0103.
allowed=$("$sqlite" "$work/storage/rur3.db" \
    "select hex(value) from members where key = 'localNotifi' and member = 'allowed'") ||
    { echo "the store rur3 cannot be read" >&2; exit 1; }
[ "$allowed" = 0103 ] || { echo "the store holds allowed as '$allowed', not true" >&2; exit 1; }

run_game_or_fail "$kestrova" "$work/storage" "$script2" --clock-start "$second_start"
expect_clean_run "$curl"
mv out out2 && mv err err2
lines1=$(wc -l <journal1)
tail -n "+$((lines1 + 1))" "$journal" >journal2
expect_reminders journal2 '"sdk":"notifications","event":"init"' "$second_start_ms"

for log in err1 err2; do
    if grep -E "cannot be opened|no key found" "$log" >&2; then
        echo "$log has a missing file or a missing text" >&2
        exit 1
    fi
done
require_pictures "$kestrova" claimed.png map.png
exit 0
