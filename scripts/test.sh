#!/usr/bin/env bash
# Builds everything and runs every test: the full build (core, CLI, simulator,
# desktop application) with its core and widget tests, warnings as errors;
# a staged installation of that build, checked by check-install.sh; then the
# core tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# radio-link tests (a simulated radio runs a thread in the test process) and
# the desktop program's radio tests under ThreadSanitizer, and every fuzz
# target for a few seconds (FUZZ_SECONDS, default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh app fuzz || scripts/deps.sh app
jobs=${JOBS:-2}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVL614_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"
# The installed layout: stage an installation of the build and run its commands.
scripts/check-install.sh --stage build "$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' build/CMakeCache.txt)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVL614_CORE_ONLY=ON -DVL614_SANITIZE=ON -DVL614_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DVL614_CORE_ONLY=ON -DVL614_TSAN=ON -DVL614_WERROR=ON >/dev/null
cmake --build build-tsan -j"$jobs" --target core_tests vl614
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j"$jobs" -R '^Link'
# The desktop program's radio jobs (worker threads, questions to the window
# thread) under ThreadSanitizer too. Qt itself is not instrumented: the
# suppressions name Qt's libraries only, never this program's code, and Qt's
# own event loop is used instead of the (equally uninstrumented) GLib one.
cmake -S . -B build-tsan-app -DCMAKE_BUILD_TYPE=Debug -DVL614_TSAN=ON -DVL614_WERROR=ON >/dev/null
cmake --build build-tsan-app -j"$jobs" --target tst_radio tst_radiojob
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/scripts/tsan-qt.supp" QT_QPA_PLATFORM=offscreen QT_NO_GLIB=1 \
  ctest --test-dir build-tsan-app --output-on-failure -j"$jobs" -R '^tst_radio(job)?$'

if command -v clang++ >/dev/null; then
  scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
else
  echo "test.sh: clang++ not installed; fuzz targets skipped" >&2
fi
