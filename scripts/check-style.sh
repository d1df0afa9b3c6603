#!/usr/bin/env bash
# The house rules: every C++ file laid out as .clang-format says, names without type
# prefixes in files named after their classes, the sources clean under .clang-tidy, and
# the shell scripts free of shellcheck's warnings.
#   scripts/check-style.sh BUILD_DIR (a build with compile_commands.json)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=${1:-build/ci}
jobs=${REMONT_JOBS:-$(nproc)}
status=0
# The files to check are those git keeps; without git there would be none, and an empty
# list would pass.
if ! git ls-files --error-unmatch CMakeLists.txt >/dev/null 2>&1; then
  echo "style: git cannot list this checkout's files (is git installed, is this a clone?)"
  exit 1
fi
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>"$build/format.log"; then
  echo "format: $(grep -c 'error:' "$build/format.log") places differ from .clang-format; first ones:"
  grep 'error:' "$build/format.log" | head -n 10
  status=1
else
  echo "format: ${#sources[@]} files as .clang-format lays them out"
fi
mapfile -t named < <(git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' \
                       'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
python3 scripts/check-names.py "${named[@]}" || status=1
mapfile -t units < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
# The slow part: minutes on a few cores. Every batch notes its files when it is done,
# and a line every 30 seconds tells how far it got.
done_list=$build/tidy.done
: >"$done_list"
echo "lint: clang-tidy on ${#units[@]} files, $jobs at a time..."
(while sleep 30; do echo "lint: $(wc -l <"$done_list") of ${#units[@]} files checked"; done) &
ticker=$!
# g++'s own warning options mean nothing to clang.
# shellcheck disable=SC2016  # $0 and $@ belong to the batch's shell
printf '%s\n' "${units[@]}" | xargs -P "$jobs" -n 4 bash -c \
  'clang-tidy -p "$0" --quiet --extra-arg=-Wno-unknown-warning-option "$@"; rc=$?
   printf "%s\n" "$@" >>"$0/tidy.done"; exit $rc' "$build" >"$build/tidy.log" 2>&1
tidy_status=$?
kill "$ticker" 2>/dev/null
wait "$ticker" 2>/dev/null
if [ "$tidy_status" -ne 0 ]; then
  echo "lint: clang-tidy findings:"
  grep -E 'error:|warning:' "$build/tidy.log" | sort -u | head -n 20
  status=1
else
  echo "lint: ${#units[@]} files clean under .clang-tidy"
fi
# Warnings and errors only: the notes below them (A && B || C used on purpose) are
# matters of taste. .shellcheckrc lets it follow what the scripts source.
mapfile -t scripts < <(git ls-files '*.sh' .ci/run scripts/hooks)
if ! shellcheck --severity=warning "${scripts[@]}" >"$build/shellcheck.log" 2>&1; then
  echo "shell: shellcheck findings:"
  grep -E '^In |SC[0-9]+' "$build/shellcheck.log" | head -n 20
  status=1
else
  echo "shell: ${#scripts[@]} scripts clean under shellcheck"
fi
exit $status
