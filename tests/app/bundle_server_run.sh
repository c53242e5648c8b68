#!/usr/bin/env bash
# Serves the build's download folder with python3's http.server on 127.0.0.1 and starts the
# game against it twice from a fresh data folder: the first start downloads, stores and opens
# the fourth stage's bundle and then opens the main menu; the second downloads nothing.
# Usage: bundle_server_run.sh <windfist> <download folder> <scratch folder>
set -euo pipefail
game=$1
downloads=$2
out=$3
rm -rf "$out"
mkdir -p "$out"

# The files exist before the server starts: the background job may not have opened them yet
# when the loop below first reads them.
: >"$out/server.out"
: >"$out/server.log"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$downloads" \
  >"$out/server.out" 2>"$out/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
port=
for _ in $(seq 1 300); do  # up to 30 s: python starts slowly on a busy machine
  port=$(sed -n 's/.* port \([0-9][0-9]*\) .*/\1/p' "$out/server.out" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "python3's http.server did not start:" >&2
  cat "$out/server.out" "$out/server.log" >&2
  exit 1
fi

fail() {
  echo "$1" >&2
  shift
  for file in "$@"; do echo "--- $file" >&2; cat "$file" >&2; done
  exit 1
}
# Headless frames run as fast as they can while the download takes real time: a minute of game
# time is a few seconds of real time, plenty for a few megabytes from this machine.
start() {
  "$game" --headless --bundle-server "http://127.0.0.1:$port" --data-dir "$out/data" \
    --seconds 60 --log "$out/$1.log"
}
expect() {  # <log> <pattern> <what>
  grep -q -- "$2" "$out/$1.log" || fail "$1: $3 (no '$2')" "$out/$1.log"
}
menus() {
  grep -c 'scene.load id=0 name=menu' "$out/$1.log" || true
}

start first
expect first 'bundle check name=lotus_palace need=1' "the first start needs the bundle"
expect first 'bundle download name=lotus_palace bytes=' "the bundle was not downloaded"
for asset in map3 bgm3 fighter2004 boss2004; do
  expect first "bundle load asset=$asset\$" "the asset $asset was not opened"
done
[ "$(menus first)" = 1 ] || fail "first: the main menu must open once" "$out/first.log"
! grep -q 'download fail' "$out/first.log" || fail "first: a download failed" "$out/first.log"
cmp -s "$downloads/lotus_palace.assetbundle" "$out/data/lotus_palace.assetbundle" ||
  fail "the stored bundle differs from the served one"
[ "$(cat "$out/data/lotus_palace")" = "1.0" ] || fail "the stored version is not 1.0"

start second
expect second 'bundle check name=lotus_palace need=0' "the second start must find the bundle current"
! grep -q 'bundle download' "$out/second.log" || fail "second: downloaded again" "$out/second.log"
expect second 'bundle load asset=map3$' "the second start must open the stored bundle"
[ "$(menus second)" = 1 ] || fail "second: the main menu must open once" "$out/second.log"

gets=$(grep -c 'GET /lotus_palace.assetbundle' "$out/server.log" || true)
[ "$gets" = 1 ] || fail "the server was asked $gets times for the bundle" "$out/server.log"
echo "bundle server run: downloaded once from 127.0.0.1:$port, opened twice"
