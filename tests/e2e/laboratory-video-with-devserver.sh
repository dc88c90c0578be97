#!/bin/sh
# One run on a fresh storage folder against a fresh loopback dev server, with the offer
# wall's key set. Claims of the blueprint "bp_tide_chart", one "ink" and three "paper" are
# queued for the account that the run makes; in the harbour laboratory the card starts the
# research, the video panel's video halves it, the slot finishes the rest and takes the
# result. The run must end with status 0 and its two pictures, report no error, miss no
# file or text, journal the placement's request, load, showing and dismissal, and leave the
# server with one video speed-up case (no parameters), the research taken and the tide chart given.
#   laboratory-video-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
KESTROVA_OFFER_WALL_KEY=e2e-sandbox
export KESTROVA_OFFER_WALL_KEY
run_game_with_entries "$curl" "$kestrova" "$work/storage" "$script" \
    '{"item_id":"bp_tide_chart","amount":1},{"item_id":"ink","amount":1},{"item_id":"paper","amount":3}'
if [ "$status" != 0 ]; then
    echo "the run exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
require_pictures "$kestrova" offer.png halved.png
for step in video-request video-ready video-shown video-dismissed; do
    grep -F '"speed_up_craft_Lumbrix"' "$work/storage/native-events.jsonl" | grep -qF "\"$step\"" ||
        { echo "the journal has no $step of the laboratory's placement:" >&2; cat "$work/storage/native-events.jsonl" >&2; exit 1; }
done
grep -q "audio: play app:/common/sounds/sounds/ResearchSpeedUp.mp3" err ||
    { echo "the speed-up's sound did not play:" >&2; cat err >&2; exit 1; }
expect_clean_run "$curl"
fetch_progress "$curl"
research=$(rows research | grep -F '"item_name":"bp_tide_chart"')
[ -n "$research" ] || { echo "no research of bp_tide_chart:" >&2; cat progress >&2; exit 1; }
printf '%s' "$research" | grep -qF '"completed":true' || { echo "the research is not taken: $research" >&2; exit 1; }
expect_row item tide_chart '"amount":1'
# The video's case has no parameters and moves the research's start; the slot's finish
# has a case of the same name with the blueprint's id.
fetch_case_names "$curl"
[ "$(grep -o '"context":{"@type":"research_speed_up"}' cases | wc -l)" = 1 ] ||
    { echo "not one video speed-up case:" >&2; cat cases >&2; exit 1; }
grep -qF '"@type":"research","start_time":' cases ||
    { echo "no case moves the research's start:" >&2; cat cases >&2; exit 1; }
exit 0
