#!/bin/sh
# The intro from the settings window, against a fresh loopback dev server.
#   video-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT
# The run must end with status 0 and leave video1.png and video2.png (two different
# frames of the film), skip.png, after-skip.png and after-end.png. Its log must hold, in
# this order: the film opened at its size, its ending by two taps (not watched), then its
# ending at its last half second (watched). No file or text may be missing and the server
# may hold no error report.
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script=$6

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_or_fail "$kestrova" "$work/storage" "$script"
require_pictures "$kestrova" video1.png video2.png skip.png after-skip.png after-end.png
if cmp -s video1.png video2.png; then
    echo "video1.png and video2.png are the same picture" >&2
    exit 1
fi

cat >expected <<LINES
video: opened app-storage:/common/video/intro_en.mp4 640x360 8.00 s
video: ended intro watched=false
video: opened app-storage:/common/video/intro_en.mp4 640x360 8.00 s
video: ended intro watched=true
LINES
sed 's/^\[[a-z]*\] //' err >lines
awk 'NR == FNR { want[++n] = $0; next } i < n && $0 == want[i + 1] { i++ }
     END { if (i < n) { print "not in the log, in order: " want[i + 1]; exit 1 } }' expected lines >&2 ||
    { cat err >&2; exit 1; }
if grep -F 'cannot be played' err >&2; then
    echo "the log has a video that cannot be played (above)" >&2
    exit 1
fi
expect_clean_run "$curl"
exit 0
