#!/usr/bin/env bash
# Installs what is missing, builds Nolu with its tests and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
tools/ensure-packages.sh "${NOLU_BUILD_PACKAGES[@]}" "${NOLU_TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOLU_WERROR=ON -DNOLU_TESTS=ON >/dev/null
cmake --build build-test --parallel "$jobs"
ctest --test-dir build-test --output-on-failure --parallel "$jobs"

# Every test once more in Debug under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any report fails the run. Qt, fontconfig and
# SDL leave no leak reports here, so there are no suppressions.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DNOLU_SANITIZE=ON -DNOLU_WERROR=ON -DNOLU_TESTS=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1 \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
