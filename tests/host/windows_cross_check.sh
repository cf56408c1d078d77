#!/bin/sh
# Builds the host's Windows file and resource script with the MinGW-w64 cross
# compiler, links them, and reads back what the resources hold.
#   windows_cross_check.sh HOST_SOURCE_DIR RESOURCE_SCRIPT CHECK_SOURCE WORK_DIR
# Exits 77 (skipped) when the cross compiler is not installed.
set -eu

host="$1"; rc="$2"; check="$3"; work="$4"
cxx=x86_64-w64-mingw32-g++
windres=x86_64-w64-mingw32-windres
if ! command -v "$cxx" >/dev/null 2>&1 || ! command -v "$windres" >/dev/null 2>&1; then
  echo "MinGW-w64 cross compiler not installed: skipped"
  exit 77
fi

mkdir -p "$work"
"$cxx" -std=c++20 -Wall -Wextra -Werror -I"$host" -c "$host/windows/windows_host.cpp" -o "$work/windows_host.o"
"$windres" "$rc" -O coff -o "$work/resources.o"
"$cxx" -std=c++20 -Wall -Wextra -Werror -I"$host" "$check" "$work/windows_host.o" "$work/resources.o" \
  -mwindows -ldwmapi -ladvapi32 -luser32 -o "$work/windows_link_check.exe"

# The resources as Windows will read them.
"$windres" -J coff -i "$work/resources.o" -O rc -o "$work/resources.rc"
fail=0
expect() {
  if ! grep -q -- "$1" "$work/resources.rc"; then
    echo "missing in the resources: $1"
    fail=1
  fi
}
expect 'VALUE "ProductName", "Vorad Dade Tiko"'
expect 'VALUE "FileDescription", "Vorad Dade Tiko"'
expect 'VALUE "CompanyName", "Tiko World"'
expect 'VALUE "InternalName", "VaredWithTiko"'
expect 'VALUE "OriginalFilename", "VaredWithTiko.exe"'
expect 'VALUE "FileVersion", "1.0.1+2"'
expect 'VALUE "ProductVersion", "1.0.1+2"'
expect '^101 14 /\* RT_GROUP_ICON'
expect 'Has 10 elements'
expect '^1 24 /\* RT_MANIFEST'
expect 'asInvoker'
expect 'PerMonitorV2'
expect '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a'
[ "$fail" -eq 0 ] || exit 1
echo "Windows file and resources build"
