#!/usr/bin/env bash
# Installs the Windows program under Wine the way a parent would, silently,
# starts it and looks at its first screen, uninstalls it and checks that the
# children's saved games are still there.
#   windows_installer_check.sh INSTALLER WORK_DIR EMULATOR...
# Exits 77 (skipped) when there is no installer or no X server to look with.
set -euo pipefail

installer="$1"; work="$2"; shift 2
run=("$@")
if [ ! -f "$installer" ]; then
  echo "No installer at $installer (tools/dev.sh windows makes it): skipped"
  exit 77
fi
for tool in xwininfo import identify; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
profile="$work/profile"
export TIKO_PRIVATE_PROFILE="$profile"
user="$profile/wineprefix/drive_c/users/$(id -un)"
program="$user/AppData/Local/Programs/Vorad Dade Tiko"
menu="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vorad Dade Tiko"

# The private prefix is made on first use; the installer then runs in it.
"${run[@]}" "$installer" /S || fail "the installer exited with $?"
export WINEPREFIX="$profile/wineprefix"
wineserver -w
for f in VaredWithTiko.exe libapp.dll sqlite3.dll qt.conf uninstall.exe plugins/platforms/qwindows.dll \
         plugins/texttospeech/qtexttospeech_sapi.dll translations/qtbase_ar.qm licences/README.txt \
         data/assets/emoji/LICENSE; do
  [ -e "$program/$f" ] || fail "not installed: $f"
done
[ ! -e "$program/plugins/texttospeech/qtexttospeech_mock.dll" ] || fail "the test speech engine was installed"
[ -e "$menu/Vorad Dade Tiko.lnk" ] || fail "no Start-menu shortcut"
[ -e "$profile/Desktop/Vorad Dade Tiko.lnk" ] || fail "no desktop shortcut"
echo "Installed in the user's own folder, with its shortcuts"

# The installed program on an X display of the test's own.
. "$(dirname "${BASH_SOURCE[0]}")/on_private_display.sh"
start_private_display
cleanup() {
  WINEPREFIX="$profile/wineprefix" wineserver -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
display="$DISPLAY"

# On the Windows platform, not the offscreen one the other tests ask for.
env -u QT_QPA_PLATFORM DISPLAY="$display" "${run[@]}" "$program/VaredWithTiko.exe" >"$work/program.log" 2>&1 &
shown=""
for _ in $(seq 120); do
  shown="$(xwininfo -display "$display" -root -tree 2>/dev/null | grep '"Vorad Dade Tiko"' || true)"
  [ -n "$shown" ] && break
  sleep 0.5
done
[ -n "$shown" ] || fail "the installed program showed no window in 60 s (log: $work/program.log)"
# Its first screen: a drawn page has thousands of colours, an empty one a few.
colours=0
for _ in $(seq 30); do
  sleep 1
  import -display "$display" -window root "$work/first-screen.png" 2>/dev/null || continue
  colours="$(identify -format '%k' "$work/first-screen.png")"
  [ "$colours" -gt 1000 ] && break
done
[ "$colours" -gt 1000 ] || fail "the first screen was not drawn ($colours colours, $work/first-screen.png)"
[ -e "$profile/Documents/vared_with_tiko/app.db" ] || fail "no saved games folder in Documents"
echo "The installed program drew its first screen ($colours colours) and made its saved games"
! grep -q "could not be marked" "$work/program.log" || fail "the window was not marked for a second start"

# A second start brings the first one's window forward and ends at once.
began=$SECONDS
second=0
timeout 60 env -u QT_QPA_PLATFORM DISPLAY="$display" "${run[@]}" "$program/VaredWithTiko.exe" \
  >"$work/second-start.log" 2>&1 || second=$?
[ "$second" -eq 0 ] || fail "a second start exited with $second (log: $work/second-start.log)"
! grep -q "window was not found" "$work/second-start.log" || fail "a second start did not find the first window"
windows="$(xwininfo -display "$display" -root -tree 2>/dev/null | grep -c '"Vorad Dade Tiko"' || true)"
[ "$windows" -eq 1 ] || fail "$windows windows after a second start"
echo "A second start surfaced the first window and exited 0 in $((SECONDS - began)) s"
WINEPREFIX="$profile/wineprefix" wineserver -k 2>/dev/null || true
WINEPREFIX="$profile/wineprefix" wineserver -w

# Uninstalled silently: the program and its shortcuts go, the games stay.
"${run[@]}" "$program/uninstall.exe" /S || fail "the uninstaller exited with $?"
WINEPREFIX="$profile/wineprefix" wineserver -w
[ ! -e "$program/VaredWithTiko.exe" ] || fail "the program is still there after uninstalling"
[ ! -e "$menu" ] || fail "the Start-menu folder is still there"
[ ! -e "$profile/Desktop/Vorad Dade Tiko.lnk" ] || fail "the desktop shortcut is still there"
[ -e "$profile/Documents/vared_with_tiko/app.db" ] || fail "uninstalling removed the saved games"
echo "Uninstalled; the saved games stayed"
