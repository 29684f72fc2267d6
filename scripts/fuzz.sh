#!/usr/bin/env bash
# Builds the four fuzzers with clang into build-fuzz/ and runs them side by
# side, each for SECONDS (60 when not given), so the run takes SECONDS after
# the build: the design-file fuzzer from the test designs and the hostile
# files in fuzz/design-seeds/, the merge fuzzer (any bytes as a program the
# user edited) from the test programs, the import fuzzer (any bytes as a
# Liberty BASIC program to read a window from) from the test programs, the
# importer's fixtures and a few more programs in fuzz/import-seeds/, and the
# in-place fuzzer (the same programs opened in place, edited at random and
# saved). ZRN_WARNINGS_AS_ERRORS=ON in the environment fails the build on any
# warning.
# Everything runs under AddressSanitizer and UndefinedBehaviorSanitizer. A
# crash, a leak, undefined behaviour, one input taking over a second, a design
# file that changes when saved again, a program the checker refuses, a merge
# that loses the user's lines, a listed window that does not import or an
# imported design whose program does not import as the same program, or a
# save in place that touches bytes outside what was edited or opens as
# another design fails the run and leaves the input in build-fuzz/crashes/; replay it with
# build-fuzz/design_file_fuzzer FILE (or program_merge_fuzzer,
# program_import_fuzzer, in_place_save_fuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh --fuzz
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DZRN_FUZZ=ON -DZRN_BUILD_BENCHMARKS=OFF -DZRN_WARNINGS_AS_ERRORS="${ZRN_WARNINGS_AS_ERRORS:-OFF}" > /dev/null
cmake --build build-fuzz -j2 --target design_file_fuzzer program_merge_fuzzer \
      program_import_fuzzer in_place_save_fuzzer

echo "The fuzzers built in $SECONDS s."

# The seeds are copied afresh; the corpus grows from run to run on this machine.
mkdir -p build-fuzz/seeds build-fuzz/corpus build-fuzz/crashes build-fuzz/merge-seeds build-fuzz/merge-corpus \
         build-fuzz/import-seeds build-fuzz/import-corpus build-fuzz/in-place-seeds build-fuzz/in-place-corpus
cp tests/core/data/*.zrn tests/gui/data/*.zrn fuzz/design-seeds/*.zrn build-fuzz/seeds/
cp tests/core/data/*.bas build-fuzz/merge-seeds/
cp tests/core/data/*.bas tests/core/data/import/*.bas fuzz/import-seeds/*.bas build-fuzz/import-seeds/
# The in-place fuzzer takes eight bytes that choose its edits before the program.
for program in build-fuzz/import-seeds/*.bas; do
  { printf '\001\002\003\004\005\006\007\010'; cat "$program"; } > "build-fuzz/in-place-seeds/$(basename "$program")"
done

# addr2line names the frames when llvm-symbolizer is not installed.
export ASAN_OPTIONS=detect_leaks=1:allow_addr2line=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:allow_addr2line=1
# Each fuzzer writes to a log of its own; a failing one's log is shown.
run() {
  local fuzzer=$1; shift
  "build-fuzz/$fuzzer" -max_total_time="$seconds" -timeout=1 -artifact_prefix=build-fuzz/crashes/ "$@" \
    > "build-fuzz/$fuzzer.log" 2>&1
}
declare -A runs
run design_file_fuzzer -dict=fuzz/design-file.dict build-fuzz/corpus build-fuzz/seeds & runs[design_file_fuzzer]=$!
run program_merge_fuzzer build-fuzz/merge-corpus build-fuzz/merge-seeds & runs[program_merge_fuzzer]=$!
run program_import_fuzzer -dict=fuzz/liberty-basic.dict build-fuzz/import-corpus build-fuzz/import-seeds &
runs[program_import_fuzzer]=$!
run in_place_save_fuzzer -dict=fuzz/liberty-basic.dict build-fuzz/in-place-corpus build-fuzz/in-place-seeds &
runs[in_place_save_fuzzer]=$!
failed=0
for fuzzer in "${!runs[@]}"; do
  if wait "${runs[$fuzzer]}"; then
    echo "ok   $fuzzer: $(grep -E "^Done [0-9]+ runs" "build-fuzz/$fuzzer.log")"
  else
    echo "FUZZING FAILED: $fuzzer; the input is in $(pwd)/build-fuzz/crashes/:" >&2
    tail -n 60 "build-fuzz/$fuzzer.log" >&2
    failed=1
  fi
done
if [ $failed -ne 0 ]; then ls -t build-fuzz/crashes/ >&2; exit 1; fi
