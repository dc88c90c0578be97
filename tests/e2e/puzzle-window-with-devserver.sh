#!/bin/sh
# Claims of the harbour puzzle's pieces "pp_1_1" to "pp_1_5" are queued on a fresh
# loopback dev server for the account that a fresh start makes; the script opens the album
# from the navigation bar, the puzzle window from its slot, drags a piece, closes the
# window and opens it again.
#   puzzle-window-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT PICTURE_LIGHT
# The run ends with 0; the four pictures are written, the dragged board differs from the
# first one and the reopened board is the dragged one (the window's area, in six tiles, is
# as light in both; the map's countdown at the left edge is left out); the server's
# progress holds the puzzle unlocked; no error report, no missing file or text.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6 light=$7
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$here/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_with_entries "$curl" "$kestrova" "$work/storage" "$script" \
    '{"item_id":"pp_1_1","amount":1},{"item_id":"pp_1_2","amount":1},{"item_id":"pp_1_3","amount":1},{"item_id":"pp_1_4","amount":1},{"item_id":"pp_1_5","amount":1}'
if [ "$status" != 0 ]; then
    echo "kestrova exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
expect_clean_run "$curl"
require_pictures "$kestrova" album.png puzzle.png moved.png reopened.png
# The lightness of the window's area in tiles of 424 x 375, one line each.
tiles() {
    for _y in 0 375; do
        for _x in 60 484 908; do
            "$light" "$1" $_x $_y 424 375 || exit 1
        done
    done
}
tiles puzzle.png >puzzle.light && tiles moved.png >moved.light && tiles reopened.png >reopened.light
if cmp -s puzzle.light moved.light; then
    echo "the dragged piece did not move" >&2
    exit 1
fi
cmp -s moved.light reopened.light || {
    echo "the reopened board is not the one left:" >&2
    paste moved.light reopened.light >&2
    exit 1
}

fetch_progress "$curl"
expect_row puzzle case_1:puzzle_1 '"locked":false'
exit 0
