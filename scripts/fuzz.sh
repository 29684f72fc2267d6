#!/usr/bin/env bash
# Builds the fuzzers with clang into build-fuzz/ and runs each for SECONDS
# (60 when not given): the design-file fuzzer from the test designs, the
# merge fuzzer (any bytes as a program the user edited) from the test
# programs, then the import fuzzer (any bytes as a Liberty BASIC program to
# read a window from) from the test programs, the importer's fixtures and a
# few more programs in fuzz/import-seeds/.
# Everything runs under AddressSanitizer and UndefinedBehaviorSanitizer. A
# crash, a leak, undefined behaviour, one input taking over a second, a design
# file that changes when saved again, a program the checker refuses, a merge
# that loses the user's lines, a listed window that does not import or an
# imported design whose program does not import as the same program fails
# the run and leaves the input in build-fuzz/crashes/; replay it with
# build-fuzz/design_file_fuzzer FILE (or program_merge_fuzzer,
# program_import_fuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh --fuzz
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DZRN_FUZZ=ON -DZRN_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build-fuzz -j2 --target design_file_fuzzer program_merge_fuzzer \
      program_import_fuzzer

# The seeds are copied afresh; the corpus grows from run to run on this machine.
mkdir -p build-fuzz/seeds build-fuzz/corpus build-fuzz/crashes build-fuzz/merge-seeds build-fuzz/merge-corpus \
         build-fuzz/import-seeds build-fuzz/import-corpus
cp tests/core/data/*.zrn tests/gui/data/*.zrn build-fuzz/seeds/
cp tests/core/data/*.bas build-fuzz/merge-seeds/
cp tests/core/data/*.bas tests/core/data/import/*.bas fuzz/import-seeds/*.bas build-fuzz/import-seeds/

# addr2line names the frames when llvm-symbolizer is not installed.
export ASAN_OPTIONS=detect_leaks=1:allow_addr2line=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:allow_addr2line=1
run() {
  local fuzzer=$1; shift
  if ! "build-fuzz/$fuzzer" -max_total_time="$seconds" -timeout=1 -artifact_prefix=build-fuzz/crashes/ "$@"; then
    echo "FUZZING FAILED: the input is in $(pwd)/build-fuzz/crashes/:" >&2
    ls -t build-fuzz/crashes/ >&2
    exit 1
  fi
}
run design_file_fuzzer -dict=fuzz/design-file.dict build-fuzz/corpus build-fuzz/seeds
run program_merge_fuzzer build-fuzz/merge-corpus build-fuzz/merge-seeds
run program_import_fuzzer -dict=fuzz/liberty-basic.dict build-fuzz/import-corpus build-fuzz/import-seeds
