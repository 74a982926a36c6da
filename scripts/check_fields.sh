#!/usr/bin/env bash
# Fails when code outside the file readers and writers can reach a record field by its number.
#
# The compiler does most of the work: a record's ints are reached by number only through
# raw()/ints(), which take an IntPass, and only RecordCodec (src/files/record_codec.h) can make
# one; the ranged helpers (stat(), season(), figure() ...) refuse an item outside their run.
# This script checks what the compiler cannot:
#   1. only the readers and writers below include record_codec.h (tests, benchmarks, fuzzers
#      and tools may, to build and pin record layouts), however the include is spelt;
#   2. nobody outside the record headers makes a field from a number or a variable: no
#      static_cast, reinterpret_cast or bit_cast to a Field, no functional cast Field(k), no
#      brace Field{k}, no C cast (Field)k, spaces and scopes allowed anywhere in them;
#   3. nobody outside int_record.h and record_codec.h names an IntPass (a bit_cast or memcpy
#      could forge one);
#   4. only the power table's inputs copy a record's ints out by AppendTo (the copy could be
#      indexed by number);
#   5. a bare number never picks an item of the helpers that index another record's layout:
#      stat(3), season(3), opponent_stat(6), figure(2) name the field or loop over a range.
# Prints every offending line and exits 1; exits 0 when clean.
#
# Usage: scripts/check_fields.sh [source folder, default src]
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-src}"
root="${root%/}"

# The readers and writers that walk records int by int: the data-file record codec, the saved
# game, the universe files, the draft export, the table views and dumps.
codecs=(
  files/data_file.h
  files/saved_game.cpp
  files/universe_files.cpp
  files/draft_export.cpp
  files/league_views.cpp
  files/league_tables.cpp
  files/record_runs.cpp
)
# The headers that define the records and their passes: each owns its own layout.
record_headers=(
  engine/int_record.h
  engine/league_header.h
  engine/history_records.h
  engine/player_record.h
  engine/recruit_record.h
  engine/schedule_record.h
  engine/school_record.h
  engine/staff_record.h
  engine/team_plan_record.h
  files/record_codec.h
)
# The one rule that copies records out whole: the power table compares such copies as a key.
append_users=(engine/league_engine_power.cpp)

status=0
mapfile -t files < <(find "$root" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sort)
# Lines that match an extended regular expression, as file:line:text.
sources() { [ ${#files[@]} -eq 0 ] || grep -nE "$1" "${files[@]}" /dev/null || true; }
# The same over the code alone: string literals are emptied and comments dropped first.
code_matching() {
  [ ${#files[@]} -eq 0 ] && return 0
  perl -ne 'BEGIN { $re = shift @ARGV }
            s{"(?:[^"\\]|\\.)*"}{""}g; s{//.*}{}; s{/\*.*?\*/}{}g;
            print "$ARGV:$.:$_" if /$re/;
            close ARGV if eof' "$1" "${files[@]}"
}

# Drops the lines of files in the given list (relative to root) from grep -n output on stdin.
drop_listed() {
  local line file keep c
  while IFS= read -r line; do
    file="${line%%:*}"
    keep=1
    for c in "$@"; do
      [ "$file" = "$root/$c" ] && keep=0
    done
    [ $keep -eq 1 ] && printf '%s\n' "$line"
  done
  return 0
}

report() {
  local title="$1" found="$2"
  if [ -n "$found" ]; then
    echo "$title"
    echo "$found"
    status=1
  fi
}

sp='[[:space:]]*'
scoped="(${sp}[A-Za-z_][A-Za-z0-9_]*${sp}::)*${sp}"  # optional Scope:: prefixes

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]*record_codec\.h'
report "Only the file readers and writers may include files/record_codec.h (name the field instead):" \
  "$(sources "$include" | drop_listed "${codecs[@]}")"

cast="(static_cast|reinterpret_cast|const_cast|bit_cast)${sp}<${scoped}Field${sp}>"
functional="(^|[^A-Za-z0-9_])Field${sp}[({]"
c_cast="\(${scoped}Field${sp}\)${sp}[-+(A-Za-z0-9_]"
forged=$(code_matching "$cast|$functional|$c_cast" | drop_listed "${record_headers[@]}" "${codecs[@]}" |
           grep -vE "enum( class)?${sp}Field" || true)
report "Record fields made from a number or a variable (name the field in its record header):" "$forged"

report "An IntPass outside the record codec (only RecordCodec makes one):" \
  "$(code_matching '(^|[^A-Za-z0-9_])IntPass([^A-Za-z0-9_]|$)' | drop_listed "${record_headers[@]}" "${codecs[@]}")"

report "A record copied out by AppendTo (read its fields by name):" \
  "$(code_matching '(^|[^A-Za-z0-9_])AppendTo([^A-Za-z0-9_]|$)' | drop_listed "${record_headers[@]}" "${append_users[@]}")"

numbered="(^|[^A-Za-z0-9_])(stat|season|opponent_stat|figure)${sp}\(${sp}[-+]?${sp}[0-9]+${sp}\)"
report "A ranged helper given a bare number (name the field):" \
  "$(code_matching "$numbered" | drop_listed "${record_headers[@]}" "${codecs[@]}")"

[ $status -eq 0 ] && echo "check_fields: record fields are reached by name outside the file readers and writers"
exit $status
