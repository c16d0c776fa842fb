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

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Builds into BUILD_DIR with the extra cmake options, checks every test has its
# one label, and runs the tests (ctest options follow the build's).
build_and_test() {
  local build=$1
  shift
  local options=()
  while [[ $# -gt 0 && $1 == -D* ]]; do
    options+=("$1")
    shift
  done
  cmake -S . -B "$build" -DNOLU_WERROR=ON -DNOLU_TESTS=ON "${options[@]}" >/dev/null
  cmake --build "$build" --parallel "$jobs"
  cmake -D BUILD_DIR="$build" -P tests/check_labels.cmake
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@"
}

case "$group" in
  quick) build_and_test build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -L '^(unit|window)$' ;;
  all | normal) build_and_test build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo ;;
esac

# Every test once more in Debug under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any report fails the run. Qt, fontconfig and
# SDL leave no leak reports here, so there are no suppressions.
if [[ $group == all || $group == sanitize ]]; then
  ASAN_OPTIONS=detect_leaks=1 \
  UBSAN_OPTIONS=print_stacktrace=1 \
    build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DNOLU_SANITIZE=ON
fi
