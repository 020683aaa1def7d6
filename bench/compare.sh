#!/usr/bin/env bash
# Side-by-side run of the round-file workload: the GnuCOBOL peer (its own run.sh, Berkeley
# DB indexed files) and ours (bench/roundfile over the platform's indexed-file store),
# alternately, three runs each, each run in a fresh directory under the same parent.
# Prints per phase the median seconds of each side and the ratio peer/ours, then the
# totals, peak memory and data file sizes of both.
#
#   bench/compare.sh [N]        N round records (default: $BENCH_N, else 200000)
#
# Environment:
#   RUNS       runs per side (default 3)
#   TMPDIR     parent of every data directory (both sides; mktemp's rule)
#   ROUNDFILE  our program; default: built into build-bench/ (Release, PARSCRIBE_BENCH=ON)
#   PEER_DIR   the peer's folder (default: ../shared/bench/peer beside the repository)
#   KEEP       1 keeps the raw outputs and prints where they are
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
n=${1:-${BENCH_N:-200000}}
runs=${RUNS:-3}
peer_dir=${PEER_DIR:-$repo/../shared/bench/peer}
parent=${TMPDIR:-/tmp}
export TMPDIR=$parent

if [ ! -x "$peer_dir/run.sh" ]; then
  echo "compare: the peer is not at $peer_dir (set PEER_DIR)" >&2
  exit 2
fi
"$repo/scripts/setup.sh" --bench
command -v cobc >/dev/null || { echo "compare: cobc (GnuCOBOL) is not installed" >&2; exit 2; }
if ! env time -v true >/dev/null 2>&1; then
  echo "compare: GNU time (/usr/bin/time) is needed for the memory figures" >&2
  exit 2
fi

if [ -z "${ROUNDFILE:-}" ]; then
  echo "building bench/roundfile (Release) into build-bench/ ..."
  cmake -S "$repo" -B "$repo/build-bench" -DCMAKE_BUILD_TYPE=Release -DPARSCRIBE_BENCH=ON >/dev/null
  cmake --build "$repo/build-bench" --target roundfile -j"$(nproc)" >/dev/null
  ROUNDFILE=$repo/build-bench/bin/roundfile
fi
ROUNDFILE=$(cd "$(dirname "$ROUNDFILE")" && pwd)/$(basename "$ROUNDFILE")

out=$(mktemp -d "$parent/compare-XXXXXX")
cleanup() {
  if [ "${KEEP:-0}" = 1 ]; then echo "raw outputs kept in $out"; else rm -rf "$out"; fi
}
trap cleanup EXIT

# The data must be byte-identical to the peer's: WORKLOAD.md gives the hash for these N.
case "$n" in
  1000) want=c05c0afb695e183e7ddd45dc51b550a9829bb9edacc99c1b569144fc90802f2f ;;
  200000) want=795c4db548128a5f83e68840b8a4bbb0a2b90f1aaa52cabf365defced539fce4 ;;
  1000000) want=045a1835d3664a2f6a2cd8e0233def5fe11a37bdf49ac0368c3b2edb5e6d69c6 ;;
  *) want="" ;;
esac
if [ -n "$want" ]; then
  got=$("$ROUNDFILE" "$n" dump | sha256sum | cut -d' ' -f1)
  if [ "$got" != "$want" ]; then
    echo "compare: our generated data differ from the peer's (sha256 $got)" >&2
    exit 1
  fi
  echo "generated data: identical to the peer's (sha256 of roundfile $n dump = WORKLOAD.md)"
fi

