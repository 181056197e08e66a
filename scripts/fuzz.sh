#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/, apart from the normal build, and
# runs them.
#
#   bash scripts/fuzz.sh check               run each target once over its seed
#                                            corpus and regression files (CI)
#   bash scripts/fuzz.sh run dpd|dpt [secs] [libFuzzer options...]
#                                            fuzz one target for secs seconds
#                                            (default 600); new inputs go to
#                                            build-fuzz/corpus/, findings to
#                                            build-fuzz/findings/
#   bash scripts/fuzz.sh seeds               write fuzz/corpus/ and
#                                            fuzz/regressions/ again
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh

jobs=$(nproc)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

build() {
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DDUVRA_FUZZ=ON -DDUVRA_GUI=OFF -DDUVRA_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_dpd_open fuzz_dpt_load make_fuzz_seeds
}

target_of() {
  case "$1" in
    dpd) echo build-fuzz/fuzz/fuzz_dpd_open ;;
    dpt) echo build-fuzz/fuzz/fuzz_dpt_load ;;
    *) echo "fuzz: the targets are dpd and dpt" >&2; exit 2 ;;
  esac
}

command=${1:-check}
case "$command" in
  check)
    build
    status=0
    for kind in dpd dpt; do
      # Files given by name run once each; nothing is fuzzed or written.
      "$(target_of "$kind")" fuzz/corpus/"$kind"/* fuzz/regressions/"$kind"/* 2>build-fuzz/check-"$kind".log \
        || { status=1; tail -n 40 build-fuzz/check-"$kind".log >&2; }
      echo "fuzz $kind: $(grep -c '^Executed' build-fuzz/check-"$kind".log) inputs"
    done
    exit $status
    ;;
  run)
    kind=${2:?which target: dpd or dpt}
    seconds=${3:-600}
    shift $(( $# < 3 ? $# : 3 ))
    build
    mkdir -p build-fuzz/corpus/"$kind" build-fuzz/findings
    # The first folder takes the new inputs; the project's own stay as they are.
    exec "$(target_of "$kind")" build-fuzz/corpus/"$kind" fuzz/corpus/"$kind" fuzz/regressions/"$kind" \
      -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
      -artifact_prefix=build-fuzz/findings/"$kind"- "$@"
    ;;
  seeds)
    build
    rm -rf fuzz/corpus fuzz/regressions
    build-fuzz/fuzz/make_fuzz_seeds fuzz/corpus fuzz/regressions
    ;;
  *)
    echo "usage: bash scripts/fuzz.sh [check | run dpd|dpt [seconds] [options] | seeds]" >&2
    exit 2
    ;;
esac
