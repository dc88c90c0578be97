#!/bin/sh
# A new player's story up to the end of quest 1.2, after which the map's corner button
# leads into the apartment.
#   corner-button-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The four shells, a salt and a fan (the collection's activators) are claimed for the
# account at its login. The run must end with status 0 and leave locked.png,
# mode-hint.png (the heroine's room-mode hint), task-item.png (the won warehouse's old
# letter over the result), dialog.png (her package dialog) and corner.png; afterwards the server holds quest 1.2 completed, the arrival interview
# completed, the package taken once, no error report, and the game's error output no
# missing file or text key.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_with_entries "$curl" "$kestrova" "$work/storage" "$script" \
    '{"item_id":"shell_1","amount":1},{"item_id":"shell_2","amount":1},{"item_id":"shell_3","amount":1},{"item_id":"shell_4","amount":1},{"item_id":"salt","amount":1},{"item_id":"fan","amount":1}'
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
require_pictures "$kestrova" locked.png mode-hint.png task-item.png dialog.png corner.png
fetch_progress "$curl"
expect_row quest case_1:1.2 '"state":"completed"'
expect_row dialog case_1:harbour_arrival '"completed":true'
fetch_case_names "$curl"
expect_cases item_taked:1
expect_clean_run "$curl"
exit 0
