#!/bin/sh
# Runs a window test on a virtual X display; exit status 77 (skipped) where there is none.
# xvfb-run needs xauth for the display's cookie, and fails without it rather than skipping.
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1; then
  echo "xvfb-run or xauth not found: the real-window test is skipped" >&2
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
