#!/usr/bin/env bash
# A folder run of 10,000 small scripts through servoloom-cli against
# copying the same files with cp -r, and with cp -r && sync -f (a copy as
# durable as the run's outputs), all in the same run; prints the ratios
# (targets: at most 1.5 x cp -r, at most 1.3 x cp -r && sync -f).
#
#   bench/folder-run.sh [BUILD_DIR] [FILES] [BYTES_EACH] [REPEATS]
#
# Defaults: build-bench, 10000 files of 2000 bytes, 5 repeats (medians).
# The three alternate within each repeat so that all meet the same load.
# Every repeat converts a fresh copy, made by the timed cp -r itself; each
# timing starts after a sync.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
files=${2:-10000}
each=${3:-2000}
repeats=${4:-5}
cli=$build/src/cli/servoloom-cli
gen=$build/bench/servoloom-gen
for tool in "$cli" "$gen"; do
  [ -x "$tool" ] || { echo "missing $tool: build with -DSERVOLOOM_BUILD_BENCH=ON" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$gen" --folder roboscript "$files" "$each" "$work/source"

now() { date +%s%N; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ms() { printf '%s\n' "$@" | median | awk '{printf "%.0f", $1 / 1e6}'; }

cp_times=() sync_times=() cli_times=()
for i in $(seq "$repeats"); do
  sync
  start=$(now)
  cp -r "$work/source" "$work/run$i"
  end=$(now)
  cp_times+=($((end - start)))

  sync
  start=$(now)
  cp -r "$work/source" "$work/copy$i" && sync -f "$work/copy$i"
  end=$(now)
  sync_times+=($((end - start)))
  rm -rf "$work/copy$i"

  sync  # the copy's writeback is the copy's cost, not the conversion's
  start=$(now)
  "$cli" rs2ps "$work/run$i" >/dev/null
  end=$(now)
  cli_times+=($((end - start)))
  written=$(find "$work/run$i" -name '*_QW7.rsf' | wc -l)
  [ "$written" -eq "$files" ] || { echo "only $written of $files files converted" >&2; exit 1; }
  rm -rf "$work/run$i"
done
cp_ms=$(ms "${cp_times[@]}")
sync_ms=$(ms "${sync_times[@]}")
cli_ms=$(ms "${cli_times[@]}")
echo "$files files of $each bytes; medians of $repeats runs; $(date -u '+%Y-%m-%d %H:%M') UTC; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "cp -r:               $cp_ms ms"
echo "cp -r && sync -f:    $sync_ms ms"
echo "servoloom-cli rs2ps: $cli_ms ms"
awk -v a="$cli_ms" -v b="$cp_ms" -v c="$sync_ms" \
  'BEGIN {printf "ratio: %.2f x cp -r, %.2f x cp -r && sync -f\n", a / b, a / c}'
