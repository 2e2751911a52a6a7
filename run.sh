#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts Inkwell.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${RUN_PACKAGES[@]}"
scripts/build.sh release
exec build/release/inkwell
