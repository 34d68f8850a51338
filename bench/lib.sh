# Shared helpers of the figure scripts in bench/figures/. Source it:
#   . "$(dirname "$0")/../lib.sh"
# The figure scripts get the build folder and the catalogue as $1 and $2, and as
# $ZT_BUILD, $ZT_CATALOGUE; $ZT_WORK is a scratch folder they may write to.

ZT_BUILD=${ZT_BUILD:-$1}
ZT_CATALOGUE=${ZT_CATALOGUE:-$2}
ZT_WORK=${ZT_WORK:-$(dirname "$ZT_CATALOGUE")}
ZT_RUNS=${ZT_RUNS:-5}

# zt_need WHAT HOW [TEST]: stops the figure, saying what is missing and how to get it, when
# TEST (a shell command; by default: WHAT is a command on the PATH) fails. The bench installs
# nothing itself.
#   zt_need pdfinfo "apt-get install poppler-utils"
#   zt_need python3-reportlab "apt-get install python3-reportlab" "python3 -c 'import reportlab'"
zt_need() {
    if [ $# -ge 3 ]; then
        sh -c "$3" >/dev/null 2>&1 && return 0
    else
        command -v "$1" >/dev/null 2>&1 && return 0
    fi
    echo "bench: $(basename "$0") needs $1, which is missing ($2)" >&2
    exit 1
}

# zt_seconds COMMAND: wall time of one run of COMMAND (a shell string), in seconds.
zt_seconds() {
    zt_start=$(date +%s%N)
    sh -c "$1" >/dev/null || { echo "bench: command failed: $1" >&2; return 1; }
    zt_end=$(date +%s%N)
    awk -v a="$zt_start" -v b="$zt_end" 'BEGIN { printf "%.4f\n", (b - a) / 1e9 }'
}

# zt_median: the median of the numbers on standard input, one a line.
zt_median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# zt_line NAME OURS PEER: prints NAME ratio=OURS/PEER ours=OURS peer=PEER.
zt_line() {
    awk -v n="$1" -v o="$2" -v p="$3" \
        'BEGIN { printf "%s ratio=%.2f ours=%.3f peer=%.3f\n", n, (p > 0 ? o / p : 0), o, p }'
}

# zt_compare NAME SETUP OURS PEER [FLOOR]: runs OURS, PEER and FLOOR (shell strings)
# $ZT_RUNS times each, taking turns after one untimed warm-up run of each, and prints
#   NAME ratio=R ours=SECONDS peer=SECONDS
# with the medians, and with FLOOR a second line NAME-floor with the floor as its peer.
# SETUP runs before every single run (untimed), e.g. to restore a file that a command
# changes; "true" when there is none.
zt_compare() {
    zt_name=$1 zt_setup=$2
    shift 2
    zt_n=$#
    for zt_c in "$@"; do
        sh -c "$zt_setup" && sh -c "$zt_c" >/dev/null 2>&1
    done
    zt_t1="" zt_t2="" zt_t3="" zt_i=0
    while [ "$zt_i" -lt "$ZT_RUNS" ]; do
        zt_k=1
        for zt_c in "$@"; do
            sh -c "$zt_setup" || return 1
            zt_s=$(zt_seconds "$zt_c") || return 1
            eval "zt_t$zt_k=\"\$zt_t$zt_k\$zt_s
\""
            zt_k=$((zt_k + 1))
        done
        zt_i=$((zt_i + 1))
    done
    zt_m1=$(printf '%s' "$zt_t1" | zt_median)
    zt_m2=$(printf '%s' "$zt_t2" | zt_median)
    zt_line "$zt_name" "$zt_m1" "$zt_m2"
    if [ "$zt_n" -ge 3 ]; then
        zt_m3=$(printf '%s' "$zt_t3" | zt_median)
        zt_line "$zt_name-floor" "$zt_m1" "$zt_m3"
    fi
}

# zt_figure NAME OURS PEER [SETUP]: zt_compare without a floor.
zt_figure() {
    zt_compare "$1" "${4:-true}" "$2" "$3"
}
