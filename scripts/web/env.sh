# Sourced: the emscripten environment and the wasm library cache, shared by the web scripts.
# Debian's emscripten cache is read-only, so the build works on a writable copy.
WEB_CACHE=${SITECREW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sitecrew-web}
WEB_PREFIX=$WEB_CACHE/prefix
WEB_JOBS=${SITECREW_WEB_JOBS:-$(nproc)}
export EM_CACHE=$WEB_CACHE/emcache
export EM_FROZEN_CACHE=
# emscripten's own JS tools need Debian's node modules (acorn) whatever node is on PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
  mkdir -p "$WEB_CACHE"
  rm -rf "$EM_CACHE.tmp"
  cp -r /usr/share/emscripten/cache "$EM_CACHE.tmp"
  chmod -R u+w "$EM_CACHE.tmp"
  rm -f "$EM_CACHE.tmp/cache.lock"
  rm -rf "$EM_CACHE"
  mv "$EM_CACHE.tmp" "$EM_CACHE"
fi
