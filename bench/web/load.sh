#!/usr/bin/env bash
# Load and soak of `quorin-booster serve` on loopback with wrk (Debian's), bounded in
# time; the server it starts is stopped at the end whatever happens.
#   bench/web/load.sh                       the select load, graph.svg, and a 5-minute soak
#   SOAK_SECONDS=60 LOAD_SECONDS=10 bench/web/load.sh    shorter
#   SERVER_CPUS=8-11 WRK_CPUS=12-13 bench/web/load.sh   the server and wrk each on cores of their own
# The soak runs at SOAK_RATE requests per second (default 1,000: half the 2,000 the
# server must carry), held by a pause after each answer on each connection.
# Figures: requests per second, latency percentiles, failed requests, and the server's
# resident memory every 10 s of the soak (also in $BUILD/web-soak-memory.csv).
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${BUILD:-build}
LOAD_SECONDS=${LOAD_SECONDS:-30}
SOAK_SECONDS=${SOAK_SECONDS:-300}
THREADS=${THREADS:-4}          # the server's threads
# wrk's connections: as many as the server has threads, since a kept-alive connection holds
# its thread and more would only wait in the queue for a turn.
CONNECTIONS=${CONNECTIONS:-$THREADS}
SOAK_RATE=${SOAK_RATE:-1000}
SERVER_CPUS=${SERVER_CPUS:-}  # taskset lists; empty: wherever the system puts them
WRK_CPUS=${WRK_CPUS:-}
SAMPLE_SECONDS=10

command -v wrk >/dev/null || { echo "load: wrk is missing (scripts/bootstrap installs it)" >&2; exit 1; }
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_WERROR=ON >/dev/null
cmake --build "$BUILD" --target quorin-booster >/dev/null

work=$(mktemp -d)
server=
stop_server() {
  if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
    kill -TERM "$server"
    wait "$server" || true
  fi
  server=
}
trap 'stop_server; rm -rf "$work"' EXIT

${SERVER_CPUS:+taskset -c "$SERVER_CPUS"} "$BUILD/quorin-booster" serve --bind 127.0.0.1 --port 0 --threads "$THREADS" 2>"$work/server.log" &
server=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's|^serve: http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/server.log")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { cat "$work/server.log" >&2; echo "load: the server did not start" >&2; exit 1; }
base=http://127.0.0.1:$port

# The typical request: a continuous flow of 10 scfm from 100 to 200 psig on 90 psig air, 250 scfm of it.
cat >"$work/duty.json" <<'JSON'
{"format": "quorin-duty", "version": 1, "type": "flow", "metric": false,
 "entries": {"air": "90", "air-available": "250", "inlet": "100", "outlet": "200", "flow": "10"},
 "gas": 0, "ignoreAir": false, "ignoreFlow": false}
JSON
curl -sf -X POST -H 'Content-Type: application/json' --data-binary @"$work/duty.json" "$base/api/select" >/dev/null ||
  { echo "load: POST /api/select does not answer 200" >&2; exit 1; }

run_wrk() {  # seconds connections method body-file delay-ms url
  local threads=$(($2 < 2 ? $2 : 2))
  BENCH_METHOD=$3 BENCH_BODY_FILE=$4 BENCH_DELAY_MS=$5 \
    ${WRK_CPUS:+taskset -c "$WRK_CPUS"} wrk -t "$threads" -c "$2" -d "${1}s" --timeout 5s -s bench/web/request.lua "$6" |
    grep '^RESULT'
}
rss_kb() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$server/status"; }

echo "server: $THREADS threads, wrk: 2 threads, $CONNECTIONS connections, loopback"
echo "warm-up"; run_wrk 5 "$CONNECTIONS" POST "$work/duty.json" 0 "$base/api/select" >/dev/null
echo "POST /api/select, typical flow duty, ${LOAD_SECONDS} s at full load:"
full=$(run_wrk "$LOAD_SECONDS" "$CONNECTIONS" POST "$work/duty.json" 0 "$base/api/select")
echo "  $full"
echo "GET /api/graph.svg, one connection (one request at a time), ${LOAD_SECONDS} s:"
svg1=$(run_wrk "$LOAD_SECONDS" 1 GET "" 0 "$base/api/graph.svg?model=KVD-4")
echo "  $svg1"
# Pictures paint on every thread at once: more connections, more pictures a second.
echo "GET /api/graph.svg, $CONNECTIONS connections, ${LOAD_SECONDS} s:"
svgN=$(run_wrk "$LOAD_SECONDS" "$CONNECTIONS" GET "" 0 "$base/api/graph.svg?model=KVD-4")
echo "  $svgN"
awk -v one="$(sed -n 's/.*rate=\([0-9.]*\).*/\1/p' <<<"$svg1")" -v many="$(sed -n 's/.*rate=\([0-9.]*\).*/\1/p' <<<"$svgN")" \
  -v c="$CONNECTIONS" 'BEGIN { if (one > 0) printf "  %d connections: %.2f times the rate of one\n", c, many / one }'
echo "GET /api/graph.png, one connection (one request at a time), ${LOAD_SECONDS} s:"
echo "  $(run_wrk "$LOAD_SECONDS" 1 GET "" 0 "$base/api/graph.png?model=KVD-4")"

# The soak: each connection pauses so that together they ask about SOAK_RATE a second.
p50=$(sed -n 's/.* p50_ms=\([0-9.]*\) .*/\1/p' <<<"$full")
delay=$(awk -v c="$CONNECTIONS" -v r="$SOAK_RATE" -v l="$p50" 'BEGIN { d = c * 1000 / r - l; print (d < 1 ? 1 : int(d + 0.5)) }')
echo "soak: POST /api/select at about $SOAK_RATE a second ($CONNECTIONS connections, ${delay} ms pause each), ${SOAK_SECONDS} s"
csv=$BUILD/web-soak-memory.csv
echo "seconds,rss_kb" >"$csv"
echo "0,$(rss_kb)" >>"$csv"
run_wrk "$SOAK_SECONDS" "$CONNECTIONS" POST "$work/duty.json" "$delay" "$base/api/select" >"$work/soak.txt" &
soak=$!
for ((t = SAMPLE_SECONDS; t <= SOAK_SECONDS; t += SAMPLE_SECONDS)); do
  sleep "$SAMPLE_SECONDS"
  echo "$t,$(rss_kb)" >>"$csv"
done
wait "$soak"
echo "  $(cat "$work/soak.txt")"
echo "  resident memory (kB) every ${SAMPLE_SECONDS} s: $(tail -n +2 "$csv" | cut -d, -f2 | tr '\n' ' ')"
awk -F, 'NR == 2 { first = $2 } NR > 2 { last = $2; if ($2 > max) max = $2 } END {
  printf "  first %d kB, last %d kB, highest %d kB\n", first, last, max }' "$csv"
stop_server
echo "server log: $(grep -c ' 200 ' "$work/server.log") answers 200, $(grep -Ec ' [45][0-9][0-9] ' "$work/server.log") refused"
