#!/usr/bin/env bash
# Peak memory of a long run against a fresh process at the same point of the league's life.
#
#   bench/memory_seasons.sh [N] [M] [CLI]
#
# Makes a new league, plays N seasons in one process, then M more seasons in a fresh process
# started from where the long run saved; prints each process's peak resident memory and the
# ratio long / fresh. A ratio near 1 means a long run holds no more than the league it has
# grown into. Defaults: N=100, M=1, CLI=build/bin/elmsworth-cli. Games are played without logs
# (their files would only fill the disk). Needs /usr/bin/time (GNU time).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seasons="${1:-100}"
fresh_seasons="${2:-1}"
cli="${3:-$root/build/bin/elmsworth-cli}"

if [[ ! -x "$cli" ]]; then
    echo "memory_seasons: no executable at $cli (build elmsworth-cli first)" >&2
    exit 1
fi
if [[ ! -x /usr/bin/time ]]; then
    echo "memory_seasons: /usr/bin/time (GNU time) is needed" >&2
    exit 1
fi

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

key="$("$cli" --home "$home" --seed 7 new --first Pat --last Quinn)"

# Runs the command under GNU time and leaves its peak resident set (KiB) and its seconds in
# `kib` and `seconds`. The run's questions and answers go to a log shown only on failure.
run_timed() {
    local out="$home/time.txt" log="$home/run.log"
    if ! /usr/bin/time -f '%M %e' -o "$out" "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "memory_seasons: failed: $*" >&2
        exit 1
    fi
    read -r kib seconds <"$out"
}

run_timed "$cli" --home "$home" sim "$key" --seasons "$seasons" --no-logs
long_kib=$kib long_s=$seconds
run_timed "$cli" --home "$home" sim "$key" --seasons "$fresh_seasons" --no-logs
fresh_kib=$kib fresh_s=$seconds

awk -v n="$seasons" -v m="$fresh_seasons" -v lk="$long_kib" -v ls="$long_s" -v fk="$fresh_kib" -v fs="$fresh_s" \
    'BEGIN {
        printf "one process, seasons 1-%d: peak %.1f MiB (%s s)\n", n, lk / 1024, ls
        printf "fresh process, seasons %d-%d: peak %.1f MiB (%s s)\n", n + 1, n + m, fk / 1024, fs
        printf "ratio long / fresh: %.3f\n", lk / fk
    }'
