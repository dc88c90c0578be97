#!/bin/sh
# Runs the built game against the loopback dev server, which starts on a free port as
# the game server, the error endpoint and the asset server of the built asset folder,
# and stops when the game ends.
#   scripts/run-game.sh BUILD_DIR [kestrova options...]
set -u
build=$1
shift
log=$build/devserver.log
"$build/tools/devserver/kestrova-devserver" --db "$build/devserver.db" --assets "$build/assets" >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null' EXIT INT TERM

port=
for _ in $(seq 200); do
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$log")
    [ -n "$port" ] && break
    kill -0 $server 2>/dev/null || break
    sleep 0.05
done
[ -n "$port" ] || { echo "run-game: the dev server did not start:" >&2; cat "$log" >&2; exit 1; }
url=http://127.0.0.1:$port

"$build/kestrova" --server "fb_production=$url" --server "ru_production=$url" --error-url "$url" \
    --data-root "$url/quennet/assets_production/" "$@"
