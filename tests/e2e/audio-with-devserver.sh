#!/bin/sh
# The music that follows the screens, against a fresh loopback dev server.
#   audio-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave map.png, room.png and apartment.png, none of
# them the black first frame. Its log must hold, in this order: the main theme and the
# map's theme started; every channel stopped when the game went to the background and
# the map's theme started when it came back; the pier's music fading in and its waves;
# the map's theme back on the map; the main theme in the apartment. No sound, file or
# text may be missing, the server may hold no error report, and the account one
# "room_open" case.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" map.png room.png apartment.png

main='audio: play app:/common/sounds/music_theme/MainTheme.mp3 on MUSIC at 0.25 from 80 ms, looping'
map='audio: play app:/common/sounds/music_theme/MapTheme.mp3 on MUSIC at 0.25 from 80 ms, looping'
cat >expected <<LINES
$main
$map
audio: every channel stops
$map
audio: play app-storage:/music/harbour.mp3 on MUSIC at 0.25 from 80 ms, looping, fading in
audio: play app-storage:/ambient/waves.mp3 on EMBIENT at 1 from 80 ms, looping
$map
$main
LINES
# The log's lines without their level, then each expected line found after the one before.
sed 's/^\[[a-z]*\] //' err >lines
awk 'NR == FNR { want[++n] = $0; next } i < n && $0 == want[i + 1] { i++ }
     END { if (i < n) { print "not in the log, in order: " want[i + 1]; exit 1 } }' expected lines >&2 ||
    { cat err >&2; exit 1; }
if grep -F 'audio: no file for' err >&2; then
    echo "the run missed a sound (above)" >&2
    exit 1
fi
expect_clean_run "$curl"
fetch_progress "$curl"
fetch_case_names "$curl"
expect_cases room_open:1
exit 0
