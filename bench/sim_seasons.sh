#!/usr/bin/env bash
# The whole `sim` command, as a player runs it: CPU seconds, peak memory and minor page faults of
# `sim KEY --seasons N --no-logs` on a league made with `--seed 7 new`, for each N asked.
#
#   bench/sim_seasons.sh [-r RUNS] [-c] [-w DIR] [CLI [OTHER_CLI]] [-- N ...]
#
# Each run starts from a copy of the same new league with the same seed, so every run of a
# season count plays the same games, whichever program plays them. The league and the runs'
# homes are kept in a work folder made under DIR (-w; by default $TMPDIR, else /tmp) and
# removed at the end. Prints, per season count, the median of RUNS runs (5 by default) of user + system
# seconds, of the peak resident memory and of the minor page faults (pages the kernel handed the
# program afresh: memory mapped and given back again and again shows there, and in the system
# seconds, long before in the peak or the instructions). -c adds the instructions of one run counted by
# valgrind's callgrind (the figure to compare on a busy machine: it does not move with the
# load). With OTHER_CLI the two programs run in turn, A B A B ..., on the same league, and the
# ratio A / B of each figure is printed too. Defaults: CLI=build/bin/elmsworth-cli, N = 1 10.
# Needs /usr/bin/time (GNU time); -c needs valgrind. Pin it to one core with taskset for steadier
# times: taskset -c 2 bench/sim_seasons.sh.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
runs=5
count=0
parent="${TMPDIR:-/tmp}"
# Every run plays from the same seed: without one, sim seeds itself from the clock.
seed=7
while [[ $# -gt 0 ]]; do
    case "$1" in
        -r) runs="$2"; shift 2 ;;
        -c) count=1; shift ;;
        -w) parent="$2"; shift 2 ;;
        *) break ;;
    esac
done
clis=()
while [[ $# -gt 0 && "$1" != "--" ]]; do clis+=("$1"); shift; done
[[ $# -gt 0 ]] && shift
seasons=("$@")
[[ ${#seasons[@]} -eq 0 ]] && seasons=(1 10)
[[ ${#clis[@]} -eq 0 ]] && clis=("$root/build/bin/elmsworth-cli")

for cli in "${clis[@]}"; do
    if [[ ! -x "$cli" ]]; then
        echo "sim_seasons: no executable at $cli (build elmsworth-cli first)" >&2
        exit 1
    fi
done
if [[ ! -x /usr/bin/time ]]; then
    echo "sim_seasons: /usr/bin/time (GNU time) is needed" >&2
    exit 1
fi
if [[ $count -eq 1 ]] && ! command -v valgrind >/dev/null; then
    echo "sim_seasons: -c needs valgrind" >&2
    exit 1
fi

if [[ ! -d "$parent" ]]; then
    echo "sim_seasons: no folder at $parent" >&2
    exit 1
fi
work="$(mktemp -d -p "$parent" sim_seasons.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# The new league, made once by the first program; every run plays a copy of it.
mkdir -p "$work/new"
key="$("${clis[0]}" --home "$work/new" --seed "$seed" new --first Pat --last Quinn)"

# One run of program $1 for $2 seasons from a fresh copy of the new league; appends its
# "cpu_seconds peak_kib minor_faults" to the file $3.
run_once() {
    local cli="$1" n="$2" out="$3" home="$work/run"
    rm -rf "$home"
    cp -r "$work/new" "$home"
    if ! /usr/bin/time -f '%U %S %M %R' -o "$work/time.txt" "$cli" --home "$home" --seed "$seed" sim "$key" \
        --seasons "$n" --no-logs >"$work/run.log" 2>&1; then
        cat "$work/run.log" >&2
        echo "sim_seasons: failed: $cli sim $key --seasons $n" >&2
        exit 1
    fi
    awk '{ printf "%.3f %d %d\n", $1 + $2, $3, $4 }' "$work/time.txt" >>"$out"
}

# The instructions of one run of program $1 for $2 seasons.
instructions() {
    local cli="$1" n="$2" home="$work/run"
    rm -rf "$home"
    cp -r "$work/new" "$home"
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$cli" --home "$home" --seed "$seed" \
        sim "$key" --seasons "$n" --no-logs >/dev/null 2>"$work/valgrind.log"
    awk '/^summary:/ { print $2 }' "$work/callgrind.out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for n in "${seasons[@]}"; do
    for i in "${!clis[@]}"; do : >"$work/figures.$i"; done
    for ((r = 0; r < runs; ++r)); do
        for i in "${!clis[@]}"; do run_once "${clis[$i]}" "$n" "$work/figures.$i"; done
    done
    for i in "${!clis[@]}"; do
        cpu[i]="$(cut -d' ' -f1 "$work/figures.$i" | median)"
        kib[i]="$(cut -d' ' -f2 "$work/figures.$i" | median)"
        faults[i]="$(cut -d' ' -f3 "$work/figures.$i" | median)"
        line="$(awk -v n="$n" -v c="${cpu[$i]}" -v k="${kib[$i]}" -v f="${faults[$i]}" -v r="$runs" \
            'BEGIN { printf "sim --seasons %d: cpu %.2f s, peak %.1f MiB, %d minor faults (medians of %d)", n, c, k / 1024, f, r }')"
        if [[ $count -eq 1 ]]; then
            ir[i]="$(instructions "${clis[$i]}" "$n")"
            line+="$(awk -v i="${ir[$i]}" 'BEGIN { printf ", %.3f billion instructions", i / 1e9 }')"
        fi
        echo "${clis[$i]}: $line"
    done
    if [[ ${#clis[@]} -eq 2 ]]; then
        ratio="$(paste -d' ' "$work/figures.0" "$work/figures.1" | awk '{ print $1 / $4 }' | median)"
        awk -v n="$n" -v r="$ratio" -v k0="${kib[0]}" -v k1="${kib[1]}" -v f0="${faults[0]}" -v f1="${faults[1]}" \
            'BEGIN { printf "sim --seasons %d: A / B cpu %.3f (median of the pairs), peak %.3f, minor faults %.3f", n, r, k0 / k1, f0 / f1 }'
        [[ $count -eq 1 ]] && awk -v a="${ir[0]}" -v b="${ir[1]}" 'BEGIN { printf ", instructions %.3f", a / b }'
        echo
    fi
done
