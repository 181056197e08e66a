#!/usr/bin/env bash
# Sets up, builds and starts Duvra. Arguments are passed to the program
# (for example a .DPD file to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target duvra
exec build/duvra "$@"
