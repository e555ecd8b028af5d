#!/usr/bin/env bash
# Times the built program against two floors on this machine, in one run:
#   (a) one number, "0." + N ones + "(" + N sevens + ")", for N = 10^6 and 10^7;
#   (b) 200,000 short numbers joined by Space keys: 12.3(45) again and again, and varied ones,
#       %d.%d(%d) of i % 977, i % 89 and i % 7 + 1 for the i-th; and random shapes I.A(P), each
#       part of 1 to 12 random digits, one in eight negative, from a fixed seed, whose expected
#       output bench/random_shapes.c works out;
#   (c) the fractions 1/1000193 and 1/10000103, whose periods have 1,000,192 and 10,000,102
#       digits, against the floors writing as many bytes;
#   start-up: the dialogue on an empty input, against `cat /dev/null` and the true floor writing
#       as many bytes as the dialogue's first screen.
# The floors: `cat` of a file that holds exactly the expected output, an in-kernel copy that
# reads no input; and the true floor, bench/true_floor.c, a static C program that reads the same
# input in blocks of 128 KiB and writes as many bytes as the expected output from a buffer of
# 1 MiB, which no converter can beat, and whose start-up is the kernel's alone. The program's
# outputs are checked once against the expected files. Every timed run writes a fresh output
# file: the old one is removed before the clock starts, for the program and the floors alike.
# Program and floors take turns, round by round, and each figure is the median of the rounds'
# ratios.
#
# Usage: bench/end_to_end.sh [PROGRAM [WORK_DIR]]
# (needs GNU time, a C compiler, $CC or cc, and the static C library, Debian's libc6-dev)
# Without WORK_DIR the files go to a new folder on tmpfs, in /dev/shm (or in $TMPDIR or /tmp
# where there is none), removed at the end.
set -euo pipefail
program=$(realpath "${1:-build/frazione}")
source_dir=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
if [[ -n ${2:-} ]]; then
  work=$2
else
  work=$(mktemp -d -p "$([[ -d /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
cd "$work"

"${CC:-cc}" -std=c11 -O2 -static -o true_floor "$source_dir/true_floor.c"
true_floor=$(realpath true_floor)
"${CC:-cc}" -std=c11 -O2 -o random_shapes "$source_dir/random_shapes.c"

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

# (b), varied: I.A(P) with a one-digit period P of 1 to 7 is (IAP-IA)/9 followed by one zero per
# digit of A, where IAP and IA are the digits read as whole numbers, leading zeros dropped.
make_varied() {
  local n=$1
  awk -v n="$n" 'BEGIN { ORS = ""; for (i = 0; i < n; i++) printf "%s%d.%d(%d)\n", i ? " " : "", i % 977, i % 89, i % 7 + 1; print "q" }' > "varied-$n.in"
  awk -v n="$n" -v prompt="$prompt" -v menu="$menu" 'BEGIN {
    ORS = ""
    for (i = 0; i < n; i++) {
      a = sprintf("%d", i % 89); ia = sprintf("%d%s", i % 977, a); iap = ia (i % 7 + 1)
      d = "9"; for (k = 0; k < length(a); k++) d = d "0"
      printf "%s\nIntero : %d\nAntiperiodo : %s\nPeriodo : %d\n\nFrazione generatrice = (%d-%d)/%s = %d/%s%s",
             prompt, i % 977, a, i % 7 + 1, iap + 0, ia + 0, d, iap - ia, d, menu
    }
  }' > "varied-$n.expected"
}

# (b), random shapes: the input and its expected output, from bench/random_shapes.c.
make_random() {
  local n=$1 prompt_text menu_text
  printf -v prompt_text "$prompt"
  printf -v menu_text "$menu"
  ./random_shapes "$n" "$prompt_text" "$menu_text" "random-$n.in" "random-$n.expected"
}

# (c): 1/d by long division, the period up to the remainder's return to 1.
make_reciprocal() {
  local d=$1
  printf '1/%d\nq' "$d" > "reciprocal-$d.in"
  awk -v d="$d" 'BEGIN {
    r = 1; n = 0; chunk = ""
    do { r *= 10; chunk = chunk int(r / d); r %= d; if (++n % 1000 == 0) { printf "%s", chunk; chunk = "" } } while (r != 1)
    printf "%s", chunk
  }' > "reciprocal-$d.period"
  {
    printf "$prompt"'\nIntero : 0\nAntiperiodo : \nPeriodo : '; cat "reciprocal-$d.period"
    printf '\n\nNumero decimale = 1/%d = 0.(' "$d"; cat "reciprocal-$d.period"; printf ')'
    printf "$menu"
  } > "reciprocal-$d.expected"
}

make_long 1000000
make_long 10000000
make_batch 200000
make_varied 200000
make_random 200000
make_reciprocal 1000193
make_reciprocal 10000103
: > empty.in
printf "$prompt"'\n' > empty.expected

