#!/bin/sh
# A fresh start against a fresh loopback dev server (SCRIPT): the daily login chain's first reward is
# collected from the window the map opens, then, with the offer wall's key set, a video is
# watched in the ad-reward window the navigation bar opens. The run ends with status 0,
# every screenshot is drawn, the chain's sound played, and the server's progress holds one
# "marathon_take_reward" and one "ad_reward" case, the profile's reward day 2 and at least
# 90 energy (60 and the video's 30), and the top bar's energy label, after the window is
# closed, reads 90 (LIGHT reads its pixels).
#   daily-rewards-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT LIGHT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6 light=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
KESTROVA_OFFER_WALL_KEY=e2e-sandbox
export KESTROVA_OFFER_WALL_KEY
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" marathon.png collected.png ad_reward.png cooldown.png closed.png
# The label's first digit: a 9 is lit at its top right, where a 6 is open, and open at its
# bottom left, where a 6 is lit.
topRight=$("$light" closed.png 373 36 2 3) || exit 1
bottomLeft=$("$light" closed.png 369 42 2 2) || exit 1
awk -v a="$topRight" -v b="$bottomLeft" 'BEGIN { exit !(a > b + 30) }' ||
    { echo "the energy label does not read 90 (first digit: top right $topRight, bottom left $bottomLeft)" >&2; exit 1; }
grep -q "audio: play app:/common/sounds/sounds/Maraphon.mp3" err ||
    { echo "the chain's sound was not played" >&2; exit 1; }
fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases marathon_take_reward:1 ad_reward:1
health=$(rows profile | grep -o '"health":[0-9]*' | grep -o '[0-9]*$')
[ -n "$health" ] && [ "$health" -ge 90 ] || { echo "the profile's energy is not 90 or more:" >&2; cat progress >&2; exit 1; }
grep -q '"reward_day":2' progress || { echo "the profile's reward day is not 2:" >&2; cat progress >&2; exit 1; }
expect_clean_run "$curl"
exit 0
