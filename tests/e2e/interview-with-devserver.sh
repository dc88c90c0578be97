#!/bin/sh
# The story's first interview from a fresh start against a fresh loopback dev server
# (SCRIPT): claiming quest 1.1 queues "harbour_arrival", made as a row not completed;
# entering the map again passes it over with one line and leaves the row as it was. The
# local store holds the row, not completed (a row made with its defaults is no change
# the server is told of), and the server's progress the quest completed; the server got
# no error report, and the game read every file and found every text it asked for. The
# screenshots quest.png, claimed.png and back.png are not the black first frame.
#   interview-with-devserver.sh DEVSERVER KESTROVA CURL SQLITE ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 sqlite=$4 assets=$5 work=$6 script=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" quest.png claimed.png back.png

skipped=$(grep -cF "interview: harbour_arrival has no screen in this build, skipped" err)
[ "$skipped" = 1 ] || { echo "the arrival was passed over $skipped times, not once:" >&2; cat err >&2; exit 1; }
expect_clean_run "$curl"

fetch_progress "$curl"
expect_row quest case_1:1.1 '"state":"completed"'
# The store keeps the row as the object {"completed": false} (false is 02).
stored=$("$sqlite" "$work/storage/rur3.db" \
    "select hex(value) from members where key = 'dialog' and member = 'case_1:harbour_arrival'") ||
    { echo "the store rur3 cannot be read" >&2; exit 1; }
[ "$stored" = 01090109636F6D706C6574656402 ] ||
    { echo "the store holds the arrival's row as '$stored', not {\"completed\": false}" >&2; exit 1; }
exit 0
