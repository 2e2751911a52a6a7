#!/usr/bin/env bash
# Builds one of the presets in CMakePresets.json into build/<preset>.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset "$1" --log-level=WARNING >/dev/null
cmake --build "build/$1"
