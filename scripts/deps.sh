#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  nlohmann-json3-dev libsimdjson-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev fonts-dejavu-core fonts-sil-andika
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libtinygltf-dev
  xvfb xauth
  clang clang-format clang-tidy
  librecast-dev
  libvorbis-dev
  # tools/menu_sounds.py renders the tunes with these
  fluidsynth fluid-soundfont-gm sox vorbis-tools
  # the build runs tools/speech_clips.py, which speaks the lines with flite
  # (a tool only, not linked)
  python3 flite
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
