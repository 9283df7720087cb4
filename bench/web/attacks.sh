#!/usr/bin/env bash
# The attacks an outsider tries, each against `quorin-booster serve` (its own options)
# on loopback, bounded in time, with the server's resident memory sampled every 0.1 s:
# the highest during the attack and what is left a few seconds after. Prints one line
# per attack.
#   bench/web/attacks.sh
#   QUORIN=/other/quorin-booster bench/web/attacks.sh    another build's server, to compare
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${BUILD:-build}
QUORIN=${QUORIN:-$BUILD/quorin-booster}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_WERROR=ON >/dev/null
cmake --build "$BUILD" --target quorin-booster web_slow_clients >/dev/null
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill -TERM "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

"$QUORIN" serve --bind 127.0.0.1 --port 0 2>"$work/server.log" &
server=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's|^serve: http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/server.log")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "attacks: the server did not start" >&2; exit 1; }
base=http://127.0.0.1:$port
rss_mb() { awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$server/status"; }

sample() {  # writes the highest resident memory in MB to $work/peak until $work/stop appears
  local peak=0 now
  while [ ! -f "$work/stop" ]; do
    now=$(rss_mb)
    [ "$now" -gt "$peak" ] && peak=$now
    sleep 0.1
  done
  echo "$peak" >"$work/peak"
}
attack() {  # name command...
  local name=$1 before
  shift
  rm -f "$work/stop"
  before=$(rss_mb)
  sample &
  local sampler=$!
  local result
  result=$("$@" 2>&1 | tail -n 1)
  touch "$work/stop"
  wait "$sampler"
  sleep 3
  local normal
  normal=$(curl -s -o /dev/null -w '%{http_code} in %{time_total} s' "$base/api/models")
  printf '%-44s | %s | memory %s -> highest %s -> %s MB after | then a normal request: %s\n' \
    "$name" "$result" "$before" "$(cat "$work/peak")" "$(rss_mb)" "$normal"
}

statuses() { sort | uniq -c | awk '{ printf "%s%s x%s", (NR > 1 ? ", " : ""), $2, $1 } END { print "" }'; }
slow() { "$BUILD/bench/web/web_slow_clients" "$port" "$@" 2>/dev/null; }
raw() { # bytes-file: one connection, what comes back (at most 5 s)
  timeout 5 bash -c 'exec 3<>/dev/tcp/127.0.0.1/'"$port"'; cat "$1" >&3; cat <&3' _ "$1" || true
}

head -c 60000000 /dev/zero | gzip -9 >"$work/bomb.gz"
head -c 67108864 /dev/zero >"$work/64mb"
bombs() {  # header body-file: 16 at once
  for _ in $(seq 16); do
    curl -s -o /dev/null -w '%{http_code}\n' -H 'Content-Type: application/json' -H "$1" --data-binary @"$2" \
      "$base/api/select" &
  done | statuses
  wait
}
pipelined() {
  for _ in $(seq 199); do printf 'GET /api/offices HTTP/1.1\r\nHost: x\r\n\r\n'; done >"$work/pipe"
  printf 'GET /api/offices HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n' >>"$work/pipe"
  echo "$(raw "$work/pipe" | grep -ao 'HTTP/1.1 200' | wc -l) of 200 answered 200"
}
framing() {
  local body='{"format": "quorin-duty", "version": 1, "type": "flow"}'
  local out=""
  for h in "Content-Length: ${#body}\r\nContent-Length: 220" "Content-Length: ${#body}\r\nTransfer-Encoding: chunked" \
    "Content-Length: +${#body}"; do
    printf "POST /api/select HTTP/1.1\r\nHost: x\r\n$h\r\n\r\n%s" "$body" >"$work/frame"
    out+="$(raw "$work/frame" | head -n 1 | cut -c10-12) "
  done
  echo "two lengths, length and chunked, +length: $out"
}

echo "server: $(sed -n 's/^serve: //p' "$work/server.log" | head -n 1), $(nproc) cores"
attack "1,000 slow headers (a line every 2 s)" slow 1000 14 heads 2000
attack "1,000 slow bodies (a byte every 2 s)" slow 1000 25 bodies 2000
attack "2,000 connect, wait 8 s, then ask" slow 2000 30 late 8000
attack "16 gzip bodies of 61 kB (60 MB inflated)" bombs 'Content-Encoding: gzip' "$work/bomb.gz"
attack "16 chunked bodies of 64 MB" bombs 'Transfer-Encoding: chunked' "$work/64mb"
attack "200 requests pipelined in one write" pipelined
attack "framing conflicts" framing
kill -TERM "$server"
wait "$server" || true
server=
