#!/usr/bin/env bash
# The installer under Wine, silent: the program and its Start menu shortcut land in the user's folders
# with no administrator, the installed-programs entry carries the version, installing again over it
# upgrades in place, and the silent uninstall removes the program but keeps the learner's profile.
# Usage: installer_test.sh <setup.exe> <version>
set -euo pipefail
setup=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/../../../../scripts/wine-run"
# A prefix of its own, made afresh, so nothing installed before counts.
export WINEPREFIX="$(cd "$(dirname "$setup")" && pwd)/wine-installer"
trap 'wineserver -k 2>/dev/null || true' EXIT
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
"$wine_run" cmd /c exit >/dev/null 2>&1
fail() { echo "FAILED: $*" >&2; exit 1; }

user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
program_dir="$user_dir/AppData/Local/Programs/Lumbrasa"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Lumbrasa Typing Tutor.lnk"
profile="$user_dir/AppData/Local/org.lumbrasa.typingtutor"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.lumbrasa.typingtutor'
entry() { "$wine_run" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

"$wine_run" "$setup" /S
for file in lumbrasa.exe WebView2Loader.dll OFL.txt uninstall.exe; do
  [ -f "$program_dir/$file" ] || fail "$file is not in $program_dir"
done
cmp -s "$program_dir/lumbrasa.exe" "$(dirname "$setup")/lumbrasa.exe" || fail "the installed program differs from the built one"
[ -f "$shortcut" ] || fail "no Start menu shortcut"
[ "$(entry DisplayVersion)" = "$version" ] || fail "installed-programs entry has version '$(entry DisplayVersion)'"
[ "$(entry DisplayName)" = "Lumbrasa West Pwo Karen Typing Tutor" ] || fail "installed-programs entry is named '$(entry DisplayName)'"
entry UninstallString | grep -qF 'uninstall.exe' || fail "no uninstaller in the entry"

# The learner's profile, as the web view leaves it.
mkdir -p "$profile/EBWebView/Default/Local Storage"
echo progress >"$profile/EBWebView/Default/Local Storage/leveldb.log"

# Again over the installed copy: one program, in the same place.
echo stale >"$program_dir/lumbrasa.exe"
"$wine_run" "$setup" /S
cmp -s "$program_dir/lumbrasa.exe" "$(dirname "$setup")/lumbrasa.exe" || fail "installing again did not replace the program"

# The uninstaller copies itself away and returns at once; wait for it to finish.
"$wine_run" "$program_dir/uninstall.exe" /S
for _ in $(seq 300); do [ -e "$program_dir" ] || break; sleep 0.1; done
wineserver -w
[ ! -e "$program_dir" ] || fail "the program folder is still there: $(ls "$program_dir")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
[ -z "$(entry DisplayVersion)" ] || fail "the installed-programs entry is still there"
[ "$(cat "$profile/EBWebView/Default/Local Storage/leveldb.log")" = progress ] || fail "the profile was removed"
echo "installed, upgraded in place and uninstalled silently; the profile was kept"
