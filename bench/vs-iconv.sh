#!/usr/bin/env bash
# servoloom-cli against the iconv round trip (CP932 -> UTF-8 -> CP932
# through a pipe) of the same 50 MB script, for each script conversion
# kind; prints each kind's time as a ratio to iconv's (target: at most 1)
# and its peak memory as a ratio to the input size (target: under 8).
#
#   bench/vs-iconv.sh [BUILD_DIR] [MEGABYTES] [REPEATS]
#
# BUILD_DIR is a release build with -DSERVOLOOM_BUILD_BENCH=ON (default
# build-bench). Each figure is the median of REPEATS runs (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
megabytes=${2:-50}
repeats=${3:-5}
cli=$build/src/cli/servoloom-cli
gen=$build/bench/servoloom-gen
for tool in "$cli" "$gen"; do
  [ -x "$tool" ] || { echo "missing $tool: build with -DSERVOLOOM_BUILD_BENCH=ON" >&2; exit 2; }
done
command -v iconv >/dev/null || { echo "iconv is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bytes=$((megabytes * 1000 * 1000))
"$gen" roboscript "$bytes" "$work/robo.rsf"
"$gen" simulator "$bytes" "$work/sim.rsf"

now() { date +%s%N; }
# Median of the numbers on standard input.
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Nanoseconds of one run of the command given.
timed() {
  local start end
  start=$(now)
  "$@" >/dev/null
  end=$(now)
  echo $((end - start))
}

iconv_round_trip() { iconv -f CP932 -t UTF-8 <"$1" | iconv -f UTF-8 -t CP932 >"$work/iconv.out"; }

# Peak resident memory in bytes of one run, read by /usr/bin/time when
# present, otherwise through Python's resource module.
peak_bytes() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1 | awk '{print $1 * 1024}'
  else
    python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024)' "$@"
  fi
}

echo "input: $megabytes MB generated scripts; medians of $repeats runs; $(date -u +%Y-%m-%d)"
printf '%-8s %-11s %10s %10s %8s %10s\n' kind input "cli ms" "iconv ms" "x iconv" "peak x in"
for entry in rs2ps:robo ps2rs:sim ps2bas:sim values:robo values:sim; do
  kind=${entry%%:*}
  input=$work/${entry##*:}.rsf
  cli_times=() iconv_times=()
  for _ in $(seq "$repeats"); do
    # Alternate the two so both meet the same load.
    iconv_times+=("$(timed iconv_round_trip "$input")")
    cli_times+=("$(timed "$cli" "$kind" "$input" -o "$work/out.rsf")")
  done
  cli_ms=$(printf '%s\n' "${cli_times[@]}" | median | awk '{printf "%.0f", $1 / 1e6}')
  iconv_ms=$(printf '%s\n' "${iconv_times[@]}" | median | awk '{printf "%.0f", $1 / 1e6}')
  peak=$(peak_bytes "$cli" "$kind" "$input" -o "$work/out.rsf")
  size=$(stat -c %s "$input")
  printf '%-8s %-11s %10s %10s %8s %10s\n' "$kind" "${entry##*:}.rsf" "$cli_ms" "$iconv_ms" \
    "$(awk -v a="$cli_ms" -v b="$iconv_ms" 'BEGIN {printf "%.2f", a / b}')" \
    "$(awk -v a="$peak" -v b="$size" 'BEGIN {printf "%.2f", a / b}')"
done
