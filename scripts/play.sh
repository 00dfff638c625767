#!/usr/bin/env bash
# Builds the release game and starts it; arguments go to hexisle (e.g. --headless --frames 60).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release --target hexisle
exec build/release/app/hexisle "$@"
