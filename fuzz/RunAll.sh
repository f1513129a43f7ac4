#!/bin/bash
# Runs every fuzz target of a fuzz build side by side, JOBS at a time, each
# for SECONDS, and fails when any of them finds a fault (a crash, a leak or
# undefined behaviour). Each target keeps its corpus in BUILD/corpus/NAME and
# writes the input that failed into BUILD/artifacts/NAME/.
# Usage: RunAll.sh BUILD SECONDS JOBS
set -u
build=$1
seconds=$2
jobs=$3
seeds=$(cd "$(dirname "$0")" && pwd)/seeds
logs=$build/fuzz-logs
rm -rf "$logs"
mkdir -p "$logs"
# The text compile target loads this installation instead of writing its own.
export VYR_FUZZ_DATA=$build/install

run_one() {
  local target=$1 seconds=$2 seeds=$3 logs=$4 build=$5
  local name
  name=$(basename "$target")
  mkdir -p "$build/corpus/$name" "$build/artifacts/$name"
  local folders=("$build/corpus/$name")
  [ -d "$seeds/$name" ] && folders+=("$seeds/$name")
  "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/artifacts/$name/" \
    "${folders[@]}" > "$logs/$name.log" 2>&1
  echo $? > "$logs/$name.status"
}
export -f run_one

targets=()
for target in "$build"/fuzz/*; do
  [ -f "$target" ] && [ -x "$target" ] && targets+=("$target")
done
echo "== ${#targets[@]} fuzz targets, $seconds s each, $jobs at a time"
printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I {} bash -c 'run_one "$@"' _ {} "$seconds" "$seeds" "$logs" "$build"

failed=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  status=$(cat "$logs/$name.status" 2>/dev/null || echo "none")
  if [ "$status" = 0 ]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$logs/$name.log")
    coverage=$(grep -o 'cov: [0-9]*' "$logs/$name.log" | tail -n 1)
    printf 'ok      %-28s %9s runs %7s/s  %s\n' "$name" "$runs" "$rate" "$coverage"
  else
    failed=1
    echo "FAILED  $name (exit $status; log $logs/$name.log):"
    grep -E 'ERROR|runtime error|SUMMARY|Test unit written|^[a-z]+-[0-9a-f]+$' "$logs/$name.log" | head -n 12 |
      sed 's/^/    /'
  fi
done
if [ $failed = 1 ]; then
  echo "Once mended, a failing input goes into fuzz/regressions/NAME/, where make test replays it."
fi
exit $failed
