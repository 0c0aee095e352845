#!/usr/bin/env bash
# Moves one file between two network namespaces joined by a veth pair, three ways, in
# interleaved rounds: orvanta-cli send -> orvanta-cli receive, nginx (sendfile) ->
# curl -o FILE, and nginx -> fetch_to_file, which writes 1 MiB at a time and is the
# ceiling. Prints MiB/s, CPU seconds per GiB and peak memory of each side, heartbeat
# round trips to both devices while an Orvanta receiver runs, and ends with name=value
# lines. Needs root (namespaces); installs nginx, curl and time from Debian if missing.
#
# Usage: bench/transfer.sh [SIZE_MIB]     (default 2048)
# Sender CPU is also compared in paced rounds, Orvanta and nginx -> 1 MiB client each held
# to the same rate (PACE_MBIT, default 3000) on the link: on a veth pair the receiving
# side's protocol work partly runs on the sending process's time, and more of it the
# faster the transfer, so CPU per GiB is only comparable at the same pace.
# Environment: RUNS (rounds, default 3), BUILD_DIR (default build-release in the checkout),
# PROFILE (a folder: each Orvanta side and nginx's worker run under perf record, the data
# kept there), KEEP (a folder: the raw per-round figures and heartbeat samples are kept
# there)
set -euo pipefail
size_mib=${1:-2048}
runs=${RUNS:-3}
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build-release}
bytes=$((size_mib * 1024 * 1024))

[ "$(id -u)" = 0 ] || { echo "run as root: the benchmark makes network namespaces" >&2; exit 1; }

missing=()
for tool in nginx:nginx curl:curl /usr/bin/time:time ip:iproute2 tc:iproute2 python3:python3 cmake:cmake ninja:ninja-build; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# Installing nginx may start the system's own; ours runs in its own namespace anyway.

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -G Ninja -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
[ "$build_type" = Release ] || echo "warning: $build is a ${build_type:-default} build, not Release" >&2
cmake --build "$build" --target orvanta-cli fetch_to_file >/dev/null
cli=$build/src/cli/orvanta-cli
fetch=$build/bench/fetch_to_file

tag=ovb$$
a=${tag}a
b=${tag}b
sender_ip=10.213.9.1
receiver_ip=10.213.9.2
work=$(mktemp -d /var/tmp/orvanta-bench.XXXXXX)
cleanup() {
    jobs -p | xargs -r kill 2>/dev/null || true
    wait 2>/dev/null || true
    ip netns del "$a" 2>/dev/null || true
    ip netns del "$b" 2>/dev/null || true
    # KEEP=DIR keeps the raw figures: per-round results, heartbeat samples and windows.
    if [ -n "${KEEP:-}" ]; then
        mkdir -p "$KEEP"
        cp "$work"/results* "$work"/heartbeats* "$work"/windows "$KEEP"/ 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
# Ended by a signal (a test runner's time-out, Ctrl-C), the script still cleans up.
trap 'exit 130' INT
trap 'exit 143' TERM
ip netns add "$a"
ip netns add "$b"
ip link add "${tag}x" type veth peer name "${tag}y"
ip link set "${tag}x" netns "$a"
ip link set "${tag}y" netns "$b"
ip -n "$a" addr add $sender_ip/24 dev "${tag}x"
ip -n "$b" addr add $receiver_ip/24 dev "${tag}y"
for ns in "$a" "$b"; do ip -n "$ns" link set lo up; done
ip -n "$a" link set "${tag}x" up
ip -n "$b" link set "${tag}y" up

mkdir -p "$work/files" "$work/out" "$work/nginx"
# nginx's worker runs as an unprivileged user and must read the file.
chmod 755 "$work" "$work/files"
file=$work/files/clip.mp4
echo "Writing a ${size_mib} MiB file..."
head -c $bytes /dev/urandom > "$file"

cat > "$work/nginx/nginx.conf" <<EOF
daemon off;
worker_processes 1;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 64; }
http {
    sendfile on;
    tcp_nopush on;
    access_log off;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    server {
        listen $sender_ip:8080;
        root $work/files;
    }
}
EOF
ip netns exec "$a" nginx -c "$work/nginx/nginx.conf" -p "$work/nginx" &
nginx_master=$!
for _ in $(seq 50); do
    ip netns exec "$b" curl -sf -o /dev/null -r 0-0 "http://$sender_ip:8080/clip.mp4" && break
    sleep 0.1
