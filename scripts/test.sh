#!/usr/bin/env bash
# Builds everything and runs every test (headless ones with the sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages build-essential cmake ninja-build libgtest-dev libgmock-dev \
  qt6-base-dev fonts-wqy-microhei xvfb xauth

build=${KESTRA_BUILD_DIR:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRA_SANITIZE=ON
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
