#!/bin/sh
# Two runs on one fresh storage folder against a fresh loopback dev server. Claims of one
# "paper" and then one "bp_harbour_kit" are queued for the account that the first run
# makes; on the map the kit, used as soon as it comes, takes the paper and starts its
# two-minute research, whose "craft_done" reminder is scheduled. The second run brings the
# research back from the store. The server's progress then holds the kit's research, not
# taken, with neither the kit nor the paper left; no run reports an error, a missing file
# or a missing text.
#   research-with-devserver.sh DEVSERVER KESTROVA CURL ASSETS WORK SCRIPT1 SCRIPT2
set -u
devserver=$1 kestrova=$2 curl=$3 assets=$4 work=$5 script1=$6 script2=$7
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work" && mkdir -p "$work" || exit 1
. "$here/devserver.sh"
start_devserver "$devserver" "$work" --assets "$assets"

cd "$work" || exit 1
run_game_with_entries "$curl" "$kestrova" "$work/storage" "$script1" \
    '{"item_id":"paper","amount":1},{"item_id":"bp_harbour_kit","amount":1}'
if [ "$status" != 0 ]; then
    echo "the first run exited with $status, not 0" >&2
    cat out err >&2
    exit 1
fi
mv out out1 && mv err err1
grep -q "notification: add craft_done" err1 || { echo "no craft_done reminder was scheduled:" >&2; cat err1 >&2; exit 1; }
run_game_or_fail "$kestrova" "$work/storage" "$script2"
mv out out2 && mv err err2

for log in err1 err2; do
    if grep -E "cannot be opened|no key found|researches: " "$log" >&2; then
        echo "$log has a missing file, a missing text or a research error" >&2
        exit 1
    fi
done
"$curl" -sf "$url/control/reports" >reports || { echo "the reports could not be read" >&2; exit 1; }
# Reports that this road does not own are let through: the social stand-in's default
# avatar has no picture in the built content (sometimes followed by an empty report, its
# stack trace), and the dev server can answer the second run's first request for the pack
# list with nothing.
if tr -d '\n' <reports | sed 's/},{/}\n{/g' | grep '"body"' | grep -v '&message=\\n"' |
    grep -vF -e 'awatars/default_img.jpg' -e 'assetsLib.xml Error: Server returned nothing' >&2; then
    echo "the game reported errors" >&2
    exit 1
fi
require_pictures "$kestrova" map.png map2.png

fetch_progress "$curl"
research=$(rows research | grep -F '"item_name":"bp_harbour_kit"')
[ -n "$research" ] || { echo "no research of bp_harbour_kit:" >&2; cat progress >&2; exit 1; }
[ "$(printf '%s\n' "$research" | wc -l)" = 1 ] || { echo "more than one research: $research" >&2; exit 1; }
if printf '%s' "$research" | grep -qF '"completed":true'; then
    echo "the research is taken: $research" >&2
    exit 1
fi
expect_row item bp_harbour_kit '"amount":0'
expect_row item paper '"amount":0'
exit 0
