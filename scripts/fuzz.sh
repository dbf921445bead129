#!/usr/bin/env bash
# Builds one libFuzzer target with clang under ASan and UBSan and runs it.
# Usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?target}; seconds=${2:?seconds}; shift 2
"$root/scripts/install-deps.sh"
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCURAT_FUZZ=ON -DCURAT_BENCH=OFF >/dev/null
cmake --build "$build" --target "$target" -j"$(nproc)"
corpus="$build/corpus/$target"
mkdir -p "$corpus"
seeds=()
[ -d "$root/fuzz/$target/seeds" ] && seeds=("$root/fuzz/$target/seeds")
"$build/fuzz/$target/$target" -max_total_time="$seconds" "$@" "$corpus" "${seeds[@]}"
