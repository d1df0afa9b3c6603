#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the main build, the
# format and lint rules, the whole program under AddressSanitizer and UBSan, and a short
# run of every fuzz target.
# REMONT_JOBS sets how many jobs build and test at once (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# What the tests print goes to files of cups-pdf; those printed from now on, named as the
# tests name their jobs, go again at the end, with the servers this run started.
mkdir -p build/logs
started=build/logs/test-started
touch "$started"
finish() {
  find "$HOME/PDF" /var/spool/cups-pdf/ANONYMOUS -maxdepth 1 -name '*remont-test-*.pdf' \
    -newer "$started" -delete 2>/dev/null || true
  if [ -n "${REMONT_STARTED_XVFB:-}${REMONT_STARTED_CUPSD:-}" ]; then
    echo "stopping what this run started:${REMONT_STARTED_XVFB:+ Xvfb ${DISPLAY:-}}${REMONT_STARTED_CUPSD:+ cupsd}"
  fi
  ! declare -F remont_stop_services >/dev/null || remont_stop_services
}
trap finish EXIT
# shellcheck source=services.sh
source scripts/services.sh
# Without a runtime folder Qt and the sound server's client each make one in /tmp; the
# run keeps its own inside the checkout.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$PWD/build/runtime
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 0700 "$XDG_RUNTIME_DIR"
fi

jobs=${REMONT_JOBS:-$(nproc)}
summary=()
passed=0
failed=0

run_suite() {  # name build-dir cmake-args...
  local name=$1 dir=$2
  shift 2
  echo "=== $name ==="
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  local log="$dir/ctest.log" rc=0
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" 2>&1 | tee "$log" || rc=$?
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  local total fail
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  fail=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
  if [ -z "$line" ]; then total=0; fail=1; fi
  [ "$rc" -ne 0 ] && [ "$fail" -eq 0 ] && fail=1
  passed=$((passed + total - fail))
  failed=$((failed + fail))
  summary+=("$name: $((total - fail)) of $total passed")
}

run_suite "main build" build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREMONT_WERROR=ON
# The house rules, read against the main build's compile commands.
echo "=== style ==="
if bash scripts/check-style.sh build/ci; then
  passed=$((passed + 1)); summary+=("style: format and lint clean")
else
  failed=$((failed + 1)); summary+=("style: FAILED")
fi
# The whole program: its end-to-end run fails on any sanitizer report.
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp run_suite "sanitizers" build/asan -DCMAKE_BUILD_TYPE=Debug -DREMONT_CORE_ONLY=OFF \
  -DREMONT_SANITIZE=ON -DREMONT_WERROR=ON -DREMONT_BENCH=OFF
CC=clang CXX=clang++ run_suite "fuzzing" build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DREMONT_CORE_ONLY=ON -DREMONT_FUZZ=ON -DREMONT_TESTS=OFF -DREMONT_BENCH=OFF -DREMONT_WERROR=ON

printf '%s\n' "${summary[@]}"
echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
