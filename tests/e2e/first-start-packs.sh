#!/bin/sh
# Two starts of kestrova headless on one storage folder against a loopback dev server
# that serves the built asset folder ASSETS.
#   first-start-packs.sh DEVSERVER KESTROVA ASSETS WORK SCRIPT
# The first start must store the packs the first start needs and the server's pack
# list; the second must fetch no pack.
set -u
devserver=$1 kestrova=$2 assets=$3 work=$4 script=$5

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets" --verbose

start() {
    run_game "$kestrova" "$work/storage" "$script" >"$work/out.$1" 2>"$work/err.$1" ||
        { echo "start $1 failed:" >&2; cat "$work/err.$1" >&2; exit 1; }
}
fail() {
    echo "$1" >&2
    cat "$work/err.first" >&2
    exit 1
}

start first
storage=$work/storage
[ -f "$storage/common/_project.json" ] || fail "no common/_project.json was stored"
[ -d "$storage/localization/en" ] || fail "no localization/en/ was stored"
[ -f "$storage/harbour/_project.json" ] || fail "no harbour/_project.json was stored"
[ ! -e "$storage/observatory" ] || fail "the deferred observatory pack was stored"
cmp -s "$storage/assetsLib.xml" "$assets/assetsLib.xml" || fail "the stored assetsLib.xml is not the served one"
grep -q '\.zip' "$work/devserver.err" || fail "the first start fetched no pack"

seen=$(wc -l <"$work/devserver.err")
start second
if tail -n +$((seen + 1)) "$work/devserver.err" | grep '\.zip' >&2; then
    echo "the second start fetched packs again" >&2
    exit 1
fi
exit 0
