#!/bin/sh
# One run on a fresh storage folder against a fresh loopback dev server. Claims of the
# blueprint "bp_tide_chart", one "ink" and three "paper" are queued for the account that
# the run makes; the harbour laboratory is opened, its card starts the research, the slot
# finishes it for hard currency and takes the result. The run must end with status 0 and
# its two pictures, play the laboratory's sound, report no error, miss no file or text,
# and leave the server's progress with the research taken and the tide chart given.
#   laboratory-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_with_entries "$curl" "$kestrova" "$work/storage" "$script" \
    '{"item_id":"bp_tide_chart","amount":1},{"item_id":"ink","amount":1},{"item_id":"paper","amount":3}'
if [ "$status" != 0 ]; then
    echo "the run exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
require_pictures "$kestrova" lab.png running.png
grep -q "audio: play app:/common/sounds/sounds/ResearchPat.mp3" err ||
    { echo "the laboratory's sound did not play:" >&2; cat err >&2; exit 1; }
expect_clean_run "$curl"
fetch_progress "$curl"
research=$(rows research | grep -F '"item_name":"bp_tide_chart"')
[ -n "$research" ] || { echo "no research of bp_tide_chart:" >&2; cat progress >&2; exit 1; }
printf '%s' "$research" | grep -qF '"completed":true' || { echo "the research is not taken: $research" >&2; exit 1; }
expect_row item tide_chart '"amount":1'
exit 0
