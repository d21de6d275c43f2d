#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build ccache pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # Qt's own dialog texts ("Look in", "Cancel") in the interface language.
  qt6-translations-l10n
  libfreeimage-dev libfreeimageplus-dev libexiv2-dev zlib1g-dev
  # FreeImage writes TIFF through the system libtiff; the program sets its strip size there.
  libtiff-dev
  ocl-icd-opencl-dev opencl-headers pocl-opencl-icd clinfo
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libimage-exiftool-perl imagemagick libmagickcore-6.q16-6-extra
  openexr libtiff-tools famfamfam-silk
  ffmpeg poppler-utils view3dscene pngcheck
  dcraw xdotool
  # The drawing typeface is compiled in from fonts-dejavu-core; Liberation and Lato stand in
  # for "Arial" on many machines, and the tests run with and without them (fontconfig).
  fonts-dejavu-core fonts-liberation2 fonts-lato fontconfig
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
