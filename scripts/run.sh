#!/usr/bin/env bash
# Installs what is missing, builds the viewer and opens it on the sample manual.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREMONT_TESTS=OFF -DREMONT_BENCH=OFF >/dev/null
cmake --build build/app -j "${REMONT_JOBS:-$(nproc)}" --target remont sample_manual

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "remont is built (build/app/bin/remont), but there is no display to show it on:"
  echo "run this command from a desktop session, or set DISPLAY."
  exit 1
fi
exec build/app/bin/remont
