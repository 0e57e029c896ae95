#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (only what is
# missing) and the pinned Twemoji drawings.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core fonts-liberation fonts-comic-neue cmake ninja-build g++)
# The smoke test's virtual X display, window manager and pointer.
packages+=(xvfb openbox xdotool wmctrl x11-utils)
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ ! -f node_modules/@twemoji/svg/package.json ] || ! grep -q '"version": "15.0.0"' node_modules/@twemoji/svg/package.json; then
  npm ci --no-audit --no-fund
fi
