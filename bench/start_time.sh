#!/usr/bin/env bash
# How soon the command lines start and end: `bundlesmith --version`, `bundlesmith list` of a small
# archive and `posewright --version`, each from three Release builds side by side: the windows in
# modules loaded only when a window opens (as built by default and packaged on Linux), the
# windows linked into the executable (-DWINDOW_MODULES=OFF, as before), and no windows at all
# (-DWITH_GUI=OFF); beside bsdtar's `--version` and `-tf` of the same files as a tar archive.
# Prints hyperfine's median of each, the shared libraries each run loads (and how many are Qt's),
# and one line per target: at most 2 ms, and at most 1.5 times bsdtar's like for like.
# Usage: bench/start_time.sh [RUNS] (default 300 per command, after 30 untimed).
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C  # a '.' in awk's numbers

runs="${1:-300}"

scripts/setup --all  # installs only what is missing: hyperfine, bsdtar
declare -A build_of=([modules]=build-bench-window [linked]=build-bench-linked [none]=build-bench)
declare -A options_of=([modules]="-DWITH_GUI=ON -DWINDOW_MODULES=ON"
  [linked]="-DWITH_GUI=ON -DWINDOW_MODULES=OFF" [none]="-DWITH_GUI=OFF")
declare -A label_of=([modules]="windows as modules" [linked]="windows linked in"
  [none]="no windows")
builds=(modules linked none)
for build in "${builds[@]}"; do
  # shellcheck disable=SC2086  # the options are words
  cmake --preset bench -B "${build_of[$build]}" ${options_of[$build]} >/dev/null
  cmake --build "${build_of[$build]}" --target bundlesmith posewright
done

work="$(mktemp -d "${TMPDIR:-/tmp}/start-time.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mods="$PWD/examples/mods"
"$PWD/build-bench/bin/bundlesmith" pack "$work/small.dat" "$mods/skin.bmp" "$mods/font.bmp"
bsdtar cf "$work/small.tar" -C "$mods" skin.bmp font.bmp

# NAME COMMAND...: the command's median in milliseconds, into median[NAME].
declare -A median
Time() {
  local name="$1"
  shift
  hyperfine -N --style none --warmup 30 --runs "$runs" --export-csv "$work/time.csv" \
    -- "$(printf '%q ' "$@")" >/dev/null 2>"$work/hyperfine.log" || {
    cat "$work/hyperfine.log" >&2
    return 1
  }
  median[$name]="$(awk -F, 'NR == 2 { printf "%.2f", $4 * 1000 }' "$work/time.csv")"
}

# COMMAND...: "N (Q)": how many shared libraries one run of the command loads, and how many of
# them are Qt's own (libQt6*), as the dynamic loader logs them.
Libraries() {
  rm -f "$work"/ld.*
  LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$@" >/dev/null
  local loaded
  loaded="$(cat "$work"/ld.* | sed -n 's/.*file=\([^ ]*\) \[[0-9]*\];  generating link map.*/\1/p')"
  echo "$(grep -c . <<<"$loaded") ($(grep -c '^libQt6\|/libQt6' <<<"$loaded" || true))"
}

repository="$PWD"
cd "$work"
commands=("bundlesmith --version" "bundlesmith list small.dat" "posewright --version")
echo "timing $runs runs of each command"
printf '\n%-28s %-20s %10s  %s\n' command build "median ms" "libraries loaded (libQt6*)"
for command in "${commands[@]}"; do
  read -r program arguments <<<"$command"
  for build in "${builds[@]}"; do
    executable="$repository/${build_of[$build]}/bin/$program"
    # shellcheck disable=SC2086  # the arguments are words
    Time "$command $build" "$executable" $arguments
    # shellcheck disable=SC2086
    printf '%-28s %-20s %10s  %s\n' "$command" "${label_of[$build]}" \
      "${median[$command $build]}" "$(Libraries "$executable" $arguments)"
  done
done
Time "bsdtar --version" bsdtar --version
Time "bsdtar -tf" bsdtar -tf small.tar
printf '%-28s %-20s %10s  %s\n' "bsdtar --version" "" "${median[bsdtar --version]}" \
  "$(Libraries bsdtar --version)"
printf '%-28s %-20s %10s  %s\n' "bsdtar -tf small.tar" "" "${median[bsdtar -tf]}" \
  "$(Libraries bsdtar -tf small.tar)"

# NAME OURS PEER: whether OURS is at most 2 ms and at most 1.5 times PEER.
Target() {
  awk -v name="$1" -v ours="$2" -v peer="$3" 'BEGIN {
    printf "%s: %.2f ms, %.2f times bsdtar at %.2f ms (target at most 2 ms and 1.5 times): %s\n",
      name, ours, ours / peer, peer, (ours <= 2 && ours <= 1.5 * peer) ? "met" : "missed" }'
}
echo
Target "bundlesmith --version" "${median[bundlesmith --version modules]}" \
  "${median[bsdtar --version]}"
Target "bundlesmith list" "${median[bundlesmith list small.dat modules]}" "${median[bsdtar -tf]}"
