#!/usr/bin/env bash
# Checks formatting and runs clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${LINT_PACKAGES[@]}"
cmake --preset lint >/dev/null
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
git ls-files -z '*.cpp' | xargs -0 -n1 -P"$(nproc)" clang-tidy -p build/lint --quiet 2>&1 |
  sed '/^[0-9]* warnings\? generated\.$/d'
