#!/usr/bin/env bash
# Builds the benchmarks in release mode and prints their results (offscreen,
# no display needed). Asserts nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kestra_startup_bench kestra_link_check_bench kestra_timer_bench kestra_chann_transfer_bench kestra_adj_transfer_bench kestra_two_tone_transfer_bench kestra_fm_transfer_bench kestra_dtmf_transfer_bench kestra_option_bench kestra_early_settings_bench kestra_five_tone_transfer_bench >/dev/null
export QT_QPA_PLATFORM=offscreen

runs=()
for _ in 1 2 3 4 5 6 7; do
  runs+=("$(KESTRA_BENCH_T0=$(date +%s%N) "$build/bench/kestra_startup_bench" 2>/dev/null)")
done
median=$(printf '%s\n' "${runs[@]}" | sort -g | sed -n 4p)
echo "start-up to main window shown: median ${median} ms of 7 runs (${runs[*]})"

"$build/bench/kestra_link_check_bench" 2>/dev/null
"$build/bench/kestra_timer_bench" 2>/dev/null
"$build/bench/kestra_chann_transfer_bench" 2>/dev/null
"$build/bench/kestra_option_bench" 2>/dev/null
"$build/bench/kestra_dtmf_transfer_bench" 2>/dev/null
"$build/bench/kestra_adj_transfer_bench" 2>/dev/null
"$build/bench/kestra_two_tone_transfer_bench" 2>/dev/null
"$build/bench/kestra_fm_transfer_bench" 2>/dev/null
"$build/bench/kestra_early_settings_bench" 2>/dev/null
"$build/bench/kestra_five_tone_transfer_bench" 2>/dev/null
