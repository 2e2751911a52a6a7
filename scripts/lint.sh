#!/usr/bin/env bash
# Checks formatting and runs clang-tidy, with the compile commands of the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${LINT_PACKAGES[@]}"
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
git ls-files -z '*.cpp' | xargs -0 -n1 -P"$(nproc)" clang-tidy -p build/sanitize --quiet 2>&1 |
  sed '/^[0-9]* warnings\? generated\.$/d'
