#!/usr/bin/env bash
# Fails when rule code reaches a record field by its number instead of its name.
#
# Records name their fields in their headers (src/engine/*_record.h, league_header.h); rule code
# uses those names and the range helpers. Only the file readers and writers in src/files walk a
# record int by int through raw(). Prints every offending line and exits 1; exits 0 when clean.
#
# Usage: scripts/check_fields.sh [source folder, default src]
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-src}"

# A numbered access: an accessor called with a literal index of two or more digits, or raw()
# called with any literal.
pattern='\b(raw|game_plan|ScoreIn|Pick|attribute|stat|option)\([0-9]{2,}|\braw\([0-9]'

hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' "$pattern" "$root" \
       | grep -vE "^${root%/}/files/" || true)
if [ -n "$hits" ]; then
  echo "Record fields reached by number in rule code (name the field in its record header):"
  echo "$hits"
  exit 1
fi
echo "check_fields: no numbered field access in rule code"
