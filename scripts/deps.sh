#!/usr/bin/env bash
# Installs the Debian packages the designer, its tests and benchmarks need
# (with --fuzz, also what the fuzzer needs; with --format, only clang-format
# for the format check), skipping the package lists'
# update when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libbenchmark-dev
  libgit2-dev
  xvfb xdotool xauth imagemagick
  fonts-liberation desktop-file-utils
  # Installing and packaging, and checking the installed files.
  appstream dpkg-dev file shared-mime-info groff-base
)
# The fuzzer (scripts/fuzz.sh) is built with clang and its libFuzzer runtime.
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-dev); fi
# The format check (scripts/format-check.sh) needs only clang-format.
if [ "${1:-}" = "--format" ]; then packages=(clang-format); fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
