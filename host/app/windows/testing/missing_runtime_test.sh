#!/usr/bin/env bash
# The real lumbrasa.exe under Wine, which has no WebView2 runtime, with Xvfb and a window manager: the
# error task dialog is the only window, with its title and texts; Escape dismisses it and the program ends
# with status 101. Leaves a screenshot of the dialog in the output folder.
# Usage: missing_runtime_test.sh <lumbrasa.exe> <lumbrasa-window-list.exe> <output folder>
set -euo pipefail
program=$1 window_list=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/../../../../scripts/wine-run"
mkdir -p "$out"
work=$(mktemp -d)
pids=()
# A prefix of its own, whose Wine server lives only for this test: a server started earlier would show
# windows on another display.
export WINEPREFIX="$(cd "$(dirname "$program")" && pwd)/wine-desktop"
cleanup() {
  wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# A free display of our own.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
"$wine_run" cmd /c exit >/dev/null 2>&1  # makes the prefix on first use

"$wine_run" "$program" >"$work/stdout" 2>"$work/stderr" &
program_pid=$!
pids+=($program_pid)

# Wait for the dialog, by its title.
dialog=
for _ in $(seq 600); do
  dialog=$(xdotool search --onlyvisible --name '^Error$' 2>/dev/null | head -1 || true)
  [ -n "$dialog" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before a dialog showed: $(cat "$work/stderr")"
  sleep 0.1
done
[ -n "$dialog" ] || fail "no window titled Error appeared"
sleep 1  # let it paint before the picture
import -window root "$out/missing-runtime-dialog.png"

"$wine_run" "$window_list" >"$work/windows" 2>/dev/null
cat "$work/windows"
program_name=$(basename "$program")
mapfile -t windows < <(grep '^window ' "$work/windows")
[ "${#windows[@]}" -eq 1 ] || fail "expected only the dialog, saw ${#windows[@]} windows"
[ "${windows[0]}" = "window $program_name Error" ] || fail "unexpected window: ${windows[0]}"
grep -qF 'Could not find the WebView2 Runtime.||Make sure it is installed or download it from ' "$work/windows" ||
  fail "the first texts are missing"
grep -qF 'https://developer.microsoft.com/en-us/microsoft-edge/webview2/' "$work/windows" || fail "the link is missing"
grep -qF '||You may have it installed on another user account, but it is not available for this one.' "$work/windows" ||
  fail "the last text is missing"
grep -qx 'text OK' "$work/windows" || fail "no OK button"
[ "$(grep -c '^text ' "$work/windows")" -ge 2 ] || fail "too few controls"

xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || xdotool windowfocus --sync "$dialog"
xdotool key Escape
status=0
for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "Escape did not dismiss the dialog"
wait "$program_pid" || status=$?
[ "$status" -eq 101 ] || fail "exit status $status, expected 101"
grep -qF 'error while running the application: Could not find the WebView2 Runtime.' "$work/stderr" ||
  fail "no fatal message: $(cat "$work/stderr")"
echo "the dialog showed alone, Escape dismissed it, exit status 101"
