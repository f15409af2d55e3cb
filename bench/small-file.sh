#!/usr/bin/env bash
# One small script converted by a whole servoloom-cli process against iconv
# converting the same file alone (CP932 -> UTF-8): what a user waits for
# when converting one file. Prints each one's time per run and the ratio
# (target: at most 2).
#
#   bench/small-file.sh [BUILD_DIR] [BATCHES] [RUNS_PER_BATCH] [FILE]
#
# Defaults: build-bench, 30 batches of 20 runs, examples/walk.rsf. Batches of
# the two alternate so that both meet the same load; the figure is the
# median over batches of the time per run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
batches=${2:-30}
runs=${3:-20}
input=${4:-examples/walk.rsf}
cli=$build/src/cli/servoloom-cli
[ -x "$cli" ] || { echo "missing $cli" >&2; exit 2; }
command -v iconv >/dev/null || { echo "iconv is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Microseconds now, without starting a process.
now() { local t=${EPOCHREALTIME/[.,]/}; echo "$t"; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

cli_batch() {
  local i
  for ((i = 0; i < runs; i++)); do "$cli" rs2ps "$input" -o "$work/out.rsf" >/dev/null; done
}
iconv_batch() {
  local i
  for ((i = 0; i < runs; i++)); do iconv -f CP932 -t UTF-8 "$input" >"$work/iconv.out"; done
}

cli_batch  # the first run loads the program from disk
iconv_batch
cli_times=() iconv_times=()
for ((b = 0; b < batches; b++)); do
  start=$(now); iconv_batch; end=$(now)
  iconv_times+=($(((end - start) / runs)))
  start=$(now); cli_batch; end=$(now)
  cli_times+=($(((end - start) / runs)))
done
cli_us=$(printf '%s\n' "${cli_times[@]}" | median)
iconv_us=$(printf '%s\n' "${iconv_times[@]}" | median)
echo "$input ($(stat -c %s "$input") bytes); medians of $batches batches of $runs runs; $(date -u '+%Y-%m-%d %H:%M') UTC; load $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'servoloom-cli rs2ps -o: %6.2f ms\n' "$(awk -v a="$cli_us" 'BEGIN {print a / 1000}')"
printf 'iconv alone:            %6.2f ms\n' "$(awk -v a="$iconv_us" 'BEGIN {print a / 1000}')"
awk -v a="$cli_us" -v b="$iconv_us" 'BEGIN {printf "ratio: %.2f x iconv\n", a / b}'
