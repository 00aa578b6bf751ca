#!/usr/bin/env bash
# Times `bundlesmith pack` and `unpack` against tar and cp on the same files, measures its peak
# memory for a 1 MiB and a 1 GiB archive, and shows that compiling a script 8 times as long
# takes at most 9 times as long. Usage: bench/compare.sh [RUNS] (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C  # a '.' in EPOCHREALTIME and in awk's numbers

runs="${1:-5}"
build_dir="${BENCH_BUILD_DIR:-build-bench}"

scripts/setup --all  # installs only what is missing; `time` gives the peak memory
# -O2: GCC 12 at -O3 stops the build with false -Wrestrict warnings in std::string.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DWITH_GUI=OFF -DWITH_TESTS=OFF -DWITH_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" --target bundlesmith script_compiler_benchmarks
bundlesmith="$PWD/$build_dir/bin/bundlesmith"

# Sources, an archive, a tar file and one copy exist at once: four times the 1 GiB set.
needed=$((5 * 1024 * 1024 * 1024))
work_base=""
for candidate in /dev/shm "${TMPDIR:-/tmp}"; do
  if [[ -d "$candidate" && -w "$candidate" ]] &&
    (($(df --output=avail -B1 "$candidate" | tail -1) >= needed)); then
    work_base="$candidate"
    break
  fi
done
if [[ -z "$work_base" ]]; then
  echo "compare.sh: no folder with 5 GiB free (tried /dev/shm and ${TMPDIR:-/tmp})" >&2
  exit 1
fi
work="$(mktemp -d "$work_base/bundlesmith-compare.XXXXXX")"
trap 'rm -rf "$work"' EXIT
echo "working in $work ($( [[ "$work_base" == /dev/shm ]] && echo memory-backed || echo on disk))"

# The 1 GiB set (64 files of 16 MiB) and the 1 MiB set (255 files of 4 KiB), of random bytes.
make_set() {
  local folder="$1" count="$2" size="$3"
  mkdir -p "$folder"
  for ((index = 0; index < count; ++index)); do
    head -c "$size" /dev/urandom >"$folder/file$index.bin"
  done
}
echo "generating data"
make_set "$work/big" 64 $((16 * 1024 * 1024))
make_set "$work/small" 255 4096

seconds_of() {
  local start="$EPOCHREALTIME"
  "$@" >/dev/null
  local end="$EPOCHREALTIME"
  awk -v start="$start" -v end="$end" 'BEGIN { printf "%.4f", end - start }'
}

