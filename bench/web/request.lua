-- wrk script for the web bench: the request comes from the environment
-- (BENCH_METHOD, BENCH_BODY_FILE), an optional pause per request (BENCH_DELAY_MS)
-- holds the rate down for the soak, BENCH_VARY=1 makes every request's duty another
-- (its flow "10" becomes another between 10 and 20 scfm: no answer is known beforehand), and the
-- summary ends in one parseable line.
local method = os.getenv("BENCH_METHOD") or "GET"
local body_file = os.getenv("BENCH_BODY_FILE")
local delay_ms = tonumber(os.getenv("BENCH_DELAY_MS") or "0")

wrk.method = method
if body_file and body_file ~= "" then
  local f = assert(io.open(body_file, "rb"))
  wrk.body = f:read("*a")
  f:close()
  wrk.headers["Content-Type"] = "application/json"
end

local vary = os.getenv("BENCH_VARY") == "1"
local counter = 0
if vary then
  -- Each of wrk's threads counts from a point of its own.
  math.randomseed(tonumber(tostring({}):match("0x(%x+)"), 16) % 2147483647)
  counter = math.random(0, 1000000000)
  function request()
    counter = counter + 1
    local body = wrk.body:gsub('"flow": "10"', string.format('"flow": "%.5f"', 10 + (counter % 1000000) / 100000))
    return wrk.format(nil, nil, nil, body)
  end
end

local failed = 0
function response(status, headers, body)
  if status ~= 200 then failed = failed + 1 end
end

if delay_ms > 0 then
  function delay() return delay_ms end
end

function done(summary, latency, requests)
  local seconds = summary.duration / 1e6
  local errors = summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout
  io.write(string.format(
    "RESULT requests=%d seconds=%.1f rate=%.0f p50_ms=%.2f p90_ms=%.2f p99_ms=%.2f max_ms=%.2f non200=%d socket_errors=%d\n",
    summary.requests, seconds, summary.requests / seconds,
    latency:percentile(50) / 1000, latency:percentile(90) / 1000, latency:percentile(99) / 1000,
    latency.max / 1000, summary.errors.status, errors))
end
