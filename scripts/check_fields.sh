#!/usr/bin/env bash
# Fails when code outside the file readers and writers can reach a record field by its number.
#
# The compiler does most of the work: a record's ints are reached by number only through
# raw()/ints(), which take an IntPass, and only RecordCodec (src/files/record_codec.h) can make
# one. This script checks the two things the compiler cannot:
#   1. only the readers and writers below include record_codec.h (tests, benchmarks, fuzzers
#      and tools may, to build and pin record layouts);
#   2. nobody forges a field from a bare number, as in static_cast<PlayerRecord::Field>(57).
# Prints every offending line and exits 1; exits 0 when clean.
#
# Usage: scripts/check_fields.sh [source folder, default src]
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-src}"
root="${root%/}"

# The readers and writers that walk records int by int: the data-file record codec, the saved
# game, the universe files, the draft export, the table views and dumps, and the CLI's dumps of
# a team plan's integers.
codecs=(
  files/data_file.h
  files/saved_game.cpp
  files/universe_files.cpp
  files/draft_export.cpp
  files/league_views.cpp
  files/league_tables.cpp
  cli/show_plan.cpp
  cli/cmd_edit_plan.cpp
)

status=0

includers=$(grep -rlE --include='*.h' --include='*.hpp' --include='*.cpp' \
              '#include "files/record_codec.h"' "$root" || true)
stray=""
for f in $includers; do
  allowed=0
  for c in "${codecs[@]}"; do
    [ "$f" = "$root/$c" ] && allowed=1
  done
  [ $allowed -eq 0 ] && stray+="$f"$'\n'
done
if [ -n "$stray" ]; then
  echo "Only the file readers and writers may include files/record_codec.h (name the field instead):"
  printf '%s' "$stray"
  status=1
fi

forged=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
           'static_cast<[A-Za-z_:]*Field>\( *-?[0-9]' "$root" || true)
if [ -n "$forged" ]; then
  echo "Record fields forged from a bare number (name the field in its record header):"
  echo "$forged"
  status=1
fi

[ $status -eq 0 ] && echo "check_fields: record fields are reached by name outside the file readers and writers"
exit $status
