#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; then builds again
# with AddressSanitizer and UndefinedBehaviorSanitizer (into build-asan, or
# ASAN_BUILD_DIR) and runs every test there too, the monkey included.
# SKIP_SANITIZERS=1 leaves the second build out.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"

[ "${SKIP_SANITIZERS:-0}" = 1 ] && exit 0
# What the libraries keep until exit is listed in lsan.supp. Thread-local
# storage is searched (use_tls=1): a finished thread that has not yet run its
# thread-local destructors when the process ends, such as the test library's
# watchdog, still holds its data there, and would otherwise be reported as a
# leak on a busy machine now and then. The options also hold for the picture
# baker, which runs sanitized while building.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="use_tls=1:suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
asan="${ASAN_BUILD_DIR:-build-asan}"
BUILD_DIR="$asan" CMAKE_EXTRA="-DREKENBORD_SANITIZE=ON" tools/build.sh
ctest --test-dir "$asan" --output-on-failure --parallel "$(nproc)"
# A child of its own for the sanitized program, beside the test's three.
"$asan/tools/rekenbord_monkey" 20000 4711
