#!/usr/bin/env bash
# Runs a command on an X display of its own (a private Xvfb), for Windows
# programs under Wine that need real windows:
#   on_private_display.sh COMMAND...
# Sourced instead (with no arguments), it starts the display and leaves
# DISPLAY and xvfb_pid set for the sourcing script.
# Exits 77 (skipped) when Xvfb is not installed.
start_private_display() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed: skipped"
    exit 77
  fi
  local n
  for n in $(seq 91 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      export DISPLAY=":$n"
      local _
      for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
      done
    fi
  done
  echo "FAIL: no free X display"
  exit 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  start_private_display
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  # On the Windows platform, not the offscreen one the other tests ask for.
  status=0
  env -u QT_QPA_PLATFORM "$@" || status=$?
  exit $status
fi
