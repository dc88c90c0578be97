#!/bin/sh
# The city map from a fresh start against a fresh loopback dev server (SCRIPT): the map
# plays its theme, the first quest is claimed from its window after two pier wins, and
# the server's progress then holds quest 1.1 completed, 1.2 in progress and the warehouse
# opened. The screenshots map.png, quest.png and unlocked.png are not the black first frame.
#   map-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game "$kestrova" "$work/storage" "$script" >out 2>err
status=$?
[ "$status" = 0 ] || { echo "kestrova exited with $status" >&2; cat out err >&2; exit 1; }
grep -qF "audio: play app:/common/sounds/music_theme/MapTheme.mp3" err ||
    { echo "the map's theme did not play:" >&2; cat err >&2; exit 1; }
for picture in map.png quest.png unlocked.png; do
    [ -s "$picture" ] || { echo "no screenshot $picture" >&2; exit 1; }
    fail_if_black "$kestrova" "$picture" "$picture"
done

id=$("$curl" -sf "$url/control/accounts" | grep -o '"identifier":"[0-9]*"' | head -1 | grep -o '[0-9]*')
[ -n "$id" ] || { echo "the dev server has no account" >&2; exit 1; }
"$curl" -sf "$url/control/progress?identifier=$id" >progress || { echo "no progress" >&2; exit 1; }
tr -d '\n' <progress | sed 's/},{/}\n{/g' >rows
grep -F '"case_1:1.1"' rows | grep -qF '"completed"' ||
    { echo "quest 1.1 is not completed:" >&2; cat progress >&2; exit 1; }
grep -F '"case_1:1.2"' rows | grep -qF '"in_progress"' ||
    { echo "quest 1.2 is not in progress:" >&2; cat progress >&2; exit 1; }
grep -F '"case_1:warehouse"' rows | grep -qF '"active":true' ||
    { echo "the warehouse is not opened:" >&2; cat progress >&2; exit 1; }
exit 0
