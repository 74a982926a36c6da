#!/usr/bin/env bash
# Fails when an include walks round the layer roots: Qt in a core folder, or a relative path
# ("../x.h", "sim/../team/x.h") that reaches a folder the including library's root does not show.
# Prints every offending line and exits 1; exits 0 when clean.
#
# Usage: scripts/check_includes.sh [source folder, default src]
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-src}"
root="${root%/}"
status=0

qt_in_core=$(grep -rlE --include='*.h' --include='*.hpp' --include='*.cpp' '#[[:space:]]*include[[:space:]]*<Q[A-Za-z]' "$root" \
             | grep -vE '(^|/)(screens|ui|app)/' || true)
if [ -n "$qt_in_core" ]; then
  echo "Qt headers outside screens/, ui/ and app/:"
  echo "$qt_in_core"
  status=1
fi

relative=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
           '#[[:space:]]*include[[:space:]]*["<]([^">]*/)?\.\./' "$root" || true)
if [ -n "$relative" ]; then
  echo "Relative includes (name the file from its layer root, as in \"sim/game_engine.h\"):"
  echo "$relative"
  status=1
fi

exit "$status"
