#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in release mode and runs them. Arguments go to
# Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${RUN_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
scripts/build.sh bench
exec build/bench/inkwell_bench --benchmark_repetitions=5 --benchmark_min_time=0.2 \
  --benchmark_enable_random_interleaving=true "$@"
