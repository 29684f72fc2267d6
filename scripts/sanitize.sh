#!/usr/bin/env bash
# Builds the core and GUI test suites with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs them headless. Any
# report (a memory error, a leak, undefined behaviour) fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZRN_SANITIZE=ON -DZRN_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build-asan -j2
export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
cd build-asan
ctest --output-on-failure -j2
