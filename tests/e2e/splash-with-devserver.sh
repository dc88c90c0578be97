#!/bin/sh
# The waiting splash against a fresh loopback dev server.
#   splash-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPTS MODE
# ASSETS is served as the asset server's folder when it exists. MODE "play": the play
# button is tapped; the main theme and one entry chime are logged and the server hears
# the session start. MODE "update": the server's client is 1.2.0 and the language
# Russian; the update notice shows and the play button never does.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 scripts=$6 mode=$7

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
if [ -d "$assets" ]; then
    start_devserver "$devserver" "$work" --assets "$assets"
else
    start_devserver "$devserver" "$work"
fi

# run NAME SCRIPT STATUS [ARGS...]: one headless run in its own folder.
run() {
    name=$1 script=$2 expected=$3
    shift 3
    mkdir -p "$work/$name"
    (cd "$work/$name" && run_game "$kestrova" "$work/$name/storage" "$script" "$@" >out 2>err)
    status=$?
    if [ "$status" != "$expected" ]; then
        echo "$name: kestrova exited with $status, not $expected" >&2
        cat "$work/$name/out" "$work/$name/err" >&2
        exit 1
    fi
}

# says NAME COUNT TEXT: the run's error output has TEXT on exactly COUNT lines (any: at least one).
says() {
    found=$(grep -cF "$3" "$work/$1/err")
    if [ "$2" = any ] && [ "$found" -gt 0 ]; then return 0; fi
    if [ "$found" = "$2" ]; then return 0; fi
    echo "$1: \"$3\" is on $found lines of the error output, not $2:" >&2
    cat "$work/$1/err" >&2
    exit 1
}

case $mode in
play)
    run play "$scripts/splash-play.txt" 0
    [ -s "$work/play/play.png" ] || { echo "play: no screenshot play.png" >&2; exit 1; }
    says play any "audio: play app:/common/sounds/music_theme/MainTheme.mp3"
    says play 1 "audio: play app:/common/sounds/sounds/EnterGame.mp3"
    "$curl" -sf "$url/control/requests" | grep -qF '"path":"/api/session.init"' ||
        { echo "play: the dev server did not receive /api/session.init" >&2; exit 1; }
    ;;
update)
    "$curl" -sf -X POST -H 'Content-Type: application/json' -d '{"client_version":"1.2.0"}' \
        "$url/control/version" >/dev/null || { echo "the client version was not set" >&2; exit 1; }
    run notice "$scripts/splash-update-notice.txt" 0 --language ru
    run no-play "$scripts/splash-update-no-play.txt" 1 --language ru
    says no-play 1 "not visible after 20000 ms"
    ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
exit 0
