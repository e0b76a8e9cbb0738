#!/usr/bin/env bash
# Configures and builds everything into build/ (the program, the command line, the
# reference databases and the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# MIREVO_WARNINGS_AS_ERRORS=ON in the environment (as CI sets it) makes warnings errors.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIREVO_WARNINGS_AS_ERRORS="${MIREVO_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build -j "$(nproc)"
