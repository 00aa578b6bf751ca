#!/usr/bin/env bash
# Times `bundlesmith pack` and `unpack` against the least input and output the format needs
# (bench/archive_io_limit.cpp) and against the archivers a modder might use instead: tar, tar
# followed by `sync -f` (the fair peer where durability counts, since bundlesmith syncs what it
# writes), bsdtar, 7z -mx0 and zip -0 / unzip, all in one interleaved run, in memory (/dev/shm)
# and on the build folder's own file system. Also bundlesmith on one processor, and with fsync
# made a no-op. Measures bundlesmith's peak memory for a 1 MiB and a 1 GiB archive, the start of
# `bundlesmith --version` and `list` beside bsdtar's, and shows that compiling a script 8 times as
# long takes at most 9 times as long. Ends with one line per target: its measured ratio and "met"
# or "missed", or why it could not be measured here (no ext4 for the disk, no bsdtar).
# Usage: bench/compare.sh [RUNS] (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C  # a '.' in EPOCHREALTIME and in awk's numbers

runs="${1:-5}"
build_dir="${BENCH_BUILD_DIR:-build-bench}"

scripts/setup --all  # installs only what is missing: the archivers, and `time` for the peak memory
cmake --preset bench -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target bundlesmith archive_io_limit no_sync_preload \
  script_compiler_benchmarks
bundlesmith="$PWD/$build_dir/bin/bundlesmith"
limit="$PWD/$build_dir/bin/archive_io_limit"
no_sync="$PWD/$build_dir/bench/libno_sync_preload.so"

# The sources, a reference archive for the limit's unpack, one tool's archive and what it
# unpacked exist at once in each place: four times the 1 GiB set, and room to spare.
needed=$((5 * 1024 * 1024 * 1024))
has_room() { [[ -d "$1" && -w "$1" ]] && (($(df --output=avail -B1 "$1" | tail -1) >= needed)); }
# BENCH_DIR picks the disk folder (default: the build folder, on the file system it lives on).
disk_base="${BENCH_DIR:-$PWD/$build_dir}"
declare -A base=([disk]="$disk_base")
if has_room /dev/shm && [[ "$(stat -f -c %T /dev/shm)" == tmpfs ]]; then
  base[memory]=/dev/shm
fi
places=()
for place in memory disk; do
  if [[ -n "${base[$place]:-}" ]] && has_room "${base[$place]}"; then
    places+=("$place")
  else
    echo "compare.sh: no 5 GiB free for the $place figures (${base[$place]:-no tmpfs at /dev/shm})" >&2
  fi
