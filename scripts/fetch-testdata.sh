#!/usr/bin/env bash
# Fetches real sample files from Debian packages into a cache folder that is
# never committed. Tests that use them skip cleanly when they are absent.
#   scripts/fetch-testdata.sh [cache-dir]   (default: $NOCTARO_TESTDATA or ~/.cache/noctaro-testdata)
# Contents:
#   raw/IMG_5952.CR2   Canon EOS 30D camera RAW (package rawtran-doc)
#   photos/Dune.jpg, photos/Storm.jpg   two landscape photographs (package mate-backgrounds)
#   validation/<name>.ppm   the photo validation set: each photo below scaled to about
#     one megapixel (never enlarged), 16-bit binary PPM, made with ImageMagick (the RAW
#     developed by dcraw first). Names, packages and files are listed in the table below;
#     a fourth column gives another size (ImageMagick geometry) where a photo needs one:
#     Lakeside20, the set's photo of 20 megapixels, is the 12-megapixel lake enlarged;
#     a fifth gives further ImageMagick operations: Lakeside24 is the lake cut to 3:2
#     and enlarged to 6000 x 4000 (soft to the pixel), Raw24Blur the RAW enlarged the
#     same way and blurred by a disc as a lens out of focus blurs.
# A package or file that is gone makes the script fail, naming it.
set -euo pipefail
cache="${1:-${NOCTARO_TESTDATA:-$HOME/.cache/noctaro-testdata}}"
mkdir -p "$cache/raw" "$cache/photos" "$cache/validation"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Extracts a package once per run; prints the folder it went to.
unpack() {
  local pkg="$1"
  if [ ! -d "$work/$pkg" ]; then
    (cd "$work" && apt-get download "$pkg" >/dev/null) || { echo "fetch-testdata: package $pkg cannot be downloaded" >&2; exit 1; }
    dpkg -x "$work/${pkg}"_*.deb "$work/$pkg"
  fi
  echo "$work/$pkg"
}

# Copies one file of a package into the cache unless it is there already.
fetch() {
  local pkg="$1" file="$2" dest="$3"
  [ -f "$dest" ] && return 0
  local dir
  dir="$(unpack "$pkg")"
  [ -f "$dir/$file" ] || { echo "fetch-testdata: $pkg no longer ships $file" >&2; exit 1; }
  cp "$dir/$file" "$dest"
}

fetch rawtran-doc usr/share/doc/rawtran/IMG_5952.CR2 "$cache/raw/IMG_5952.CR2"
for photo in Dune Storm; do
  fetch mate-backgrounds "usr/share/backgrounds/mate/nature/$photo.jpg" "$cache/photos/$photo.jpg"
done

# The validation set: name, package, file in the package ("-" for the RAW above).
wp=usr/share/wallpapers
sk=usr/lib/python3/dist-packages/skimage/data
lx=usr/share/lxqt/wallpapers
dk=usr/share/digikam/about/images/body-background.jpg
while read -r name pkg file size extra; do
  out="$cache/validation/$name.ppm"
  [ -f "$out" ] && continue
  if [ "$pkg" = "-" ]; then
    # Developed with camera white balance and a gamma curve, 16 bits.
    dcraw -c -w -6 "$cache/raw/IMG_5952.CR2" > "$work/$name.src.ppm"
  else
    ext="${file##*.}"
    fetch "$pkg" "$file" "$work/$name.src.$ext"
  fi
  /usr/bin/convert "$work/$name".src.* -colorspace sRGB -type TrueColor -resize "${size:-1000000@>}" \
    ${extra:-} -depth 16 \
    "ppm:$out.part"
  mv "$out.part" "$out"
done <<LIST
Dune         mate-backgrounds            usr/share/backgrounds/mate/nature/Dune.jpg
Storm        mate-backgrounds            usr/share/backgrounds/mate/nature/Storm.jpg
Path         plasma-workspace-wallpapers $wp/Path/contents/images/1920x1080.jpg
EveningGlow  plasma-workspace-wallpapers $wp/EveningGlow/contents/images/1920x1080.jpg
OneStandsOut plasma-workspace-wallpapers $wp/OneStandsOut/contents/images/1920x1080.jpg
FallenLeaf   plasma-workspace-wallpapers $wp/FallenLeaf/contents/images/1920x1080.jpg
DarkestHour  plasma-workspace-wallpapers $wp/DarkestHour/contents/images/1920x1080.jpg
Kite         plasma-workspace-wallpapers $wp/Kite/contents/images/1920x1080.jpg
Grey         plasma-workspace-wallpapers $wp/Grey/contents/images/1920x1080.jpg
BytheWater   plasma-workspace-wallpapers $wp/BytheWater/contents/images/1920x1080.jpg
Astronaut    python3-skimage             $sk/astronaut.png
Chelsea      python3-skimage             $sk/chelsea.png
Raw5952      -                           -
Beam         lxqt-themes                 $lx/beam.png
AfterTheRain lxqt-themes                 $lx/after-the-rain.jpg
Fog          lxqt-themes                 $lx/fog.jpg
Flowers      lxqt-themes                 $lx/flowers.png
Valendas     lxqt-themes                 $lx/Valendas.png
Butterfly    lxqt-themes                 $lx/butterfly.png
Maldives     sddm-theme-maldives         usr/share/sddm/themes/maldives/background.jpg
Lakeside     digikam-data                $dk
Lakeside20   digikam-data                $dk 130%
Lakeside24   digikam-data                $dk 6000x4000^ -gravity center -extent 6000x4000
Raw24Blur    -                           -   6000x4000^ -gravity center -extent 6000x4000 -define convolve:scale=! -morphology Convolve Disk:3.5
LIST
echo "test data in $cache"
