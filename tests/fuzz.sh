#!/usr/bin/env bash
# Runs the libFuzzer targets of a build configured with CLIPDEMO_FUZZ=ON.
#   tests/fuzz.sh SECONDS [BUILD_DIR [TARGET...]]
#     fuzzes each target (all by default) for SECONDS, all at once. A target
#     keeps its corpus in BUILD_DIR/fuzz/TARGET/corpus between runs and reads
#     its seed inputs as well; crashing inputs land in
#     BUILD_DIR/fuzz/TARGET/artifacts, and its output in BUILD_DIR/fuzz/TARGET/log.
#     Replay an input with the target's binary: BINARY FILE.
#   tests/fuzz.sh --smoke RUNS BINARY SEEDS MAX_LEN
#     the short run CTest starts: the seeds, then RUNS inputs from seed 1,
#     with a corpus that is thrown away, so that each run is the same.
set -euo pipefail

if [[ ${1:-} == --smoke ]]; then
    runs=$2 binary=$3 seeds=$4 max_len=$5
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    "$binary" -runs="$runs" -seed=1 -max_len="$max_len" "$work" "$seeds"
    exit
fi

cd "$(dirname "$(readlink -f "$0")")/.."
seconds=${1:?usage: tests/fuzz.sh SECONDS [BUILD_DIR [TARGET...]]}
build=${2:-build/sanitize}
shift $(($# < 2 ? $# : 2))

listed=$build/fuzz/targets
if [[ ! -s $listed ]]; then
    echo "fuzz: $build lists no fuzz targets (configure it with CLIPDEMO_FUZZ=ON)" >&2
    exit 1
fi
declare -A binary seeds max_len
names=()
while read -r name bin seed len; do
    binary[$name]=$bin seeds[$name]=$seed max_len[$name]=$len
    names+=("$name")
done <"$listed"
(($#)) && names=("$@")
for name in "${names[@]}"; do
    [[ -n ${binary[$name]:-} ]] || { echo "fuzz: no target $name (${!binary[*]})" >&2; exit 2; }
done

cmake --build "$build" --target "${names[@]}"
declare -A pid
for name in "${names[@]}"; do
    dir=$build/fuzz/$name
    mkdir -p "$dir/corpus" "$dir/artifacts"
    echo "fuzz: $name for $seconds s, corpus $dir/corpus"
    "${binary[$name]}" -max_total_time="$seconds" -max_len="${max_len[$name]}" \
        -artifact_prefix="$dir/artifacts/" -print_final_stats=1 \
        "$dir/corpus" "${seeds[$name]}" >"$dir/log" 2>&1 &
    pid[$name]=$!
done
status=0
for name in "${names[@]}"; do
    dir=$build/fuzz/$name
    if wait "${pid[$name]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
        echo "fuzz: $name: ${runs:-?} runs, no finding"
    else
        status=1
        echo "fuzz: $name FOUND A FAULT; its input is in $dir/artifacts:" >&2
        tail -n 30 "$dir/log" >&2
    fi
done
exit "$status"
