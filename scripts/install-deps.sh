#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent: packages already present are not touched, so a second run is quick.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev
  duktape-dev
  libfreetype-dev libfontconfig-dev libfribidi-dev libharfbuzz-dev
  fonts-liberation2 fonts-dejavu-core fonts-crosextra-carlito fonts-crosextra-caladea
  fonts-droid-fallback fonts-nanum fonts-lohit-deva fonts-tlwg-garuda-ttf
  fonts-liberation fonts-urw-base35 fonts-opensymbol
  libpng-dev
  default-jdk-headless
  qt6-base-dev liblitehtml-dev libtidy-dev libhunspell-dev hunspell-en-us
  libcurl4-openssl-dev
  xvfb xauth poppler-utils
  # for looking at the editor by hand: real keys and a window manager under Xvfb, screenshots,
  # heap profiles, and the real pages the view's figures were measured on
  x11-utils x11-apps xdotool openbox imagemagick heaptrack python3.11-doc
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
echo "installing: ${missing[*]}" >&2
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
