#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from the build tree, unpacked into
# a scratch root (the real system is left alone), its desktop entry validated, and the
# viewer started by its launcher on PATH on the sample manual it carries. The run stores
# a favourite and closes normally; nothing may be written inside the installed tree.
#   installed_package.sh BUILD_DIR WORK_DIR
set -uo pipefail
build=$1 work=$2
if ! xdpyinfo >/dev/null 2>&1; then echo "no X display: skipped"; exit 77; fi
rm -rf "$work"
mkdir -p "$work/out" "$work/cwd"
# shellcheck source=../shell/program_helpers.sh
source "$(dirname "$0")/../shell/program_helpers.sh"
use_own_folders "$work"
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  if [ "$failures" -eq 0 ]; then rm -rf "$work"; else echo "(left for a look: $work)"; fi
  exit $((failures > 0))
}

# --- the package ------------------------------------------------------------------------
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  fail "cpack did not build the package"; cat "$work/cpack.log"; finish
fi
deb=$(find "$work/out" -maxdepth 1 -name "remont_*.deb" | head -n 1)
[ -n "$deb" ] || { fail "no remont_*.deb in $work/out"; finish; }
pass "package $(basename "$deb")"
field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -nE 's/^CMAKE_PROJECT_VERSION:STATIC=(.*)/\1/p' "$build/CMakeCache.txt")
[ "$(field Package)" = remont ] && [ "$(field Version)" = "$version" ] && pass "named remont $version" ||
  fail "package $(field Package) $(field Version), the project is $version"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no maintainer or description"
case "$(field Depends)" in
  *libqt6widgets6*libc6*|*libc6*libqt6widgets6*) pass "dependencies read from the libraries" ;;
  *) fail "dependencies: $(field Depends)" ;;
esac
[[ "$(field Depends)" == *qt6-translations-l10n* ]] && pass "Qt's translations come with it" ||
  fail "dependencies without qt6-translations-l10n: $(field Depends)"
# Whether apt would find every dependency, asked without installing anything.
if command -v apt-get >/dev/null; then
  apt-get -s -q install "$deb" >"$work/apt.log" 2>&1 && pass "apt can install it" ||
    { fail "apt refuses the package"; tail -n 20 "$work/apt.log"; }
fi

# --- its files ----------------------------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root" || { fail "dpkg-deb -x failed"; finish; }
for f in usr/lib/remont/remont usr/lib/remont/interface.dat usr/lib/remont/service.txt \
         usr/lib/remont/media usr/bin/remont usr/bin/bma usr/bin/remont-companion \
         usr/share/applications/remont.desktop usr/share/icons/hicolor/scalable/apps/remont.svg; do
  [ -e "$root/$f" ] || fail "the package has no /$f"
done
[ "$(readlink "$root/usr/bin/remont")" = ../lib/remont/remont ] || fail "the launcher is not a link to the program"
# A build that draws movies carries the player beside the program and its licences.
if grep -q '^REMONT_WEB_PLAYER:BOOL=ON' "$build/CMakeCache.txt"; then
  for f in usr/lib/remont/libremont_webplayer.so usr/lib/remont/ruffle/ruffle.js usr/lib/remont/ruffle/player.html \
           usr/share/doc/remont/ruffle/LICENSE_MIT usr/share/doc/remont/ruffle/LICENSE_APACHE; do
    [ -e "$root/$f" ] || fail "the package has no /$f"
  done
  case "$(field Depends)" in
    *libqt6webenginewidgets6*) pass "the movie player and its licences are in, with the web engine" ;;
    *) fail "the web engine is not a dependency: $(field Depends)" ;;
  esac
fi
entry=$root/usr/share/applications/remont.desktop
if ! command -v desktop-file-validate >/dev/null; then
  fail "desktop-file-validate is missing (package desktop-file-utils)"
elif desktop-file-validate "$entry"; then
  pass "the desktop entry is valid"
else
  fail "desktop-file-validate rejects the desktop entry"
fi
exec_line=$(sed -n 's/^Exec=//p' "$entry") icon=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$root/usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no program in /usr/bin"
ls "$root"/usr/share/icons/hicolor/*/apps/"$icon".* >/dev/null 2>&1 || fail "Icon=$icon names no icon"

# --- the installed viewer -------------------------------------------------------------------
touch "$work/before"
sleep 1  # a file written in the same second as the mark would not count as newer
# Started by name from an unrelated folder: the launcher has to lead it to its manual.
export PATH=$root/usr/bin:$PATH
start "$work/cwd" remont
window=
for _ in $(seq 300); do
  window=$(main_window "$PID")
  [ -n "$window" ] && break
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.1
done
[ -n "$window" ] || { fail "the installed viewer showed no main window"; finish; }
pass "the launcher starts the viewer on its manual"
# Enter opens the contents, Ctrl+D stores the page shown, Esc goes back, Alt+X ends.
keys "$PID" Return ctrl+d Escape alt+x
expect_exit "$PID" Alt+X && pass "the viewer ends normally"
grep -qs '^favorite_0=' "$XDG_CONFIG_HOME/remont/Software/Svetlobor/Manual.ini" &&
  pass "the favourite went to the user's settings" || fail "no favourite in the user's settings"
changed=$(find "$root" -newer "$work/before")
[ -z "$changed" ] && pass "nothing written inside the installed tree" || fail "written in the installed tree: $changed"
finish
