#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors, standard containers checked).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DELMSWORTH_WERROR=ON \
  -DELMSWORTH_CHECKED_CONTAINERS=ON >/dev/null
cmake --build build --parallel "$(nproc)"
