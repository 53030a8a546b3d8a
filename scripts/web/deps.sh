#!/usr/bin/env bash
# Installs the Debian packages the web build and its browser test need, and makes the Debian
# source packages of the wasm libraries reachable (a deb-src entry for bookworm main).
set -euo pipefail

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install packages" >&2; exit 1; }
  sudo_cmd=(sudo)
fi

# apt may be busy with another install on shared machines: wait for its lock.
apt_get() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"
}

updated=0
src_list=/etc/apt/sources.list.d/sitecrew-web-src.sources
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  apt_get update -qq
  updated=1
fi

packages=(emscripten cmake make dpkg-dev python3-fonttools fonts-wqy-microhei nlohmann-json3-dev
  chromium python3 gzip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
[ $updated -eq 1 ] || apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
