#!/usr/bin/env bash
# Installs what is missing, builds Nolu with its tests and runs them headless.
# Usage: ./test.sh [quick|normal|sanitize]
#   (nothing)  every test, then every test again under the sanitizers
#   quick      the unit and window tests of the normal build: the loop while changing the game
#   normal     every test of the normal build
#   sanitize   every test of the sanitizer build
set -euo pipefail
cd "$(dirname "$0")"
group=${1:-all}
case "$group" in
  all | quick | normal | sanitize) ;;
  *)
    echo "usage: ./test.sh [quick|normal|sanitize]" >&2
    exit 2
    ;;
esac
source tools/packages.sh
tools/ensure-packages.sh "${NOLU_BUILD_PACKAGES[@]}" "${NOLU_TEST_PACKAGES[@]}"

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

# Configures and builds with PRESET (CMakePresets.json), checks every test has
# its one label, and runs the tests of TEST_PRESET.
build_and_test() {
  local preset=$1 test_preset=$2 build=$3
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "$jobs"
  cmake -D BUILD_DIR="$build" -P tests/check_labels.cmake
  ctest --preset "$test_preset" --parallel "$jobs"
}

check_formatting
case "$group" in
  quick) build_and_test normal quick build-test ;;
  all | normal) build_and_test normal normal build-test ;;
esac

# Every test once more in Debug under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any report fails the run. There are no
# suppressions: the display tests give the game a session bus of its own, so
# libdbus never tries (and fails) to autolaunch one.
if [[ $group == all || $group == sanitize ]]; then
  build_and_test sanitize sanitize build-asan
fi
