#!/usr/bin/env bash
# Fuzzes the clipping core for a while, keeping the corpus between runs.
#   tests/core/fuzz-long.sh SECONDS [BUILD_DIR]
# BUILD_DIR (default build/sanitize) must be configured with CLIPDEMO_FUZZ=ON;
# the core_fuzz target is built first. Crashing inputs land in
# BUILD_DIR/fuzz/core/artifacts; replay one with: BUILD_DIR/tests/core/core_fuzz FILE
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

seconds=${1:?usage: tests/core/fuzz-long.sh SECONDS [BUILD_DIR]}
build=${2:-build/sanitize}

cmake --build "$build" --target core_fuzz
corpus=$build/fuzz/core/corpus
artifacts=$build/fuzz/core/artifacts
mkdir -p "$corpus" "$artifacts"
exec "$build/tests/core/core_fuzz" -max_total_time="$seconds" -max_len=64 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus"
