# The start-up benches' figures: a file per program, a line per round,
# "MILLISECONDS KIB". Sourced by run.sh and wine.sh.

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
