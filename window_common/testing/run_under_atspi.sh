#!/bin/sh
# Runs a driver that finds a real window through the accessibility tree, as a screen reader
# does, on a virtual X display with a session bus and the AT-SPI bus of its own:
#   run_under_atspi.sh DRIVER.py PROGRAM [ARGS...]
# Exit status 77 (skipped) where Xvfb, the AT-SPI bus or Python's pyatspi is missing.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1 ||
  ! command -v dbus-run-session >/dev/null 2>&1 || [ ! -x "$launcher" ] ||
  ! "$python" -c 'import pyatspi' >/dev/null 2>&1; then
  echo "Xvfb, dbus-run-session, at-spi2-core or python3-pyatspi not found: skipped" >&2
  exit 77
fi
if [ -z "$IN_ATSPI_SESSION" ]; then
  IN_ATSPI_SESSION=1 exec xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- "$0" "$@"
fi
# Qt's bridge to AT-SPI is on only where a screen reader is, unless asked for.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
status=0
"$python" "$@" || status=$?
kill "$launcher_pid" 2>/dev/null
exit "$status"
