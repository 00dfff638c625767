#!/usr/bin/env bash
# Builds the fuzz targets with clang (address, undefined and fuzzer sanitizers) in build/fuzz and
# runs each for a bounded time on a copy of its seed corpus; a finding is written to build/fuzz/findings.
# Usage: tools/fuzz/run.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
command -v clang++ >/dev/null || { echo "needs clang and libFuzzer: apt-get install clang libclang-rt-14-dev"; exit 2; }
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DHEXISLE_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build/fuzz --target fuzz_records fuzz_uiconfig -j "${JOBS:-6}"
mkdir -p build/fuzz/findings
for target in records uiconfig; do
  corpus=build/fuzz/corpus-$target
  mkdir -p "$corpus"
  cp -n tools/fuzz/corpus/$target/* "$corpus"/
  echo "fuzz_$target for ${seconds}s"
  build/fuzz/tools/fuzz/fuzz_$target "$corpus" -max_total_time="$seconds" -max_len=65536 \
    -artifact_prefix=build/fuzz/findings/$target- -print_final_stats=1
done
