# The start-up benches' rounds and figures: a file per program, a line per
# round, "MILLISECONDS KIB". Sourced by run.sh and wine.sh.

# take_turns DIR ROUNDS NAME...: the caller's start NAME for each NAME, the
# one to go first rotating from round to round, so that the machine's drift
# hits all alike. A first round warms the caches and is not counted: its
# figures (DIR/NAME) go.
take_turns() {
    local dir=$1 rounds=$2 name r i
    shift 2
    local -a names=("$@")
    for name in "${names[@]}"; do start "$name"; done
    for name in "${names[@]}"; do rm -f "${dir:?}/$name"; done
    for ((r = 0; r < rounds; r++)); do
        for ((i = 0; i < ${#names[@]}; i++)); do
            start "${names[(i + r) % ${#names[@]}]}"
        done
        printf '\rround %d/%d' $((r + 1)) "$rounds" >&2
    done
    echo >&2
}

# spread: "MEDIAN MIN MAX" of the numbers on standard input.
spread() { sort -g | awk '{v[NR] = $1} END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    print m, v[1], v[NR] }'; }
# median_of: the median of the numbers on standard input.
median_of() { spread | cut -d' ' -f1; }
# median COLUMN FILE: the median of one figure over the rounds.
median() { cut -d' ' -f"$1" "$2" | median_of; }
# ratios COLUMN A B: round by round, A's figure over B's.
ratios() {
    paste -d' ' <(cut -d' ' -f"$1" "$2") <(cut -d' ' -f"$1" "$3") | awk '{print $1 / $2}'
}
# differences COLUMN A B: round by round, A's figure less B's.
differences() {
    paste -d' ' <(cut -d' ' -f"$1" "$2") <(cut -d' ' -f"$1" "$3") | awk '{print $1 - $2}'
}
