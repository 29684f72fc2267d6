#!/usr/bin/env bash
# Installs what is missing, builds, and starts the designer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
if [ -x build/ZRN ]; then
  exec build/ZRN "$@"
fi
echo "The designer window is not built yet; build/zrn-gen is ready (try build/zrn-gen --help)."
