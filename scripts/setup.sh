#!/usr/bin/env bash
# One-time machine set-up for building and testing Tovenk on Debian 12.
# Idempotent and quiet when everything is already in place; needs root for apt and locale-gen.
set -euo pipefail
export LC_ALL=C  # the output of dpkg and locale is read below: in English whatever the session's locale

PACKAGES=(
  cmake ninja-build g++ gcc libc6-dev git python3
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  googletest
  zlib1g-dev libz-mingw-w64-dev  # PNG data inflated by the program's own reader (static); its licence goes into the notices
  wine wine64 libwine fonts-wine
  libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libxfixes3 libxxf86vm1 libgl1 libgnutls30
  xvfb xauth x11-utils xdotool imagemagick fonts-wqy-microhei locales libx11-dev
  icoutils liblnk-utils sox timidity timgm6mb-soundfont
  clang libclang-rt-14-dev
  unicode-data  # the source of the committed pinyin table, checked against it by a test
  qemu-user-static  # runs the 32-bit product where the kernel refuses 32-bit programs (scripts/emulate-32)
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils  # two monitors for Wine (scripts/with-two-monitors)
)

SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo

# The product is a 32-bit program: Wine runs it only with Debian's i386 loader (wine32:i386).
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
PACKAGES+=(wine32:i386)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine needs a generated zh_CN.UTF-8 locale for code page 936 and Chinese file names.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  $SUDO sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
