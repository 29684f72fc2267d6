#!/usr/bin/env bash
# Builds the design-file fuzzer with clang into build-fuzz/ and runs it for
# SECONDS (60 when not given), starting from the test designs. Everything
# runs under AddressSanitizer and UndefinedBehaviorSanitizer. A crash, a leak,
# undefined behaviour, one input taking over a second, a design file that
# changes when saved again or a program the checker refuses fails the run and
# leaves the input in build-fuzz/crashes/; replay it with
# build-fuzz/design_file_fuzzer FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh --fuzz
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DZRN_FUZZ=ON -DZRN_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build-fuzz -j2 --target design_file_fuzzer

# The seeds are copied afresh; the corpus grows from run to run on this machine.
mkdir -p build-fuzz/seeds build-fuzz/corpus build-fuzz/crashes
cp tests/core/data/*.zrn tests/gui/data/*.zrn build-fuzz/seeds/

# addr2line names the frames when llvm-symbolizer is not installed.
export ASAN_OPTIONS=detect_leaks=1:allow_addr2line=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:allow_addr2line=1
if ! build-fuzz/design_file_fuzzer -max_total_time="$seconds" -timeout=1 \
       -dict=fuzz/design-file.dict -artifact_prefix=build-fuzz/crashes/ \
       build-fuzz/corpus build-fuzz/seeds; then
  echo "FUZZING FAILED: the input is in $(pwd)/build-fuzz/crashes/:" >&2
  ls -t build-fuzz/crashes/ >&2
  exit 1
fi