for name in long-1000000 long-10000000 batch-200000 varied-200000 random-200000 reciprocal-1000193 \
            reciprocal-10000103 empty; do
  "$program" < "$name.in" > "$name.out"
  if ! cmp -s "$name.out" "$name.expected"; then
    echo "end_to_end.sh: $name: the output differs from the expected output" >&2
    exit 1
  fi
done
echo "outputs: all eight equal the expected files"

# One timed run of a command line, in milliseconds: the output file is removed before the clock
# starts, so each run writes a fresh one.
time_once() {
  rm -f run.out
  local start=$EPOCHREALTIME
  eval "$1"
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }'
}

# Interleaved rounds of the program and its floors, so that all meet the same state of a shared
# machine; prints the median times of the program, the cat floor and the true floor, and the
# medians of the per-round ratios of the program to each floor. Without a true floor, its
# figures are those of the cat floor.
compare() {
  local program_run=$1 cat_run=$2 true_run=${3:-$2} rounds=$4 times=()
  for _ in 1 2 3; do
    time_once "$program_run" >/dev/null; time_once "$cat_run" >/dev/null; time_once "$true_run" >/dev/null
  done
  for ((i = 0; i < rounds; i++)); do
    local p c t
    p=$(time_once "$program_run")
    c=$(time_once "$cat_run")
    t=$(time_once "$true_run")
    times+=("$p $c $t")
  done
  printf '%s\n' "${times[@]}" | awk '
    { p[NR] = $1; c[NR] = $2; t[NR] = $3; rc[NR] = $1 / $2; rt[NR] = $1 / $3 }
    function median(a, n,   i, j, x) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { x = a[i]; a[i] = a[j]; a[j] = x }
      return a[int((n + 1) / 2)]
    }
    END { printf "%.1f %.1f %.1f %.2f %.2f\n", median(p, NR), median(c, NR), median(t, NR), median(rc, NR), median(rt, NR) }'
}

# The program on NAME.in against both floors.
compare_case() {
  local name=$1 rounds=$2
  compare "\"$program\" < $name.in > run.out" "cat $name.expected > run.out" \
          "\"$true_floor\" $(stat -c %s "$name.expected") < $name.in > run.out" "$rounds"
}

read -r a7 a7c a7t a7rc a7rt < <(compare_case long-10000000 21)
read -r b bc bt brc brt < <(compare_case batch-200000 21)
read -r v vc vt vrc vrt < <(compare_case varied-200000 21)
read -r a6 a6c a6t a6rc a6rt < <(compare_case long-1000000 21)
read -r r rc rt rrc rrt < <(compare_case random-200000 21)
read -r c6 c6c c6t c6rc c6rt < <(compare_case reciprocal-1000193 21)
read -r c7 c7c c7t c7rc c7rt < <(compare_case reciprocal-10000103 21)
read -r s sc st src srt < <(compare "\"$program\" < empty.in > run.out" "cat /dev/null > run.out" \
                            "\"$true_floor\" $(stat -c %s empty.expected) < empty.in > run.out" 101)
rm -f run.out

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
peak_kib=$(/usr/bin/time -f %M "$program" < long-10000000.in 2>&1 > /dev/null)
input_bytes=$(stat -c %s long-10000000.in)

row() { printf '%-40s %9s %9s %9s %7s %7s %7s\n' "$@"; }
echo
row "case" "program" "cat" "true" "/cat" "/true" "goal"
row "(a) 10^7 + 10^7 digits, 20 MB in" "$a7 ms" "$a7c ms" "$a7t ms" "$a7rc" "$a7rt" "<= 1.2"
row "(a) 10^6 + 10^6 digits, 2 MB in" "$a6 ms" "$a6c ms" "$a6t ms" "$a6rc" "$a6rt" ""
row "(b) 200,000 numbers 12.3(45)" "$b ms" "$bc ms" "$bt ms" "$brc" "$brt" "<= 1.3"
row "(b) 200,000 varied numbers" "$v ms" "$vc ms" "$vt ms" "$vrc" "$vrt" "<= 1.3"
row "(b) 200,000 random shapes" "$r ms" "$rc ms" "$rt ms" "$rrc" "$rrt" "<= 1.4"
row "(c) 1/1000193, 1 million digits twice" "$c6 ms" "$c6c ms" "$c6t ms" "$c6rc" "$c6rt" "<= 4"
row "(c) 1/10000103, 10 million digits twice" "$c7 ms" "$c7c ms" "$c7t ms" "$c7rc" "$c7rt" "<= 4"
row "start-up, an empty input" "$s ms" "$sc ms" "$st ms" "$src" "$srt" "<= 1.25"
row "(a) growth from 10^6 to 10^7 digits" "" "" "" "$(ratio "$a7" "$a6")" "" "<= 11"
row "(a) peak memory per input byte" "$((peak_kib / 1024)) MiB" "" "" "$(ratio "$((peak_kib * 1024))" "$input_bytes")" "" "<= 1.3"
