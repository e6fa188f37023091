#!/usr/bin/env bash
# Installs the Debian packages the project needs; only what is missing, so it is cheap to
# run again. Uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev libssl-dev openssl libcurl4-openssl-dev libcpp-httplib-dev
  libicu-dev libpng-dev libsndfile1-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libyuv-dev libsqlite3-dev liblitehtml-dev libgumbo-dev fonts-noto-cjk libfontconfig-dev libfreetype-dev libegl-mesa0 libgl1-mesa-dri clang libclang-rt-14-dev
  sox librsvg2-bin xvfb python3-pil
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
