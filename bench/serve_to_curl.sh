#!/usr/bin/env bash
# Streams one file from Orvanta's server to curl on loopback and reports the speed and
# the server's peak memory. Usage: bench/serve_to_curl.sh [SIZE_MIB] [BUILD_DIR]
set -euo pipefail
size_mib=${1:-2048}
build=${2:-build}
port=${PORT:-19999}
work=$(mktemp -d)
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT

file=$work/clip.bin
head -c $((size_mib * 1024 * 1024)) /dev/urandom > "$file"
"$build/bench/serve_files" "$port" "$file" > "$work/ids" &
server=$!
for _ in $(seq 50); do curl -s -o /dev/null -X POST "http://127.0.0.1:$port/api/Tarnix/heartbeat" && break; sleep 0.1; done
id=$(cut -d' ' -f1 "$work/ids")
curl -s -o /dev/null -X POST "http://127.0.0.1:$port/api/Tarnix/getSendFiles" -d '{"deviceId":"bench","ip":["127.0.0.1"]}'

# The same amount of memory is touched just before the timed run, so that the run
# does not pay for memory the guest handed back to the host.
head -c $((size_mib * 1024 * 1024)) /dev/zero > "$work/scratch" && rm "$work/scratch"
cat "$file" > /dev/null

path=$(python3 -c 'import sys,urllib.parse;print(urllib.parse.quote(sys.argv[1],safe=""))' "$file")
start=$(date +%s.%N)
curl -s -o /dev/null "http://127.0.0.1:$port/api/Tarnix/download?filePath=$path&fileId=$id&receivedBytes=0"
end=$(date +%s.%N)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$server/status")
cpu=$(awk '{print ($14+$15)/100}' "/proc/$server/stat")
python3 - "$size_mib" "$start" "$end" "$peak" "$cpu" <<'PY'
import sys
size, start, end, peak, cpu = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
secs = end - start
print(f"orvanta_to_curl_mib_per_s={size / secs:.0f}")
print(f"server_peak_rss_mib={peak / 1024:.1f}")
print(f"server_cpu_s_per_gib={cpu / (size / 1024):.2f}")
PY
