#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests under CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
extra=()
[ "${CI:-}" = "true" ] && extra+=(-DHEXISLE_WERROR=ON)
cmake --preset dev "${extra[@]}"
cmake --build --preset dev
ctest --preset dev -j "$(nproc)"
