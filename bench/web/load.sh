#!/usr/bin/env bash
# Load and soak of `quorin-booster serve` on loopback with wrk (Debian's), bounded in
# time; the servers it starts are stopped at the end whatever happens.
#   bench/web/load.sh                                   every figure, and a 5-minute soak
#   SOAK_SECONDS=60 LOAD_SECONDS=10 bench/web/load.sh   shorter
# Figures: the least server of the same library (bench/web/minimal_server.cpp, a fixed
# 1 kB answer) and POST /api/select at 256 connections, the typical duty asked again and
# a different duty each time; a normal request's latency while 1,000 slow connections
# are open; the pictures one at a time; a soak at SOAK_RATE a second with the server's
# resident memory every 10 s (also in $BUILD/web-soak-memory.csv); and how long SIGTERM
# takes under load.
# On a machine of 8 cores or more the servers run on SERVER_CPUS and wrk on WRK_CPUS
# (taskset), so that they do not take each other's cores; on a smaller one they share.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${BUILD:-build}
LOAD_SECONDS=${LOAD_SECONDS:-20}
SOAK_SECONDS=${SOAK_SECONDS:-300}
SOAK_RATE=${SOAK_RATE:-1000}
CONNECTIONS=${CONNECTIONS:-256}
SLOW=${SLOW:-1000}
SAMPLE_SECONDS=10
if [ "$(nproc)" -ge 8 ]; then
  SERVER_CPUS=${SERVER_CPUS:-0-3}
  WRK_CPUS=${WRK_CPUS:-4-7}
else
  SERVER_CPUS=${SERVER_CPUS:-0-$(($(nproc) - 1))}
  WRK_CPUS=${WRK_CPUS:-$SERVER_CPUS}
