#!/usr/bin/env bash
# Builds VARNO with its language files, help and default settings, and starts
# it. Extra arguments go to the program (for example a .dat file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh app
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target VARNO varno_resources
exec build/app/VARNO "$@"
