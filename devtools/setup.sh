#!/usr/bin/env bash
# Installs the Debian packages of devtools/packages.txt that are missing. Run
# by ./play and ./check before they build; quick when nothing is missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$root/devtools/packages.txt" | grep -v '^$')

if ! command -v dpkg-query >/dev/null 2>&1; then
  # Not Debian: nothing can be installed from here, so say what the build needs.
  if command -v cmake >/dev/null && command -v ninja >/dev/null && command -v pkg-config >/dev/null &&
    pkg-config --exists sdl2 SDL2_image SDL2_ttf SDL2_mixer pixman-1 libpng libjpeg libunibreak libcurl libzip; then
    exit 0
  fi
  echo "Froth & Fame builds with these Debian packages (install their equivalents):" >&2
  printf '  %s\n' "${wanted[@]}" >&2
  exit 1
fi

# One query for all of them: a package that is not installed shows another status or none.
installed="$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${wanted[@]}" 2>/dev/null || true)"
missing=()
for p in "${wanted[@]}"; do
  grep -qE "^${p//+/\\+}(:[a-z0-9]+)? ii" <<<"$installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    sudo=(sudo)
  else
    echo "Froth & Fame needs these packages; as root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
if ! command -v apt-get >/dev/null; then
  echo "Froth & Fame needs these Debian packages: ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
