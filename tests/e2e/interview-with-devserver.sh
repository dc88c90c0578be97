#!/bin/sh
# The story's first interview from a fresh start against a fresh loopback dev server
# (SCRIPT): claiming quest 1.1 queues "harbour_arrival"; the pier's next win brings it out
# before the map, with the intro caption and video first for the new player. The caption's
# sound plays, the server's progress holds the interview completed, one "intro_video_started"
# and one "intro_video_watched" case, and the metrics row no longer on its first start; the
# server got no error report, and the game read every file and found every text it asked
# for. The screenshots video.png, interview.png, second.png and map.png are not of one colour.
#   interview-with-devserver.sh DEVSERVER KESTROVA CURL SQLITE ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 sqlite=$4 assets=$5 work=$6 script=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" video.png interview.png second.png map.png

grep -qF "audio: play app:/common/sounds/sounds/CaseStart.mp3" err ||
    { echo "the caption's sound was not played:" >&2; cat err >&2; exit 1; }
expect_clean_run "$curl"

fetch_progress "$curl"
expect_row dialog case_1:harbour_arrival '"completed":true'
rows metrics | grep -qF '"first_start":false' ||
    { echo "the metrics row is still on its first start:" >&2; cat progress >&2; exit 1; }
fetch_case_names "$curl"
expect_cases intro_video_started:1 intro_video_watched:1
exit 0
