#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite headless:
#   build-asan/  the core and GUI tests, built with AddressSanitizer and
#                UndefinedBehaviorSanitizer (any report fails its test);
#   build/       the release programs: the end-to-end tests of the real
#                designer under Xvfb, the install and package test, and one
#                brief run of each benchmark so that none can rot.
# The two trees build side by side, so both cores stay busy.
# ZRN_WARNINGS_AS_ERRORS=ON in the environment (as in CI) fails either build
# on any warning.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
warnings=-DZRN_WARNINGS_AS_ERRORS="${ZRN_WARNINGS_AS_ERRORS:-OFF}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZRN_BUILD_TESTS=OFF "$warnings" > /dev/null
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZRN_SANITIZE=ON -DZRN_BUILD_BENCHMARKS=OFF \
      -DZRN_END_TO_END_TESTS=OFF "$warnings" > /dev/null

build() {  # tree
  if ! cmake --build "$1" -j2 > "$1/build.log" 2>&1; then
    echo "Building $1 failed:"; grep -B2 -A12 -m5 -E "error|Error" "$1/build.log" || tail -40 "$1/build.log"
    return 1
  fi
}
build build & release=$!
build build-asan & sanitized=$!
status=0
wait $release || status=1
wait $sanitized || status=1
[ $status -eq 0 ] || exit 1
grep -h -E "warning:" build/build.log build-asan/build.log | sort -u || true
echo "Both trees built in $SECONDS s."

export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
status=0
(cd build-asan && ctest --output-on-failure -j2) || status=1
(cd build && ctest --output-on-failure -j2) || status=1
echo "Everything took $SECONDS s."
exit $status
