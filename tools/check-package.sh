#!/usr/bin/env bash
# Builds the Debian package from the committed tree, checks it with lintian,
# installs it on this system, plays the installed game on a virtual display,
# reads its manual page, purges it and checks that nothing of it is left.
# Installs the tools it needs first. Everything it builds stays in build-deb/.
# Needs root or sudo: it installs and purges packages system-wide.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD

if [[ $(id -u) -eq 0 ]]; then as_root=(); else as_root=(sudo); fi
apt_get() { DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -y -qq "$@"; }

step() { echo "== $*"; }

step "tools"
# The test packages bring what plays the installed game on a virtual display,
# and what configures the tests' layout tool.
source tools/packages.sh
tools/ensure-packages.sh build-essential dpkg-dev git lintian "${NOLU_TEST_PACKAGES[@]}"
apt_get --no-install-recommends build-dep "$project"

# The file name dpkg-buildpackage gives the package: the version without its epoch.
version=$(dpkg-parsechangelog -S Version)
package_file=$project/build-deb/nolu_${version#*:}_$(dpkg --print-architecture).deb

step "build"
# A clean copy of the committed tree, so nothing a local build left behind
# (or forgot to commit) reaches the package; dpkg-buildpackage writes beside it.
rm -rf build-deb
mkdir -p build-deb/nolu
git archive HEAD | tar -x -C build-deb/nolu
(cd build-deb/nolu && dpkg-buildpackage -b -us -uc) >build-deb/build.log 2>&1 ||
  { tail -40 build-deb/build.log; echo "FAIL: the package did not build (build-deb/build.log)" >&2; exit 1; }
[[ -f $package_file ]] || { echo "FAIL: no $package_file" >&2; exit 1; }

step "lintian"
lintian --fail-on error,warning --display-info "$package_file"
echo "ok: lintian reports no error and no warning"

step "contents"
dpkg -c "$package_file"

step "install"
apt_get install "$package_file"
files_of_ours=$(dpkg -L nolu)

step "start"
# shellcheck source-path=SCRIPTDIR/..
# shellcheck source=tests/support/shell/virtual_display.sh
source tests/support/shell/virtual_display.sh
# Where the window's controls lie, from the same table the packaged game was
# built from: the layout tool of the tests, built from the same copy.
cmake -S build-deb/nolu -B build-deb/layout -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-deb/layout --target window_layout_for_shell >/dev/null
work=$(mktemp -d)
on_exit rm -rf "$work"
load_window_layout build-deb/layout/tests/support/window_layout_for_shell
start_display_test
# From another folder, as from a desktop menu. SDL's disk driver stands in for
# a sound card, so the tune can be heard in a file.
cd "$work"
start_game "$work/said.log" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw" /usr/games/nolu
wait_for_game_window
echo "ok: /usr/games/nolu opened its window \"Nolu\" ($(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p'))"
xdotool windowfocus --sync "$window" key F2
tune_heard() { [[ -s "$work/heard.raw" ]] && [[ -n $(tr -d '\0' <"$work/heard.raw" | head -c 1) ]]; }
wait_until "$wait_limit" tune_heard || fail_with_game_log "START played nothing within $wait_limit s"
echo "ok: START plays the tune"
echo "-- the game said:"
cat "$work/said.log"
echo "--"
# SDL's disk driver announces itself on lines starting "CRITICAL:".
if grep -v '^CRITICAL: ' "$work/said.log" |
  grep -i -E 'silent|not found|missing|kou[1-4]\.wav|play1\.wav|sound engine|audio device'; then
  fail "the installed game is missing a sound"
fi
echo "ok: the game found its sound engine and all five sounds"
end_game
cd "$project"

step "manual"
MANWIDTH=80 man nolu >"$work/manual.txt" 2>&1 || true
head -8 "$work/manual.txt"
grep -q 'nolu - catch the falling bars on the beat' "$work/manual.txt" || fail "man nolu does not show the page"
echo "ok: man nolu shows the page"

step "purge"
apt_get purge nolu
left=()
while IFS= read -r path; do
  # Shared folders such as /usr/share/applications stay for other packages.
  if [[ -e $path && (! -d $path || $path == *nolu*) ]]; then left+=("$path"); fi
done <<<"$files_of_ours"
[[ ${#left[@]} -eq 0 ]] || fail "left after purge: ${left[*]}"
echo "ok: purge leaves no file of the package"
