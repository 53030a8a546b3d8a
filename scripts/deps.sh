#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev libfontconfig-dev fontconfig fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  # the sanitizer build with the fuzz targets; llvm-14 symbolises its reports
  clang libclang-rt-14-dev llvm-14
)
if [ "${1:-}" = "--with-display-tools" ]; then
  packages+=(xvfb)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
# Another install may hold the package lock for a while: wait for it rather than fail.
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
  --no-install-recommends "${missing[@]}"
