#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. `./test.sh sanitize` does so under
# AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
preset=${1:-test}

install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
scripts/build.sh "$preset"
ctest --test-dir "build/$preset" --output-on-failure --no-tests=error --parallel "$(nproc)"
