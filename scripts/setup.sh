#!/usr/bin/env bash
# Installs what Vollo needs on Debian 12. Quiet and quick when everything is already there.
set -euo pipefail

# Every pkg-config module a CMakeLists.txt asks for comes from a package named here, not from
# whatever another package happens to pull in today.
packages=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libgtkmm-3.0-dev libgdk-pixbuf-2.0-dev libcairo2-dev libpango1.0-dev libfontconfig-dev fontconfig
  fonts-comic-neue fonts-dejavu-core
  libgraphicsmagick++1-dev libtiff-dev libzip-dev libsodium-dev libmuparser-dev
  libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpq-dev libmicrohttpd-dev libglib2.0-dev
  libsdl2-mixer-dev libvorbis-dev libogg-dev
  xvfb xauth graphicsmagick x11-utils libxtst6
  clang clang-format libclang-rt-14-dev dpkg-dev file
)

# A caller may name more packages it needs only for itself (the test script's database server).
read -r -a extra <<<"${VOLLO_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")

# Installs those of the named packages that are missing.
install_missing() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq >/dev/null
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

install_missing "${packages[@]}"

# The teachers' web pages are tested in Debian's chromium, driven by puppeteer-core from the npm
# registry at the version pinned in server/webtests/package-lock.json (it never downloads a browser).
# Node comes from Debian when the machine has none. Asked for by scripts/test.sh.
if [ "${VOLLO_BROWSER_TESTS:-}" = 1 ]; then
  browser=(chromium)
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then browser+=(nodejs npm); fi
  install_missing "${browser[@]}"
  webtests="$(dirname "$0")/../server/webtests"
  if [ ! "$webtests/node_modules/.package-lock.json" -nt "$webtests/package-lock.json" ]; then
    echo "setup: installing puppeteer-core for the browser tests"
    (cd "$webtests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
  fi
fi
