#!/usr/bin/env bash
# Sets up, builds and runs every test: the core tests in a normal build and in a
# sanitizer build of the toolkit-free code, the fuzz targets over their seeds
# and regression files, then the gui tests under Xvfb, without a window
# manager and, for the tests that need one, under openbox.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DDUVRA_GUI=OFF -DDUVRA_BENCH=OFF -DDUVRA_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"

status=0
echo "== core tests (sanitizers)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -L core --output-on-failure -j "$jobs" || status=1
echo "== core tests"
ctest --test-dir build -L core --output-on-failure -j "$jobs" || status=1
echo "== fuzz targets over their seeds and regression files"
bash scripts/fuzz.sh check || status=1
echo "== gui tests"
# One virtual display around the whole gui run; gui tests run one at a time.
# The screenshot tests are run by hand (they only write pictures to look at).
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build -L gui -E 'Screenshots|UnderAWindowManager' --output-on-failure || status=1
echo "== gui tests under a window manager"
# Windows are placed, stacked and focused by the window manager of the
# desktop; these tests run under openbox on a display of their own.
DUVRA_WINDOW_MANAGER=openbox xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  ctest --test-dir build -L gui -R UnderAWindowManager --output-on-failure
  result=$?
  kill $wm
  exit $result' || status=1
exit $status