done
((${#places[@]} > 0)) || exit 1
declare -A work_of
cleanup() { for place in "${places[@]}"; do rm -rf "${work_of[$place]:-/nonexistent}"; done; }
trap cleanup EXIT
for place in "${places[@]}"; do
  work_of[$place]="$(mktemp -d "${base[$place]}/bundlesmith-compare.XXXXXX")"
  echo "$place: working in ${work_of[$place]} ($(stat -f -c %T "${work_of[$place]}"))"
done

# The 1 GiB set (64 files of 16 MiB) and the 1 MiB set (255 files of 4 KiB), of random bytes.
make_set() {
  local folder="$1" count="$2" size="$3"
  mkdir -p "$folder"
  for ((index = 0; index < count; ++index)); do
    head -c "$size" /dev/urandom >"$folder/file$index.bin"
  done
}
echo "generating data"
for place in "${places[@]}"; do
  work="${work_of[$place]}"
  make_set "$work/big" 64 $((16 * 1024 * 1024))
  make_set "$work/small" 255 4096
  # For the limit's unpack: an archive of the format, as large as the one bundlesmith unpacks.
  for set in big small; do
    "$bundlesmith" pack "$work/$set.reference.dat" "$work/$set"/*
  done
done
sync

# Each tool packs SET's files into ARCHIVE, or unpacks ARCHIVE into the empty folder OUT.
# Names only, no folders, in every archive, as bundlesmith stores them.
# "tar+sync" is tar followed by `sync -f` of what it wrote: the fair peer where durability counts.
# "1 processor" is bundlesmith held to one processor, where it writes on the reading thread.
tools=(limit tar tar-sync bsdtar 7z zip bundlesmith bundlesmith-1cpu bundlesmith-nosync)
peers=(tar bsdtar 7z zip)
have_bsdtar=1
if ! command -v bsdtar >/dev/null; then
  have_bsdtar=0
  tools=("${tools[@]/bsdtar/}")
  peers=("${peers[@]/bsdtar/}")
fi
declare -A label=([limit]=limit [tar]=tar [tar-sync]=tar+sync [bsdtar]=bsdtar [7z]="7z -mx0"
  [zip]="zip/unzip" [bundlesmith]=bundlesmith [bundlesmith-1cpu]="1 processor"
  [bundlesmith-nosync]="no fsync")
# 7z and zip add their own extension to a name without one.
declare -A extension=([limit]=dat [tar]=tar [tar-sync]=tar [bsdtar]=tar [7z]=7z [zip]=zip [bundlesmith]=dat
  [bundlesmith-1cpu]=dat [bundlesmith-nosync]=dat)
# The first processor this script may run on.
one_processor=(taskset -c "$(taskset -cp $$ | sed 's/.*: //; s/[-,].*//')")
pack_with() {  # pack_with TOOL SET ARCHIVE
  local source="$work/$2" archive="$3"
  case "$1" in
    limit) "$limit" pack "$archive" "$source"/* ;;
    tar) tar cf "$archive" -C "$source" . ;;
    tar-sync) tar cf "$archive" -C "$source" . && sync -f "$archive" ;;
    bsdtar) bsdtar cf "$archive" -C "$source" . ;;
    7z) (cd "$source" && 7z a -mx0 -bd -bso0 -bsp0 "$archive" ./*) ;;
    zip) (cd "$source" && zip -0 -q "$archive" ./*) ;;
    bundlesmith) "$bundlesmith" pack "$archive" "$source"/* ;;
    bundlesmith-1cpu) "${one_processor[@]}" "$bundlesmith" pack "$archive" "$source"/* ;;
    bundlesmith-nosync) LD_PRELOAD="$no_sync" "$bundlesmith" pack "$archive" "$source"/* ;;
  esac
}
unpack_with() {  # unpack_with TOOL SET ARCHIVE OUT
  local archive="$3" out="$4"
  case "$1" in
    limit) "$limit" unpack "$archive" "$out" "$work/$2"/* ;;
    tar) tar xf "$archive" -C "$out" ;;
    tar-sync) tar xf "$archive" -C "$out" && sync -f "$out" ;;
    bsdtar) bsdtar xf "$archive" -C "$out" ;;
    7z) 7z x -bd -bso0 -bsp0 "-o$out" "$archive" ;;
    zip) unzip -q "$archive" -d "$out" ;;
    bundlesmith) "$bundlesmith" unpack "$archive" "$out" ;;
    bundlesmith-1cpu) "${one_processor[@]}" "$bundlesmith" unpack "$archive" "$out" ;;
    bundlesmith-nosync) LD_PRELOAD="$no_sync" "$bundlesmith" unpack "$archive" "$out" ;;
  esac
}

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

# In memory, where a tool's output takes memory of its own, a cache full of the disk rounds'
# files would make each tool's writes wait for memory to be reclaimed: before each round there
# the cache is dropped (as root), and an untimed round over the small set loads every tool's
# program and libraries again, so each tool finds the same free memory and starts warm.
fresh_memory() {
  local work="${work_of[memory]}" tool
  sync
  [[ -w /proc/sys/vm/drop_caches ]] || return 0
  echo 1 >/proc/sys/vm/drop_caches
  for tool in "${tools[@]}"; do
    [[ -n $tool ]] || continue
    rm -rf "$work"/archive.* "$work/out" && mkdir "$work/out"
    pack_with "$tool" small "$work/archive.${extension[$tool]}" >/dev/null
    if [[ $tool == limit ]]; then
      cp "$work/small.reference.dat" "$work/archive.dat"
    fi
    unpack_with "$tool" small "$work/archive.${extension[$tool]}" "$work/out" >/dev/null
  done
  rm -rf "$work"/archive.* "$work/out"
}

# The stat of the disk that holds a folder (a partition's own has no flush count), and its
# completed write requests and cache flushes so far: fields 5 and 16.
disk_stat_of() {
  local source name path
  source="$(findmnt -no SOURCE -T "$1" 2>/dev/null)" || return 0
  name="$(basename "$(readlink -f "$source")")"
  path="$(readlink -f "/sys/class/block/$name" 2>/dev/null)" || return 0
  [[ -e "$path/partition" ]] && path="$(dirname "$path")"
  [[ -r "$path/stat" ]] && echo "$path/stat"
  return 0
}
io_counts() { awk '{ print $5, $16 }' "$1"; }
disk_stat="$(disk_stat_of "${base[disk]}")"
declare -A writes flushes

declare -A times
# One round: every tool in a new random order packs and unpacks the set. Only the sources, the
# reference archive and the tool's own output exist meanwhile.
time_round() {
  local place="$1" set="$2"
  local work="${work_of[$place]}" out="${work_of[$place]}/out"
  local tool archive
  for tool in $(printf '%s\n' "${tools[@]}" | grep . | shuf); do
    archive="$work/archive.${extension[$tool]}"
    # Nothing waiting to be written when a tool starts, so the disk is idle.
    rm -rf "$work"/archive.* "$out" && mkdir "$out" && sync
    times[$place $set pack $tool]+=" $(seconds_of pack_with "$tool" "$set" "$archive")"
    # The limit reads an archive of the format, fresh as every other tool's own: a page read for
    # the first time since it was written costs the system more than one read before.
    if [[ $tool == limit ]]; then
      cp "$work/$set.reference.dat" "$archive"
    fi
    sync
    local counted=""
    if [[ $place == disk && $set == small && -n $disk_stat ]]; then
      counted="$(io_counts "$disk_stat")"
    fi
    times[$place $set unpack $tool]+=" $(seconds_of unpack_with "$tool" "$set" "$archive" "$out")"
    # What the disk was asked for, the last sync of tar+sync included; another program's writes
    # meanwhile add to it, which the medians mostly leave out.
    if [[ -n $counted ]]; then
      read -r written_before flushed_before <<<"$counted"
      read -r written_after flushed_after <<<"$(io_counts "$disk_stat")"
      writes[$tool]+=" $((written_after - written_before))"
      flushes[$tool]+=" $((flushed_after - flushed_before))"
    fi
    # The limit copies the reference archive's bytes as they come, framing included.
    [[ $tool == limit ]] || cmp -s "$out/file0.bin" "$work/$set/file0.bin" ||
      { echo "compare.sh: $tool did not give back $set/file0.bin" >&2; exit 1; }
  done
  rm -rf "$work"/archive.* "$out"
}

echo "timing $runs rounds"
for ((run = 1; run <= runs; ++run)); do
  for place in "${places[@]}"; do
    if [[ $place == memory ]]; then
      fresh_memory
    fi
    time_round "$place" big
    time_round "$place" small
  done
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v holds="$1" 'BEGIN { print (holds ? "met" : "missed") }'; }
# TARGET NAME OURS OTHER BOUND: one line saying whether OURS <= BOUND x OTHER.
target() {
  local name="$1" ours="$2" other="$3" bound="$4"
  targets+=("$name at most $bound x: $(ratio "$ours" "$other")x, $(verdict \
    "$(awk -v a="$ours" -v b="$other" -v k="$bound" 'BEGIN { print a <= k * b }')")")
}
# NAME REASON: a target that this machine cannot measure.
unmeasured() { targets+=("$1: not measured, $2"); }
targets=()
# The disk targets are ext4's; stat -f names every ext file system alike.
disk_type="$(findmnt -no FSTYPE -T "${work_of[disk]:-${base[disk]}}" 2>/dev/null || echo unknown)"
disk_names=("disk, 255 x 4 KiB unpack vs tar+sync" "disk, 1 GiB pack vs tar+sync"
  "disk, 1 GiB unpack vs tar+sync" "disk, 255 x 4 KiB unpack at most 40 device flushes")
if [[ -z ${work_of[disk]:-} ]]; then
  for name in "${disk_names[@]}"; do unmeasured "$name" "no room on the disk"; done
elif [[ $disk_type != ext4 ]]; then
  for name in "${disk_names[@]}"; do unmeasured "$name" "the disk is $disk_type, not ext4"; done
fi

declare -A medians
for place in "${places[@]}"; do
  echo
  echo "Median wall-clock seconds of $runs rounds, $place (${work_of[$place]%/*}, $(stat -f -c %T \
    "${work_of[$place]}")); bundlesmith syncs what it writes, \"no fsync\" is the same program with"
  echo "fsync and fdatasync made no-ops"
  printf '%-22s' "set / operation"
  for tool in "${tools[@]}"; do [[ -z $tool ]] || printf ' %11s' "${label[$tool]}"; done
  printf ' %9s %9s %11s\n' "vs limit" "vs peer" "fastest peer"
  for set in big small; do
    for operation in pack unpack; do
      for tool in "${tools[@]}"; do
        [[ -z $tool ]] || medians[$tool]=$(echo "${times[$place $set $operation $tool]}" | median)
      done
      fastest=tar
      for peer in "${peers[@]}"; do
        [[ -n $peer ]] || continue
        if awk -v a="${medians[$peer]}" -v b="${medians[$fastest]}" 'BEGIN { exit !(a < b) }'; then
          fastest=$peer
        fi
      done
      printf '%-22s' "$([[ $set == big ]] && echo "64 x 16 MiB" || echo "255 x 4 KiB") $operation"
      for tool in "${tools[@]}"; do [[ -z $tool ]] || printf ' %11.3f' "${medians[$tool]}"; done
      ours=${medians[bundlesmith]}
      printf ' %8sx %8sx %11s\n' "$(ratio "$ours" "${medians[limit]}")" \
        "$(ratio "$ours" "${medians[$fastest]}")" "${label[$fastest]}"
      what="$place, $([[ $set == big ]] && echo "1 GiB" || echo "255 x 4 KiB") $operation"
      if [[ $place == memory && $set == big ]]; then
        if [[ $operation == unpack ]]; then bounds=(0.6 0.7); else bounds=(0.85 0.9); fi
        target "$what vs the single-thread limit" "$ours" "${medians[limit]}" "${bounds[0]}"
        target "$what vs the fastest peer (${label[$fastest]})" "$ours" "${medians[$fastest]}" \
          "${bounds[1]}"
        target "$what on 1 processor vs the single-thread limit" "${medians[bundlesmith-1cpu]}" \
          "${medians[limit]}" 1.1
      fi
      if [[ $place == disk && $disk_type == ext4 && $set == small && $operation == unpack ]]; then
        target "$what vs tar+sync" "$ours" "${medians[tar-sync]}" 1.3
      fi
      if [[ $place == disk && $disk_type == ext4 && $set == big ]]; then
        target "$what vs tar+sync" "$ours" "${medians[tar-sync]}" 0.6
      fi
    done
  done
done

if [[ -n $disk_stat && -n ${flushes[bundlesmith]:-} ]]; then
  echo
  echo "The disk's write requests and cache flushes per unpack of 255 x 4 KiB (medians, $disk_stat)"
  printf '%-12s %10s %10s\n' tool writes flushes
  for tool in "${tools[@]}"; do
    [[ -n $tool ]] || continue
    printf '%-12s %10s %10s\n' "${label[$tool]}" "$(echo "${writes[$tool]}" | median)" \
      "$(echo "${flushes[$tool]}" | median)"
  done
  flush_median=$(echo "${flushes[bundlesmith]}" | median)
  if [[ $disk_type == ext4 ]]; then
    targets+=("disk, 255 x 4 KiB unpack at most 40 device flushes: $flush_median, $(verdict \
      "$(awk -v f="$flush_median" 'BEGIN { print f <= 40 }')")")
  fi
elif [[ $disk_type == ext4 ]]; then
  unmeasured "disk, 255 x 4 KiB unpack at most 40 device flushes" "no flush count for the disk"
fi

echo
echo "Each round's seconds, in the order run"
for place in "${places[@]}"; do
  for set in big small; do
    for operation in pack unpack; do
      for tool in "${tools[@]}"; do
        [[ -n $tool ]] || continue
        printf '%-29s %-11s%s\n' "$place $set $operation" "${label[$tool]}" \
          "${times[$place $set $operation $tool]}"
      done
    done
  done
done

peak_kib() {  # peak resident memory of one command, in KiB
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}
work="${work_of[${places[0]}]}"
echo
echo "Peak resident memory of bundlesmith (KiB), ${places[0]}"
printf '%-10s %14s %14s %8s\n' "" "1 MiB archive" "1 GiB archive" ratio
for operation in pack unpack; do
  rm -rf "$work/out" "$work/archive" && mkdir "$work/out"
  if [[ $operation == pack ]]; then
    small=$(peak_kib "$bundlesmith" pack "$work/archive" "$work/small"/*)
    rm -f "$work/archive"
    big=$(peak_kib "$bundlesmith" pack "$work/archive" "$work/big"/*)
  else
    small=$(peak_kib "$bundlesmith" unpack "$work/small.reference.dat" "$work/out")
    rm -rf "$work/out" && mkdir "$work/out"
    big=$(peak_kib "$bundlesmith" unpack "$work/big.reference.dat" "$work/out")
  fi
  peak_ratio=$(ratio "$big" "$small")
  printf '%-10s %14d %14d %7.3fx\n' "$operation" "$small" "$big" "$peak_ratio"
  targets+=("peak memory of a 1 GiB $operation at most 1.1 x a 1 MiB one's: ${peak_ratio}x, \
$(verdict "$(awk -v r="$peak_ratio" 'BEGIN { print r <= 1.10 }')")")
done
rm -rf "$work/out" "$work/archive"

# The start of this build's command line (no windows, as the bench preset builds it; see
# bench/start_time.sh for the builds with windows) beside bsdtar's, like for like.
echo
echo "Start time, median of 100 runs after 10 untimed (ms)"
mods="$PWD/examples/mods"
"$bundlesmith" pack "$work/start.dat" "$mods/skin.bmp" "$mods/font.bmp"
start_of() {  # COMMAND...: the median in milliseconds
  hyperfine -N --style none --warmup 10 --runs 100 --export-csv "$work/start.csv" \
    -- "$(printf '%q ' "$@")" >/dev/null 2>&1 &&
    awk -F, 'NR == 2 { printf "%.3f", $4 * 1000 }' "$work/start.csv"
}
for pair in "--version|--version" "list $work/start.dat|-tf $work/start.tar"; do
  IFS='|' read -r ours theirs <<<"$pair"
  name="start, bundlesmith ${ours/$work\//}"
  # shellcheck disable=SC2086  # the words of the command
  if ! command -v hyperfine >/dev/null || ! own=$(start_of "$bundlesmith" $ours); then
    unmeasured "$name at most 2 ms" "no hyperfine"
    unmeasured "$name at most 1.5 x bsdtar's" "no hyperfine"
    continue
  fi
  printf '%-40s %8s\n' "bundlesmith ${ours/$work\//}" "$own"
  targets+=("$name at most 2 ms: $own ms, $(verdict "$(awk -v t="$own" 'BEGIN { print t <= 2 }')")")
  if ((have_bsdtar)); then
    bsdtar cf "$work/start.tar" -C "$mods" skin.bmp font.bmp
    # shellcheck disable=SC2086
    peer=$(start_of bsdtar $theirs)
    printf '%-40s %8s\n' "bsdtar ${theirs/$work\//}" "$peer"
    target "$name vs bsdtar ${theirs/$work\//}" "$own" "$peer" 1.5
  else
    unmeasured "$name at most 1.5 x bsdtar's" "no bsdtar"
  fi
done
rm -f "$work/start.dat" "$work/start.tar" "$work/start.csv"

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
  compile_ratio=$(ratio "$(median_of "$long")" "$(median_of "$short")")
  printf '%-52s %8.2fx\n' "$benchmark/$long vs $benchmark/$short" "$compile_ratio"
  targets+=("$benchmark/$long at most 9 x $benchmark/$short: ${compile_ratio}x, $(verdict \
    "$(awk -v r="$compile_ratio" 'BEGIN { print r <= 9 }')")")
done

echo
echo "Targets"
printf '  %s\n' "${targets[@]}"
