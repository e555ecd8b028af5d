#!/usr/bin/env bash
# Times the built program against the I/O floor on this machine, in one run:
#   (a) one number, "0." + N ones + "(" + N sevens + ")", for N = 10^6 and 10^7;
#   (b) 200,000 short numbers, 12.3(45), joined by Space keys.
# The floor is `cat` of a file that holds exactly the expected output, written to a file just as
# the program's output is. The program's output is checked once against that file. Every timed
# run writes a fresh output file: the old one is removed before the clock starts, for the program
# and the floor alike.
#
# Usage: bench/end_to_end.sh [PROGRAM [WORK_DIR]]   (needs hyperfine and GNU time)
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

hyperfine --warmup 3 --runs 20 --prepare 'rm -f run.out' --export-csv times.csv \
  -n long-1e6 "$program < long-1000000.in > run.out" \
  -n long-1e7 "$program < long-10000000.in > run.out" \
  -n long-1e7-floor "cat long-10000000.expected > run.out" \
  -n batch "$program < batch-200000.in > run.out" \
  -n batch-floor "cat batch-200000.expected > run.out" > hyperfine.log

mean() { awk -F, -v name="$1" '$1 == name { printf "%.1f", $2 * 1000 }' times.csv; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
peak_kib=$(/usr/bin/time -f %M "$program" < long-10000000.in 2>&1 > /dev/null)
input_bytes=$(stat -c %s long-10000000.in)

a6=$(mean long-1e6); a7=$(mean long-1e7); a7f=$(mean long-1e7-floor)
b=$(mean batch); bf=$(mean batch-floor)
printf '\n%-46s %10s %10s %8s %6s\n' "case" "program" "floor" "ratio" "goal"
printf '%-46s %8s ms %8s ms %8s %6s\n' "(a) 10^7 + 10^7 digits, 20 MB in, 110 MB out" "$a7" "$a7f" "$(ratio "$a7" "$a7f")" "<= 3"
printf '%-46s %8s ms %8s ms %8s %6s\n' "(b) 200,000 numbers 12.3(45)" "$b" "$bf" "$(ratio "$b" "$bf")" "<= 5"
printf '%-46s %8s ms %11s %8s %6s\n' "(a) growth from 10^6 to 10^7 digits" "$a6" "" "$(ratio "$a7" "$a6")" "<= 11"
printf '%-46s %8s MiB %10s %8s %6s\n' "(a) peak memory per input byte" "$((peak_kib / 1024))" "" "$(ratio "$((peak_kib * 1024))" "$input_bytes")" "<= 6"