# One run of ours in a fresh directory, reported like run.sh.
run_ours() {
  local data status=0
  data=$(mktemp -d "$parent/roundfile-XXXXXX")
  (cd "$data" && env time -v -o "$out/time.txt" "$ROUNDFILE" "$n" run) || status=$?
  echo "peak_rss_kb=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$out/time.txt")"
  local total=0 f bytes
  for f in "$data"/*; do
    [ -f "$f" ] || continue
    bytes=$(wc -c < "$f" | tr -d ' ')
    echo "file=$(basename "$f") bytes=$bytes du_kb=$(du -k "$f" | cut -f1)"
    total=$((total + bytes))
  done
  echo "data_bytes_total=$total data_du_kb=$(du -sk "$data" | cut -f1)"
  rm -rf "$data"
  env time -v -o "$out/time0.txt" "$ROUNDFILE" "$n" genonly >/dev/null
  echo "harness_rss_kb=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$out/time0.txt")"
  return "$status"
}

echo "N=$n, $runs runs per side, alternating, data directories under $parent"
for i in $(seq 1 "$runs"); do
  echo "run $i: peer ..."
  "$peer_dir/run.sh" "$n" > "$out/peer.$i" 2>&1 || { cat "$out/peer.$i" >&2; exit 1; }
  echo "run $i: ours ..."
  run_ours > "$out/ours.$i" 2>&1 || { cat "$out/ours.$i" >&2; exit 1; }
done

for side in peer ours; do
  for i in $(seq 1 "$runs"); do
    grep -q '^verify=ok' "$out/$side.$i" || { echo "compare: $side run $i did not verify" >&2; exit 1; }
  done
done
peer_sum=$(grep '^checksum' "$out/peer.1")
ours_sum=$(grep '^checksum' "$out/ours.1")
if [ "$peer_sum" != "$ours_sum" ]; then
  echo "compare: checksums differ: peer '$peer_sum', ours '$ours_sum'" >&2
  exit 1
fi
echo "every run: verify=ok; $ours_sum (both sides)"
echo

# The median of each figure over the runs of one side.
medians() {  # side, then the key to pick from the phase lines (secs or usop)
  local side=$1 key=$2
  cat "$out/$side".* | awk -v key="$key" '
    /^phase=/ {
      split($1, p, "="); name = p[2]
      for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == key) v = kv[2] }
      if (!(name in seen)) { order[++count] = name; seen[name] = 1 }
      values[name] = values[name] " " v
    }
    END {
      for (k = 1; k <= count; k++) {
        name = order[k]; m = split(values[name], a, " ")
        for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
        print name, a[int((m + 1) / 2)]
      }
    }'
}
median_of() {  # side, key=value name on its own line (peak_rss_kb, harness_rss_kb, data_bytes_total)
  grep -h "^$2=" "$out/$1".* | sed "s/^$2=\([0-9]*\).*/\1/" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}

medians peer secs > "$out/peer.secs"
medians ours secs > "$out/ours.secs"
medians peer usop > "$out/peer.usop"
medians ours usop > "$out/ours.usop"
printf '%-9s %11s %11s %10s %10s %9s\n' phase peer_s ours_s peer_us/op ours_us/op peer/ours
paste -d' ' "$out/peer.secs" "$out/ours.secs" "$out/peer.usop" "$out/ours.usop" | awk '{
  ratio = ($4 > 0) ? sprintf("%.2f", $2 / $4) : "-"
  printf "%-9s %11.6f %11.6f %10.3f %10.3f %9s\n", $1, $2, $4, $6, $8, ratio
}'
echo

peer_rss=$(median_of peer peak_rss_kb)
peer_base=$(median_of peer harness_rss_kb)
ours_rss=$(median_of ours peak_rss_kb)
ours_base=$(median_of ours harness_rss_kb)
echo "peak memory (median, KB): peer $peer_rss (harness alone $peer_base, files $((peer_rss - peer_base)));" \
     "ours $ours_rss (harness alone $ours_base, files $((ours_rss - ours_base)))"
peer_bytes=$(median_of peer data_bytes_total)
ours_bytes=$(median_of ours data_bytes_total)
echo "data files (bytes): peer $peer_bytes; ours $ours_bytes ($(awk -v a="$ours_bytes" -v b="$peer_bytes" 'BEGIN {printf "%.2f", a / b}') of the peer's)"
echo "  peer: $(grep -h '^file=' "$out/peer.1" | sed 's/^file=//; s/ du_kb=.*//' | tr '\n' ' ')"
echo "  ours: $(grep -h '^file=' "$out/ours.1" | sed 's/^file=//; s/ du_kb=.*//' | tr '\n' ' ')"
echo
echo "durability: peer $(grep -h '^COB_SYNC' "$out/peer.1") - nothing synced before CLOSE, a kill loses every"
echo "  change since OPEN and nothing is atomic across its key files; ours as shipped - SQLite"
echo "  write-ahead log, synchronous=FULL, a commit whenever a program waits for a key and at"
echo "  CLOSE (here, with no keyboard waits: one transaction per OPEN..CLOSE); a kill at any"
echo "  moment leaves the file readable with every committed change."
