#!/bin/sh
# A fresh start against a loopback dev server regenerates energy: after one period on
# the map the server holds the period's cases and the profile's new energy.
#   energy-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The dev server must hold no error report afterwards, and the game's error output no
# missing file and no missing text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game "$kestrova" "$work/storage" "$script" >out 2>err ||
    { echo "kestrova failed:" >&2; cat out err >&2; exit 1; }

id=$("$curl" -sf "$url/control/accounts" | grep -o '"identifier":"[0-9]*"' | head -1 | grep -o '[0-9]*')
[ -n "$id" ] || { echo "the dev server has no account" >&2; exit 1; }
"$curl" -sf "$url/control/cases?identifier=$id" >cases || { echo "no cases" >&2; exit 1; }
"$curl" -sf "$url/control/progress?identifier=$id" >progress || { echo "no progress" >&2; exit 1; }
for type in timer_start_changed timer_append_health; do
    grep -q "\"$type\"" cases || { echo "the server holds no $type case:" >&2; cat cases >&2; exit 1; }
done
grep -q '"health":61' progress || { echo "the server's profile energy is not 61:" >&2; cat progress >&2; exit 1; }
expect_clean_run "$curl"
exit 0
