#!/bin/sh
# The story's first interview from a fresh start against a fresh loopback dev server
# (SCRIPT): claiming quest 1.1 queues "harbour_arrival", made as a row not completed;
# entering the map again passes it over with one line and leaves the row as it was. The
# server's progress holds the row and the quest completed; the server got no error
# report, and the game read every file and found every text it asked for. The
# screenshots quest.png, claimed.png and back.png are not the black first frame.
#   interview-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" quest.png claimed.png back.png

skipped=$(grep -cF "interview: harbour_arrival has no screen in this build, skipped" err)
[ "$skipped" = 1 ] || { echo "the arrival was passed over $skipped times, not once:" >&2; cat err >&2; exit 1; }
if grep -E "cannot be opened|no key found" err >&2; then
    echo "a file or a text was missing" >&2
    exit 1
fi
"$curl" -sf "$url/control/reports" >reports || { echo "the reports could not be read" >&2; exit 1; }
[ "$(tr -d ' \n' <reports)" = "[]" ] || { echo "the server got error reports:" >&2; cat reports >&2; exit 1; }

fetch_progress "$curl"
expect_row dialog case_1:harbour_arrival '"completed":false'
expect_row quest case_1:1.1 '"state":"completed"'
exit 0
