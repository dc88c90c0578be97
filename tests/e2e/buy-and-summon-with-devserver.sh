#!/bin/sh
# A new player's two purchases at the pier against a fresh loopback dev server: a bomb
# from the enter window's power-ups and a gargoyle statue from the anomaly window, which
# then summons the gargoyle into the pier.
#   buy-and-summon-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave the screenshots accept.png and summoned.png,
# neither the black first frame; afterwards the server holds two "item_buyed" cases and
# one "anomaly_summon", the pier's row with its gargoyle and the profile's 13 hard
# currency (20, less 5 for the bomb and 2 for the statue).
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
here=$(cd "$(dirname "$0")" && pwd)
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" accept.png summoned.png

fetch_progress "$curl"
grep -F '"@pk":"case_1:pier"' rows | grep -qF '"game_anomaly":"garguly"' ||
    { echo "the server's progress holds no pier row with its gargoyle:" >&2; cat progress >&2; exit 1; }
grep -qF '"hard_currency":13' rows ||
    { echo "the server's profile does not hold 13 hard currency:" >&2; cat progress >&2; exit 1; }
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
awk -f "$here/casepaths.awk" cases | sed 's|.*/||' >paths
for expected in item_buyed:2 anomaly_summon:1; do
    name=${expected%:*} count=${expected#*:}
    [ "$(grep -c "^$name\$" paths)" = "$count" ] ||
        { echo "not $count $name cases:" >&2; cat paths >&2; exit 1; }
done
expect_clean_run "$curl"
exit 0
