#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Duvra needs.
# Safe to run again: it does nothing (and prints nothing) when all is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libgtk-3-dev libxlsxwriter-dev
  xvfb xauth x11-apps imagemagick fonts-liberation2 openbox adwaita-icon-theme
  python3 python3-openpyxl
  libcairo2-dev libx11-dev libxrender-dev poppler-utils
  # The fuzz targets (scripts/fuzz.sh): clang, and the libFuzzer and
  # sanitizer runtimes, which clang only recommends.
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  command -v sudo >/dev/null || { echo "setup: run as root or install sudo" >&2; exit 1; }
  sudo=(sudo)
fi

echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
