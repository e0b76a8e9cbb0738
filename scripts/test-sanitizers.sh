#!/usr/bin/env bash
# Builds every program, tool and test with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs the whole test suite there.
# A sanitizer finding ends the process that made it, so its test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The build runs sanitized programs too (the database tools, the test discovery).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DMIREVO_SANITIZERS=ON -DMIREVO_BENCHMARKS=OFF -DMIREVO_WARNINGS_AS_ERRORS="${MIREVO_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build-asan -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
# The checks of the committed reference texts run no C++: scripts/test.sh runs them once.
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 900 -LE refdata_check