done
nginx_worker=$(pgrep -P $nginx_master | head -1)
[ -n "$nginx_worker" ] || { echo "nginx did not start:"; cat "$work/nginx/error.log"; exit 1; }

now_ns() { date +%s%N; }
# What an Orvanta side runs under: nothing, or perf when profiling.
profiled() {
    if [ -n "${PROFILE:-}" ]; then
        mkdir -p "$PROFILE"
        echo perf record -q -g -o "$PROFILE/$1.$2.data" --
    fi
}
# utime + stime of a process in seconds.
cpu_of() { awk -v tck="$(getconf CLK_TCK)" '{ print ($14 + $15) / tck }' "/proc/$1/stat"; }
hwm_kib() { awk '/VmHWM/ { print $2 }' "/proc/$1/status"; }

# Each case starts with nothing of the one before still being written back: the
# received files of earlier cases would otherwise be flushed while this one writes, and
# whichever case comes after the most of them would pay for it.
clear_output() {
    rm -f "$work/out"/* "$work/out"/.orvanta-* 2>/dev/null || true
    sync
}

# Memory the guest freed is handed back to the host within seconds and is slow to touch
# again, so the same amount is touched as the very last step before each timed run: a
# scratch file written in 1 MiB pieces next to the outputs, so that the file system asks
# for memory as the cases' own writes will, and then deleted. The source is read twice:
# the second reading moves its pages to the active list, which would otherwise be paid
# by whichever case reads it next.
warm_up() {
    cat "$file" > /dev/null
    cat "$file" > /dev/null
    dd if=/dev/zero of="$work/scratch" bs=1M count="$size_mib" status=none
    rm -f "$work/scratch"
}

# One line per run: case round mib_s client_cpu_s client_peak_kib server_cpu_s server_peak_kib
results=$work/results
: > "$results"
verified=()

check_output() {
    local name=$1 got=$2
    local size
    size=$(stat -c %s "$got" 2>/dev/null || echo 0)
    [ "$size" = $bytes ] || { echo "$name: received $size of $bytes bytes" >&2; exit 1; }
    if [[ ! " ${verified[*]} " == *" $name "* ]]; then
        cmp -s "$file" "$got" || { echo "$name: received file differs" >&2; exit 1; }
        verified+=("$name")
    fi
}

run_orvanta() {
    local round=$1
    rm -rf "$work/home-a" "$work/home-b"
    mkdir -p "$work/home-a" "$work/home-b"
    : > "$work/send.out"
    HOME=$work/home-a ip netns exec "$a" /usr/bin/time -f '%U %S %M' -o "$work/time-send" \
        $(profiled send "$round") "$cli" send "$file" > "$work/send.out" 2>&1 &
    local sender=$!
    local code=
    for _ in $(seq 100); do
        code=$(sed -n 's/.*Pairing Code: //p' "$work/send.out")
        [ -n "$code" ] && break
        sleep 0.1
    done
    [ -n "$code" ] || { echo "the sender shows no code:"; cat "$work/send.out"; exit 1; }
    # Like nginx's, the sender's CPU is counted from the moment the receiver starts:
    # starting a program is not part of serving a file.
    local sender_cli sender_cpu_before
    sender_cli=$(pgrep -P $sender | head -1)
    sender_cpu_before=$(cpu_of "$sender_cli")
    ip netns exec "$b" python3 "$repo/bench/heartbeats.py" "$work/heartbeats.$round" 9999 $sender_ip $receiver_ip &
    local sampler=$!
    # The sampler must be running before the transfer starts, or it would miss it.
    for _ in $(seq 100); do [ -e "$work/heartbeats.$round" ] && break; sleep 0.05; done
    # The download begins when its partial copy appears: what comes before is start-up
    # and the connect step, which has a loading dialog's minimum of 200 ms.
    rm -f "$work/started"
    python3 "$repo/bench/watch_start.py" "$work/out" "$work/started" &
    local watcher=$!
    for _ in $(seq 100); do [ -e "$work/started" ] && break; sleep 0.05; done
    warm_up
    local start end
    start=$(now_ns)
    HOME=$work/home-b ip netns exec "$b" /usr/bin/time -f '%U %S %M' -o "$work/time-receive" \
        $(profiled receive "$round") "$cli" receive "$code" --to "$work/out" > "$work/receive.out" 2>&1 \
        || { echo "the receiver failed:"; tail -5 "$work/receive.out"; exit 1; }
    end=$(now_ns)
    kill -TERM $sampler
    wait $sampler || true
    wait $sender || { echo "the sender failed:"; tail -5 "$work/send.out"; exit 1; }
    wait $watcher || true
    local transfer_start
    transfer_start=$(cat "$work/started")
    echo "$round $start $transfer_start $end" >> "$work/windows"
    check_output orvanta "$work/out/clip.mp4"
    read -r ru rs rpeak < "$work/time-receive"
    read -r su ss sm < "$work/time-send"
    echo "orvanta $round $(python3 -c "print($bytes / 1048576 / (($end - $transfer_start) / 1e9))") \
$(python3 -c "print($ru + $rs)") $rpeak $(python3 -c "print($su + $ss - $sender_cpu_before)") $sm \
$(python3 -c "print($bytes / 1048576 / (($end - $start) / 1e9))")" >> "$results"
}

run_nginx() {
    local name=$1 round=$2
    shift 2
    local cpu_before start end recorder=
    if [ -n "${PROFILE:-}" ]; then
        perf record -q -g -p $nginx_worker -o "$PROFILE/nginx-$name.$round.data" &
        recorder=$!
        sleep 0.5
    fi
    cpu_before=$(cpu_of $nginx_worker)
    warm_up
    start=$(now_ns)
    ip netns exec "$b" /usr/bin/time -f '%U %S %M' -o "$work/time-client" "$@" \
        || { echo "$name failed"; exit 1; }
    end=$(now_ns)
    local cpu_after
    cpu_after=$(cpu_of $nginx_worker)
    if [ -n "$recorder" ]; then
        kill -INT $recorder
        wait $recorder || true
    fi
    check_output "$name" "$work/out/$name.bin"
    read -r cu cs cm < "$work/time-client"
    echo "$name $round $(python3 -c "print($bytes / 1048576 / (($end - $start) / 1e9))") \
$(python3 -c "print($cu + $cs)") $cm $(python3 -c "print($cpu_after - $cpu_before)") $(hwm_kib $nginx_worker)" >> "$results"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
load_before=$(cut -d' ' -f1 /proc/loadavg)
for round in $(seq "$runs"); do
    echo "round $round of $runs"
    clear_output
    run_orvanta "$round"
    clear_output
    run_nginx curl "$round" curl -sf -o "$work/out/curl.bin" "http://$sender_ip:8080/clip.mp4"
    clear_output
    run_nginx ceiling "$round" "$fetch" $sender_ip 8080 /clip.mp4 "$work/out/ceiling.bin"
done

pace_mbit=${PACE_MBIT:-3000}
echo "paced rounds at $pace_mbit Mbit/s, for sender CPU"
ip netns exec "$a" tc qdisc add dev "${tag}x" root tbf rate "${pace_mbit}mbit" burst 2mb limit 32mb
paced_results=$work/results-paced
all_results=$results
results=$paced_results
: > "$results"
for round in $(seq "$runs"); do
    clear_output
    run_orvanta $((100 + round))
    clear_output
    run_nginx ceiling $((100 + round)) "$fetch" $sender_ip 8080 /clip.mp4 "$work/out/ceiling.bin"
done
results=$all_results
ip netns exec "$a" tc qdisc del dev "${tag}x" root
load_after=$(cut -d' ' -f1 /proc/loadavg)

python3 - "$results" "$work/heartbeats" "$size_mib" "$sender_ip" "$load_before" "$load_after" "$paced_results" \
    "$pace_mbit" "$work/windows" <<'PY'
import math
import statistics
import sys

results_path, heartbeats_path, size_mib = sys.argv[1], sys.argv[2], int(sys.argv[3])
sender_ip, load_before, load_after = sys.argv[4], sys.argv[5], sys.argv[6]
paced_path, pace_mbit = sys.argv[7], sys.argv[8]
windows_path = sys.argv[9]
gib = size_mib / 1024

def read_runs(path):
    runs = {}
    for line in open(path):
        name, rnd, speed, ccpu, cpeak, scpu, speak, *command = line.split()
        runs.setdefault(name, []).append(dict(round=int(rnd), speed=float(speed), ccpu=float(ccpu) / gib,
                                              cpeak=int(cpeak) / 1024, scpu=float(scpu) / gib,
                                              speak=int(speak) / 1024,
                                              command=float(command[0]) if command else float(speed)))
    return runs

runs = read_runs(results_path)
paced = read_runs(paced_path)

def median(name, key):
    return statistics.median(r[key] for r in runs[name])

def peak(name, key):
    return max(r[key] for r in runs[name])

# Ratios are taken round by round, so that a busy moment on a shared machine slows
# both sides of a ratio alike; the median of them is reported.
def ratio(other):
    by_round = {r["round"]: r["speed"] for r in runs[other]}
    return statistics.median(r["speed"] / by_round[r["round"]] for r in runs["orvanta"])

def percentile(values, p):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]

# Heartbeats count from the receiver's launch to its end: its start-up and connect step
# are part of what a user waits through, the idle sender before it is not.
windows = {}
for line in open(windows_path):
    rnd, launch, transfer_start, end = (int(v) for v in line.split())
    if rnd < 100:  # the paced rounds are for CPU; they run at a fraction of full speed
        windows[rnd] = (launch, end, transfer_start)
beats = {"sender": [], "receiver": []}
slowest = []
gone = 0
for rnd, (launch, end, transfer_start) in sorted(windows.items()):
    for line in open(f"{heartbeats_path}.{rnd}"):
        address, ms, sent = line.split()
        if not launch <= int(sent) <= end:
            continue
        if ms == "gone":
            gone += 1
            continue
        side = "sender" if address == sender_ip else "receiver"
        beats[side].append(float(ms))
        slowest.append((float(ms), side, rnd, (int(sent) - transfer_start) / 1e6))
slowest.sort(reverse=True)

labels = {"orvanta": "orvanta-cli -> orvanta-cli", "curl": "nginx -> curl -o FILE",
          "ceiling": "nginx -> 1 MiB writes (ceiling)"}
print()
print(f"{size_mib} MiB, {len(runs['orvanta'])} rounds, medians")
print(f"{'case':34} {'MiB/s':>7} {'send CPU s/GiB':>15} {'recv CPU s/GiB':>15} {'send peak MiB':>14} {'recv peak MiB':>14}")
for name in ("orvanta", "curl", "ceiling"):
    print(f"{labels[name]:34} {median(name, 'speed'):7.0f} {median(name, 'scpu'):15.2f} {median(name, 'ccpu'):15.2f}"
          f" {peak(name, 'speak'):14.1f} {peak(name, 'cpeak'):14.1f}")
all_beats = beats["sender"] + beats["receiver"]
print(f"orvanta-cli receive as a whole, start-up and connect step included: {median('orvanta', 'command'):.0f} MiB/s")
for side in ("sender", "receiver"):
    if beats[side]:
        print(f"heartbeat to the {side}: median {statistics.median(beats[side]):.1f} ms,"
              f" p99 {percentile(beats[side], 99):.1f} ms over {len(beats[side])} samples")
print("slowest heartbeats: " + ", ".join(f"{ms:.1f} ms ({side}, round {rnd}, {at:+.0f} ms from the download's start)"
                                         for ms, side, rnd, at in slowest[:3]))

nginx_cpu = statistics.median(r["scpu"] for r in runs["curl"] + runs["ceiling"])
paced_orvanta_cpu = statistics.median(r["scpu"] for r in paced["orvanta"])
paced_nginx_cpu = statistics.median(r["scpu"] for r in paced["ceiling"])
print(f"at the same pace ({pace_mbit} Mbit/s): sender CPU {paced_orvanta_cpu:.2f} s/GiB (Orvanta),"
      f" {paced_nginx_cpu:.2f} s/GiB (nginx); {statistics.median(r['speed'] for r in paced['orvanta']):.0f}"
      f" and {statistics.median(r['speed'] for r in paced['ceiling']):.0f} MiB/s")
values = {
    "size_mib": size_mib,
    "rounds": len(runs["orvanta"]),
    "load_before": load_before,
    "load_after": load_after,
}
for name in ("orvanta", "curl", "ceiling"):
    values[f"{name}_mib_per_s"] = f"{median(name, 'speed'):.0f}"
    values[f"{name}_sender_cpu_s_per_gib"] = f"{median(name, 'scpu'):.3f}"
    values[f"{name}_receiver_cpu_s_per_gib"] = f"{median(name, 'ccpu'):.3f}"
    values[f"{name}_sender_peak_mib"] = f"{peak(name, 'speak'):.1f}"
    values[f"{name}_receiver_peak_mib"] = f"{peak(name, 'cpeak'):.1f}"
values["orvanta_command_mib_per_s"] = f"{median('orvanta', 'command'):.0f}"
values["orvanta_to_curl_ratio"] = f"{ratio('curl'):.2f}"
values["orvanta_to_ceiling_ratio"] = f"{ratio('ceiling'):.2f}"
values["orvanta_sender_cpu_to_nginx_ratio"] = f"{median('orvanta', 'scpu') / nginx_cpu:.2f}" if nginx_cpu > 0 else "inf"
values["pace_mbit"] = pace_mbit
values["paced_orvanta_sender_cpu_s_per_gib"] = f"{paced_orvanta_cpu:.3f}"
values["paced_nginx_sender_cpu_s_per_gib"] = f"{paced_nginx_cpu:.3f}"
values["paced_sender_cpu_ratio"] = f"{paced_orvanta_cpu / paced_nginx_cpu:.2f}" if paced_nginx_cpu > 0 else "inf"
for side in ("sender", "receiver"):
    values[f"heartbeat_{side}_samples"] = len(beats[side])
    values[f"heartbeat_{side}_median_ms"] = f"{statistics.median(beats[side]):.1f}" if beats[side] else "nan"
    values[f"heartbeat_{side}_p99_ms"] = f"{percentile(beats[side], 99):.1f}" if beats[side] else "nan"
values["heartbeat_gone"] = gone
values["heartbeat_p99_ms"] = f"{percentile(all_beats, 99):.1f}" if all_beats else "nan"

targets = {
    "target_throughput_vs_curl": ratio("curl") >= 2.0,
    "target_throughput_vs_ceiling": ratio("ceiling") >= 0.6,
    "target_peak_memory": peak("orvanta", "speak") < 64 and peak("orvanta", "cpeak") < 64,
    "target_heartbeat_p99": bool(all_beats) and percentile(all_beats, 99) < 50,
    # Judged at the same pace; the unpaced ratio above is printed for comparison.
    "target_sender_cpu": paced_nginx_cpu > 0 and paced_orvanta_cpu <= 2 * paced_nginx_cpu,
}
for name, met in targets.items():
    values[name] = "met" if met else "missed"
values["targets_met"] = "yes" if all(targets.values()) else "no"
print()
for name, value in values.items():
    print(f"{name}={value}")
PY