median() {
  tr ' ' '\n' | grep -v '^$' | sort -n |
    awk '{ value[NR] = $1 } END { print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

declare -A times
targets=()
record() {  # record SET OPERATION TOOL COMMAND...
  local key="$1 $2 $3"
  shift 3
  times[$key]+=" $(seconds_of "$@")"
}

# Each tool starts from the same state: its output removed, outside the timing.
time_round() {
  local set="$1"
  local source="$work/$set" out="$work/out"
  local -a files=("$source"/*)
  rm -f "$work/$set.dat"
  record "$set" pack bundlesmith "$bundlesmith" pack "$work/$set.dat" "${files[@]}"
  rm -f "$work/$set.tar"
  record "$set" pack tar tar cf "$work/$set.tar" -C "$source" .
  rm -rf "$out"
  record "$set" pack cp cp -r "$source" "$out"
  rm -rf "$out" && mkdir "$out"
  record "$set" unpack bundlesmith "$bundlesmith" unpack "$work/$set.dat" "$out"
  rm -rf "$out" && mkdir "$out"
  record "$set" unpack tar tar xf "$work/$set.tar" -C "$out"
  rm -rf "$out"
  record "$set" unpack cp cp -r "$source" "$out"
  rm -rf "$out"
}

echo "timing $runs interleaved runs"
for ((run = 1; run <= runs; ++run)); do
  time_round big
  time_round small
done
cmp <("$bundlesmith" list "$work/big.dat" | cut -f1 | sort -u) <(echo 16777216) >/dev/null ||
  { echo "compare.sh: the 1 GiB archive does not list 64 files of 16 MiB" >&2; exit 1; }

verdict() { awk -v holds="$1" 'BEGIN { print (holds ? "meets" : "MISSES") }'; }

echo
echo "Median wall-clock seconds of $runs runs, in $work_base"
printf '%-26s %11s %8s %8s %9s %9s\n' "set / operation" bundlesmith tar "cp -r" "vs cp -r" "vs tar"
for set in big small; do
  for operation in pack unpack; do
    ours=$(echo "${times[$set $operation bundlesmith]}" | median)
    tar_time=$(echo "${times[$set $operation tar]}" | median)
    cp_time=$(echo "${times[$set $operation cp]}" | median)
    label=$([[ $set == big ]] && echo "64 x 16 MiB" || echo "255 x 4 KiB")
    printf '%-26s %11.3f %8.3f %8.3f %8.2fx %8.2fx\n' "$label $operation" "$ours" "$tar_time" \
      "$cp_time" "$(awk -v a="$ours" -v b="$cp_time" 'BEGIN { print a / b }')" \
      "$(awk -v a="$ours" -v b="$tar_time" 'BEGIN { print a / b }')"
    if [[ $set == big ]]; then
      targets+=("1 GiB $operation at most 1.25 x cp -r and less than tar: $(verdict \
        "$(awk -v a="$ours" -v c="$cp_time" -v t="$tar_time" 'BEGIN { print a <= 1.25 * c && a < t }')")")
    fi
  done
done

peak_kib() {  # peak resident memory of one command, in KiB
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}
echo
echo "Peak resident memory of bundlesmith (KiB)"
printf '%-10s %14s %14s %8s\n' "" "1 MiB archive" "1 GiB archive" ratio
for operation in pack unpack; do
  rm -rf "$work/out" && mkdir "$work/out"
  if [[ $operation == pack ]]; then
    small=$(peak_kib "$bundlesmith" pack "$work/small.dat" "$work/small"/*)
    big=$(peak_kib "$bundlesmith" pack "$work/big.dat" "$work/big"/*)
  else
    small=$(peak_kib "$bundlesmith" unpack "$work/small.dat" "$work/out")
    rm -rf "$work/out" && mkdir "$work/out"
    big=$(peak_kib "$bundlesmith" unpack "$work/big.dat" "$work/out")
  fi
  ratio=$(awk -v a="$big" -v b="$small" 'BEGIN { print a / b }')
  printf '%-10s %14d %14d %7.3fx\n' "$operation" "$small" "$big" "$ratio"
  targets+=("peak memory of a 1 GiB $operation within 10% of a 1 MiB one: $(verdict \
    "$(awk -v r="$ratio" 'BEGIN { print r <= 1.10 }')")")
done
rm -rf "$work/out"

echo
echo "Compiling scripts 8 times as long (CPU time, median of 9 repetitions)"
for pair in "CompileLongScript 125000 1000000" "CompileFrameHeavyScript 1000 8000"; do
  read -r benchmark short long <<<"$pair"
  csv=$("$build_dir/bin/script_compiler_benchmarks" --benchmark_filter="^$benchmark/" \
    --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_format=csv \
    2>/dev/null)
  median_of() {
    echo "$csv" | awk -F, -v name="\"$benchmark/${1}_median\"" '$1 == name { print $4 }'
  }
  ratio=$(awk -v a="$(median_of "$long")" -v b="$(median_of "$short")" 'BEGIN { print a / b }')
  printf '%-52s %8.2fx\n' "$benchmark/$long vs $benchmark/$short" "$ratio"
  targets+=("$benchmark/$long at most 9 x $benchmark/$short: $(verdict \
    "$(awk -v r="$ratio" 'BEGIN { print r <= 9 }')")")
done

echo
echo "Targets"
printf '  %s\n' "${targets[@]}"