fi
count_cpus() { local n=0 part; for part in ${1//,/ }; do
  if [[ $part == *-* ]]; then n=$((n + ${part#*-} - ${part%-*} + 1)); else n=$((n + 1)); fi; done; echo $n; }
THREADS=${THREADS:-$(count_cpus "$SERVER_CPUS")}
WRK_THREADS=$(count_cpus "$WRK_CPUS")

command -v wrk >/dev/null || { echo "load: wrk is missing (scripts/bootstrap installs it)" >&2; exit 1; }
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_WERROR=ON >/dev/null
cmake --build "$BUILD" --target quorin-booster web_minimal_server web_slow_clients >/dev/null

work=$(mktemp -d)
pids=()
stop_all() {
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null && wait "$p" 2>/dev/null || true; done
  pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

port_of() {  # log-file
  local port=
  for _ in $(seq 100); do
    port=$(sed -n 's|^[a-z]*: http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$1")
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { cat "$1" >&2; echo "load: a server did not start" >&2; exit 1; }
  echo "$port"
}

# wrk comes from one address: the bound on one client's connections is lifted, as behind a proxy.
taskset -c "$SERVER_CPUS" "$BUILD/quorin-booster" serve --bind 127.0.0.1 --port 0 --threads "$THREADS" \
  --per-client 0 2>"$work/server.log" &
server=$!
pids+=("$server")
taskset -c "$SERVER_CPUS" "$BUILD/bench/web/web_minimal_server" 0 "$THREADS" 2>"$work/minimal.log" &
pids+=($!)
base=http://127.0.0.1:$(port_of "$work/server.log")
minimal=http://127.0.0.1:$(port_of "$work/minimal.log")

# The typical request: a continuous flow of 10 scfm from 100 to 200 psig on 90 psig air, 250 scfm of it.
cat >"$work/duty.json" <<'JSON'
{"format": "quorin-duty", "version": 1, "type": "flow", "metric": false,
 "entries": {"air": "90", "air-available": "250", "inlet": "100", "outlet": "200", "flow": "10"},
 "gas": 0, "ignoreAir": false, "ignoreFlow": false}
JSON
curl -sf -X POST -H 'Content-Type: application/json' --data-binary @"$work/duty.json" "$base/api/select" >/dev/null ||
  { echo "load: POST /api/select does not answer 200" >&2; exit 1; }

run_wrk() {  # seconds connections method body-file delay-ms url [vary]
  local threads=$(($2 < WRK_THREADS ? $2 : WRK_THREADS))
  BENCH_METHOD=$3 BENCH_BODY_FILE=$4 BENCH_DELAY_MS=$5 BENCH_VARY=${7:-0} \
    taskset -c "$WRK_CPUS" wrk -t "$threads" -c "$2" -d "${1}s" --timeout 5s -s bench/web/request.lua "$6" |
    grep '^RESULT'
}
rate_of() { sed -n 's/.* rate=\([0-9]*\) .*/\1/p' <<<"$1"; }
rss_kb() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$server/status"; }

echo "machine: $(nproc) cores; servers on cores $SERVER_CPUS ($THREADS threads), wrk on $WRK_CPUS ($WRK_THREADS threads), loopback"
echo "server's resident memory at start: $(rss_kb) kB"
run_wrk 3 "$CONNECTIONS" GET "" 0 "$minimal/" >/dev/null
run_wrk 3 "$CONNECTIONS" POST "$work/duty.json" 0 "$base/api/select" >/dev/null
echo "the least server of the library (fixed 1 kB answer), $CONNECTIONS connections, ${LOAD_SECONDS} s:"
least=$(run_wrk "$LOAD_SECONDS" "$CONNECTIONS" GET "" 0 "$minimal/")
echo "  $least"
echo "POST /api/select, the typical duty, $CONNECTIONS connections, ${LOAD_SECONDS} s:"
full=$(run_wrk "$LOAD_SECONDS" "$CONNECTIONS" POST "$work/duty.json" 0 "$base/api/select")
echo "  $full"
awk -v a="$(rate_of "$full")" -v b="$(rate_of "$least")" 'BEGIN { printf "  %.2f of the least server'"'"'s rate\n", a / b }'
echo "POST /api/select, a different duty each time, $CONNECTIONS connections, ${LOAD_SECONDS} s:"
varied=$(run_wrk "$LOAD_SECONDS" "$CONNECTIONS" POST "$work/duty.json" 0 "$base/api/select" 1)
echo "  $varied"
awk -v a="$(rate_of "$varied")" -v b="$(rate_of "$least")" 'BEGIN { printf "  %.2f of the least server'"'"'s rate\n", a / b }'

# Slow connections from many addresses, a header line every 2 s (cut off after 10 s):
# the normal requests are measured while all are open.
"$BUILD/bench/web/web_slow_clients" "${base##*:}" "$SLOW" 12 heads 2000 >"$work/slow.txt" 2>"$work/slow.log" &
slow=$!
for _ in $(seq 50); do grep -q "connections open" "$work/slow.log" 2>/dev/null && break; sleep 0.1; done
echo "$(cat "$work/slow.log"); resident memory $(rss_kb) kB"
echo "POST /api/select, the typical duty, 16 connections, 6 s, beside them:"
echo "  $(run_wrk 6 16 POST "$work/duty.json" 0 "$base/api/select")"
echo "  resident memory $(rss_kb) kB"
wait "$slow"
echo "  $(cat "$work/slow.txt") (after 12 s; the head deadline is 10 s)"

echo "GET /api/graph.svg, one connection (one request at a time), ${LOAD_SECONDS} s:"
svg1=$(run_wrk "$LOAD_SECONDS" 1 GET "" 0 "$base/api/graph.svg?model=KVD-4")
echo "  $svg1"
# Pictures paint on every thread at once: more connections, more pictures a second.
echo "GET /api/graph.svg, 4 connections, ${LOAD_SECONDS} s:"
svg4=$(run_wrk "$LOAD_SECONDS" 4 GET "" 0 "$base/api/graph.svg?model=KVD-4")
echo "  $svg4"
awk -v one="$(rate_of "$svg1")" -v many="$(rate_of "$svg4")" \
  'BEGIN { if (one > 0) printf "  4 connections: %.2f times the rate of one\n", many / one }'
echo "GET /api/graph.png, one connection (one request at a time), ${LOAD_SECONDS} s:"
echo "  $(run_wrk "$LOAD_SECONDS" 1 GET "" 0 "$base/api/graph.png?model=KVD-4")"

# The soak: each connection pauses so that together they ask about SOAK_RATE a second.
soak_connections=16
delay=$((soak_connections * 1000 / SOAK_RATE))
echo "soak: POST /api/select at about $SOAK_RATE a second ($soak_connections connections, ${delay} ms pause each), ${SOAK_SECONDS} s"
csv=$BUILD/web-soak-memory.csv
echo "seconds,rss_kb" >"$csv"
echo "0,$(rss_kb)" >>"$csv"
run_wrk "$SOAK_SECONDS" "$soak_connections" POST "$work/duty.json" "$delay" "$base/api/select" 1 >"$work/soak.txt" &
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

# SIGTERM in the middle of a full load.
run_wrk 4 "$CONNECTIONS" POST "$work/duty.json" 0 "$base/api/select" >/dev/null &
loader=$!
sleep 2
start=$(date +%s%N)
kill -TERM "$server"
wait "$server" || true
echo "SIGTERM under load ($CONNECTIONS connections): stopped in $((($(date +%s%N) - start) / 1000000)) ms"
wait "$loader" || true
echo "server log: $(grep -c ' 200 ' "$work/server.log") answers 200, $(grep -Ec ' [45][0-9][0-9] ' "$work/server.log") refused"
