#!/usr/bin/env bash
# Peak memory of servoloom-cli srm2clip and srm2bas on a .srm of short
# lines ("F", each a whole frame) and on a generated .srm of realistic
# frames, and of clip2srm on a generated clip, as a ratio to the input
# size (target: at most 4).
#
#   bench/srm-memory.sh [BUILD_DIR] [LINES] [MEGABYTES]
#
# LINES "F" lines (default ten million), MEGABYTES of realistic frames and
# of clip (default 20 each).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
lines=${2:-10000000}
megabytes=${3:-20}
cli=$build/src/cli/servoloom-cli
gen=$build/bench/servoloom-gen
for tool in "$cli" "$gen"; do
  [ -x "$tool" ] || { echo "missing $tool: build with -DSERVOLOOM_BUILD_BENCH=ON" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$lines" 'BEGIN {for (i = 0; i < n; i++) print "F"}' >"$work/short.srm"
"$gen" simrobot $((megabytes * 1000 * 1000)) "$work/frames.srm"
"$gen" clip $((megabytes * 1000 * 1000)) "$work/clip.txt"

printf '%-9s %-11s %10s %10s %8s %8s %8s\n' kind input "input MB" "output MB" "peak MB" "peak x in" seconds
for run in srm2clip:short.srm srm2bas:short.srm srm2clip:frames.srm srm2bas:frames.srm clip2srm:clip.txt; do
  kind=${run%%:*}
  input=${run#*:}
  out=$work/out.$kind
  read -r kb secs < <(/usr/bin/time -f '%M %e' "$cli" "$kind" "$work/$input" -o "$out" 2>&1 >/dev/null | tail -n 1)
  size=$(stat -c %s "$work/$input")
  printf '%-9s %-11s %10.1f %10.1f %8.1f %8.2f %8s\n' "$kind" "$input" "$(awk -v b="$size" 'BEGIN {print b / 1e6}')" \
    "$(awk -v b="$(stat -c %s "$out")" 'BEGIN {print b / 1e6}')" "$(awk -v k="$kb" 'BEGIN {print k * 1024 / 1e6}')" \
    "$(awk -v k="$kb" -v b="$size" 'BEGIN {printf "%.2f", k * 1024 / b}')" "$secs"
done
