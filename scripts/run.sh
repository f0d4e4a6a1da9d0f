#!/usr/bin/env bash
# Installs what is missing, builds the program in release mode and starts it
# in the current folder (where its files are read and written).
set -euo pipefail
here=$(pwd)
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "kestra: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it from a desktop session, or without one: xvfb-run -a $0 (xvfb-run is in the Debian package xvfb)" >&2
  exit 2
fi

source "$root/scripts/deps.sh"
ensure_packages build-essential cmake ninja-build libgtest-dev libgmock-dev \
  qt6-base-dev fonts-wqy-microhei

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kestra kestra_radio_sim
cd "$here"
exec "$build/src/shell/kestra" "$@"
