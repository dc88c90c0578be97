#!/bin/sh
# inspector_vera's phone chat from a fresh start against a fresh loopback dev server
# (SCRIPT): the notification sound plays, the chat opens over the map, the answers are
# sent and replied to, the contact goes offline and the chat closes by itself. The local
# store holds the contact's record, not completed (a row made with its defaults is no
# change the server is told of), and the server got one "smartphone_open" and one
# "smartphone_close" case and no error report; the game read every file and found every
# text it asked for. The screenshots chat.png, reply.png and after.png are not the black
# first frame.
#   phone-with-devserver.sh DEVSERVER KESTROVA CURL SQLITE ASSETS WORK SCRIPT
set -u
devserver=$1 kestrova=$2 curl=$3 sqlite=$4 assets=$5 work=$6 script=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" chat.png reply.png after.png

grep -qF "audio: play app:/common/sounds/sounds/Notification_2.mp3" err ||
    { echo "the notification sound did not play:" >&2; cat err >&2; exit 1; }
expect_clean_run "$curl"

# The store keeps the row as the object {"completed": false} (false is 02).
stored=$("$sqlite" "$work/storage/rur3.db" \
    "select hex(value) from members where key = 'contact_dialog' and member = 'inspector_vera'") ||
    { echo "the store rur3 cannot be read" >&2; exit 1; }
[ "$stored" = 01090109636F6D706C6574656402 ] ||
    { echo "the store holds the contact's row as '$stored', not {\"completed\": false}" >&2; exit 1; }
fetch_progress "$curl"
fetch_case_names "$curl"
for name in smartphone_open smartphone_close; do
    count=$(grep -cx "$name" paths)
    [ "$count" = 1 ] || { echo "$count $name cases, not one:" >&2; cat paths >&2; exit 1; }
done
exit 0
