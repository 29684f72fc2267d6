#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format; prints the files that
# do not. Fix them with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "Every source follows .clang-format."
