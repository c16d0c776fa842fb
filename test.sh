#!/usr/bin/env bash
# Installs what is missing, builds Nolu with its tests and runs them headless.
# Usage: ./test.sh [quick|normal|sanitize|windows]
#   (nothing)  every test, the Windows stage, then every test again under the sanitizers
#   quick      the unit and window tests of the normal build: the loop while changing the game
#   normal     every test of the normal build, then the Windows stage
#   sanitize   every test of the sanitizer build
#   windows    the Windows stage only: the rules and the launcher cross-built, tested under Wine
set -euo pipefail
cd "$(dirname "$0")"
group=${1:-all}
case "$group" in
  all | quick | normal | sanitize | windows) ;;
  *)
    echo "usage: ./test.sh [quick|normal|sanitize|windows]" >&2
    exit 2
    ;;
esac
source tools/packages.sh
tools/ensure-packages.sh "${NOLU_BUILD_PACKAGES[@]}" "${NOLU_TEST_PACKAGES[@]}"
windows_stage=false
[[ $group == all || $group == normal || $group == windows ]] && windows_stage=true
if $windows_stage; then
  tools/ensure-packages.sh "${NOLU_WINDOWS_PACKAGES[@]}"
fi

jobs=$(nproc)

# Every tracked C++ file as .clang-format lays it out: one line naming those
# that are not.
check_formatting() {
  local unformatted
  unformatted=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run 2>&1 |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: .*\[-Wclang-format-violations\]$/\1/p' | sort -u | xargs -r echo)
  if [[ -n $unformatted ]]; then
    echo "FAIL: not laid out as .clang-format says (clang-format -i them): $unformatted" >&2
    exit 1
  fi
}

# Every tracked shell script (those named .sh and those whose first line
# names a shell) as shellcheck finds it, with .shellcheckrc's settings,
# one script to a shellcheck, side by side: each follows what its script sources.
# Scripts that passed as they are now are not checked again.
check_shell_scripts() {
  local file scripts=() passed=.cache/shellcheck-passed digest
  while IFS= read -r -d '' file; do
    [[ $file == *.sh ]] || head -n 1 -- "$file" | grep -q '^#!.*\(sh\|bash\)$' && scripts+=("$file")
  done < <(git ls-files -z -- '*.sh' && git grep -lz -I -E '^#!.*(sh|bash)$' -- ':!*.sh')
  digest=$({ shellcheck --version; printf '%s\n' "${scripts[@]}"; cat .shellcheckrc "${scripts[@]}"; } | sha256sum)
  [[ -f $passed && $(<"$passed") == "$digest" ]] && return
  printf '%s\0' "${scripts[@]}" | xargs -0 -n 1 -P "$jobs" shellcheck -- || {
    echo "FAIL: shellcheck finds the things above in the shell scripts" >&2
    exit 1
  }
  mkdir -p "$(dirname "$passed")"
  echo "$digest" >"$passed"
}

# Configures and builds with PRESET (CMakePresets.json), checks every test has
# its one label, and runs the tests of TEST_PRESET.
build_and_test() {
  local preset=$1 test_preset=$2 build=$3
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "$jobs"
  cmake -D BUILD_DIR="$build" -P tests/check_labels.cmake
  ctest --preset "$test_preset" --parallel "$jobs"
}

# Wine takes the Windows code page from the locale, and the Windows tests run
# in code page 932 as the game's players have it.
ensure_japanese_locale() {
  locale -a | grep -qx 'ja_JP.utf8' && return
  if [[ $(id -u) -eq 0 ]]; then
    localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
  else
    sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
  fi
}

check_formatting
check_shell_scripts
# Every folder includes only from those beneath it (the order is in the script).
tools/check_layers.py
# Before the normal build's tests too: its Wine tests (game_under_wine,
# heard_under_wine) run Nolu.exe in code page 932.
if $windows_stage; then ensure_japanese_locale; fi
case "$group" in
  quick) build_and_test normal quick build-test ;;
  all | normal) build_and_test normal normal build-test ;;
esac

# The rules and the launcher cross-built for Windows with MinGW-w64 and
# -Werror, their tests run under Wine in a Wine prefix of the build's own.
if $windows_stage; then
  build_and_test windows windows build-windows
fi

# Every test once more in Debug under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any report fails the run. There are no
# suppressions: the display tests give the game a session bus of its own, so
# libdbus never tries (and fails) to autolaunch one.
if [[ $group == all || $group == sanitize ]]; then
  build_and_test sanitize sanitize build-asan
fi
