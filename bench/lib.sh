# Shared helpers of the figure scripts in bench/figures/. Source it:
#   . "$(dirname "$0")/../lib.sh"
# The figure scripts get the build folder and the catalogue as $1 and $2, and as
# $ZT_BUILD, $ZT_CATALOGUE; $ZT_WORK is a scratch folder they may write to.

ZT_BUILD=${ZT_BUILD:-$1}
ZT_CATALOGUE=${ZT_CATALOGUE:-$2}
ZT_WORK=${ZT_WORK:-$(dirname "$ZT_CATALOGUE")}
ZT_RUNS=${ZT_RUNS:-5}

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

# zt_figure NAME OURS PEER [SETUP]: runs OURS and PEER (shell strings) $ZT_RUNS times each,
# taking turns after one untimed warm-up run of each, and prints
#   NAME ratio=R ours=SECONDS peer=SECONDS
# with the medians. SETUP, when given, runs before every single run (untimed), e.g. to
# restore a file that the command changes.
zt_figure() {
    zt_name=$1 zt_ours=$2 zt_peer=$3 zt_setup=${4:-true}
    sh -c "$zt_setup" && sh -c "$zt_ours" >/dev/null 2>&1
    sh -c "$zt_setup" && sh -c "$zt_peer" >/dev/null 2>&1
    zt_o="" zt_p="" zt_i=0
    while [ "$zt_i" -lt "$ZT_RUNS" ]; do
        sh -c "$zt_setup" || return 1
        zt_o="$zt_o$(zt_seconds "$zt_ours")
" || return 1
        sh -c "$zt_setup" || return 1
        zt_p="$zt_p$(zt_seconds "$zt_peer")
" || return 1
        zt_i=$((zt_i + 1))
    done
    zt_om=$(printf '%s' "$zt_o" | zt_median)
    zt_pm=$(printf '%s' "$zt_p" | zt_median)
    awk -v n="$zt_name" -v o="$zt_om" -v p="$zt_pm" \
        'BEGIN { printf "%s ratio=%.2f ours=%.3f peer=%.3f\n", n, (p > 0 ? o / p : 0), o, p }'
}
