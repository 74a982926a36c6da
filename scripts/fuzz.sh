#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, clang, address and undefined-behaviour sanitizers) into
# build-fuzz/ and runs each for SECONDS (default 60) on at most four cores. Each target starts
# from its seed corpus in fuzz/corpus/ and keeps what it finds in build-fuzz/corpus/; a crash,
# a sanitizer report, a leak, a timeout or running out of memory fails the script, and the
# input that caused it is left in build-fuzz/findings/.
#   scripts/fuzz.sh        # 60 s per target
#   scripts/fuzz.sh 30     # what CI runs
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cores=$(nproc)
jobs=$(( cores < 4 ? cores : 4 ))

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$jobs"

targets=(data_files saved_game game_text_index settings_and_list)
mkdir -p build-fuzz/findings
status=0
run() {
  local t=$1
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  # The saved-game seed is a whole small league; the others are a few hundred bytes.
  local max_len=4096
  [ "$t" = saved_game ] && max_len=262144
  if "build-fuzz/fuzz_$t" "build-fuzz/corpus/$t" "fuzz/corpus/$t" \
       -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="build-fuzz/findings/$t/" -print_final_stats=1 \
       >"build-fuzz/findings/$t.log" 2>&1; then
    echo "fuzz_$t: $(grep -E 'stat::number_of_executed_units' "build-fuzz/findings/$t.log" | awk '{print $2}') runs," \
         "$(grep -oE 'cov: [0-9]+' "build-fuzz/findings/$t.log" | tail -1)"
  else
    echo "fuzz_$t FAILED; see build-fuzz/findings/$t.log"
    tail -n 40 "build-fuzz/findings/$t.log"
    return 1
  fi
}

# At most $jobs targets at a time, each on one core.
pids=()
for t in "${targets[@]}"; do
  while (( ${#pids[@]} >= jobs )); do
    if ! wait "${pids[0]}"; then status=1; fi
    pids=("${pids[@]:1}")
  done
  run "$t" &
  pids+=($!)
done
for p in "${pids[@]}"; do
  if ! wait "$p"; then status=1; fi
done
exit $status
