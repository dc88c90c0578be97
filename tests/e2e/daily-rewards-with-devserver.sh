#!/bin/sh
# A fresh start against a fresh loopback dev server (SCRIPT): the daily login chain's first reward is
# collected from the window the map opens. The run ends with status 0, both screenshots
# are drawn, the chain's sound played, and the server's progress holds one
# "marathon_take_reward" case and the profile's reward day 2.
#   daily-rewards-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" marathon.png collected.png
grep -q "audio: play app:/common/sounds/sounds/Maraphon.mp3" err ||
    { echo "the chain's sound was not played" >&2; exit 1; }
fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases marathon_take_reward:1
grep -q '"reward_day":2' progress || { echo "the profile's reward day is not 2:" >&2; cat progress >&2; exit 1; }
expect_clean_run "$curl"
exit 0
