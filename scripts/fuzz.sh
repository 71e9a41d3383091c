#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a set time.
# Usage: scripts/fuzz.sh [seconds per target, default 120] [target...]
# Findings (crash-*, leak-*, timeout-*) are kept in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-120}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(parsemoney rowfilter settingsfile joincommatext)

if ! command -v clang++ >/dev/null || ! echo 'int main(){}' | clang++ -x c++ -fsanitize=fuzzer-no-link - -o /dev/null 2>/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-dev \
    || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_FUZZ=ON \
  -DQUILLET_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]/%/_fuzz}"

status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  echo "== $target: ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen build-fuzz/tests/fuzz/${target}_fuzz "$corpus" tests/fuzz/seeds/$target \
      -max_total_time="$seconds" -artifact_prefix="$findings/" -print_final_stats=1 2>"$findings/log.txt"; then
    status=1
    echo "   finding in $findings:"; ls "$findings"
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$findings/log.txt" | tail -2 || true
done
exit $status
