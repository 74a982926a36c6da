#!/usr/bin/env bash
# Configures and builds everything with clang 14 into build-clang/ (warnings are errors), to keep
# the code warning-free with both compilers of Debian 12; scripts/build.sh builds with gcc.
#   scripts/build_clang.sh [JOBS]      (JOBS defaults to the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=$(command -v clang++-14 || command -v clang++ || true)
cc=$(command -v clang-14 || command -v clang || true)
if [ -z "$cxx" ] || [ -z "$cc" ]; then
  echo "clang is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DELMSWORTH_WERROR=ON \
      -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build build-clang --parallel "${1:-$(nproc)}"
