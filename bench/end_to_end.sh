#!/usr/bin/env bash
# Times the built program against the I/O floor on this machine, in one run:
#   (a) one number, "0." + N ones + "(" + N sevens + ")", for N = 10^6 and 10^7;
#   (b) 200,000 short numbers, 12.3(45), joined by Space keys.
# The floor is `cat` of a file that holds exactly the expected output, written to a file just as
# the program's output is. The program's output is checked once against that file. Every timed
# run writes a fresh output file: the old one is removed before the clock starts, for the program
# and the floor alike. Program and floor take turns, round by round, and the figure is the
# median of the rounds' ratios.
#
# Usage: bench/end_to_end.sh [PROGRAM [WORK_DIR]]   (needs GNU time)
set -euo pipefail
program=$(realpath "${1:-build/frazione}")
work=${2:-$(mktemp -d)}
mkdir -p "$work"
cd "$work"

repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }

prompt='\nIns un n. usando il . come indicat.dec. e ( ) per la parte periodica\nEs.:  5.34(567)  5:intero  34:antiperiodo  567:periodo\n\nnumero ? '
menu='\n\n*   Space   *         Altro numero\n*   Altro tasto   *     Fine\n'

# (a): 0.1...1(7...7) is (1...17...7-1...1)/9...90...0 = 1...16...6/9...90...0.
make_long() {
  local n=$1
  { printf '0.'; repeat 1 "$n"; printf '('; repeat 7 "$n"; printf ')\n'; } > "long-$n.in"
  {
    printf "$prompt"'\nIntero : 0\nAntiperiodo : '; repeat 1 "$n"
    printf '\nPeriodo : '; repeat 7 "$n"
    printf '\n\nFrazione generatrice = ('; repeat 1 "$n"; repeat 7 "$n"
    printf -- '-'; repeat 1 "$n"; printf ')/'; repeat 9 "$n"; repeat 0 "$n"
    printf ' = '; repeat 1 "$n"; repeat 6 "$n"; printf '/'; repeat 9 "$n"; repeat 0 "$n"
    printf "$menu"
  } > "long-$n.expected"
}

# (b): each 12.3(45) is (12345-123)/990 = 12222/990.
make_batch() {
  local n=$1
  local cycle="$prompt"'\nIntero : 12\nAntiperiodo : 3\nPeriodo : 45\n\nFrazione generatrice = (12345-123)/990 = 12222/990'"$menu"
  { printf '12.3(45)\n'; awk -v n="$((n - 1))" 'BEGIN { ORS = ""; for (i = 0; i < n; i++) print " 12.3(45)\n" }'; printf 'q'; } > "batch-$n.in"
  awk -v n="$n" -v s="$cycle" 'BEGIN { ORS = ""; for (i = 0; i < n; i++) print s }' > "batch-$n.expected"
}

make_long 1000000
make_long 10000000
make_batch 200000

for name in long-1000000 long-10000000 batch-200000; do
  "$program" < "$name.in" > "$name.out"
  if ! cmp -s "$name.out" "$name.expected"; then
    echo "end_to_end.sh: $name: the output differs from the expected output" >&2
    exit 1
  fi
done
echo "outputs: all three equal the expected files"

# One timed run of a command line, in milliseconds: the output file is removed before the clock
# starts, so each run writes a fresh one.
time_once() {
  rm -f run.out
  local start=$EPOCHREALTIME
  eval "$1"
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }'
}

# Interleaved rounds of the program and its floor, so that both meet the same state of a shared
# machine; prints the median program time, the median floor time and the median of the per-round
# ratios.
compare() {
  local program_run=$1 floor_run=$2 rounds=$3 times=()
  for _ in 1 2 3; do time_once "$program_run" >/dev/null; time_once "$floor_run" >/dev/null; done
  for ((i = 0; i < rounds; i++)); do
    local p f
    p=$(time_once "$program_run")
    f=$(time_once "$floor_run")
    times+=("$p $f")
  done
  printf '%s\n' "${times[@]}" | awk '
    { p[NR] = $1; f[NR] = $2; r[NR] = $1 / $2 }
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return a[int((n + 1) / 2)]
    }
    END { printf "%.1f %.1f %.2f\n", median(p, NR), median(f, NR), median(r, NR) }'
}

read -r a7 a7f ra < <(compare "\"$program\" < long-10000000.in > run.out" "cat long-10000000.expected > run.out" 21)
read -r b bf rb < <(compare "\"$program\" < batch-200000.in > run.out" "cat batch-200000.expected > run.out" 21)
read -r a6 _ _ < <(compare "\"$program\" < long-1000000.in > run.out" "cat long-1000000.expected > run.out" 21)
rm -f run.out

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
peak_kib=$(/usr/bin/time -f %M "$program" < long-10000000.in 2>&1 > /dev/null)
input_bytes=$(stat -c %s long-10000000.in)

printf '\n%-46s %10s %10s %8s %6s\n' "case" "program" "floor" "ratio" "goal"
printf '%-46s %8s ms %8s ms %8s %6s\n' "(a) 10^7 + 10^7 digits, 20 MB in, 110 MB out" "$a7" "$a7f" "$ra" "<= 1.3"
printf '%-46s %8s ms %8s ms %8s %6s\n' "(b) 200,000 numbers 12.3(45)" "$b" "$bf" "$rb" "<= 1.7"
printf '%-46s %8s ms %11s %8s %6s\n' "(a) growth from 10^6 to 10^7 digits" "$a6" "" "$(ratio "$a7" "$a6")" "<= 11"
printf '%-46s %8s MiB %10s %8s %6s\n' "(a) peak memory per input byte" "$((peak_kib / 1024))" "" "$(ratio "$((peak_kib * 1024))" "$input_bytes")" "<= 1.3"
