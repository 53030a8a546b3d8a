#!/usr/bin/env bash
# Builds the wasm libraries the game links, from Debian's source packages, into $WEB_PREFIX.
# Sourced by scripts/build-web.sh after scripts/web/env.sh. A library is rebuilt only when its
# stamp is missing or was written with other options.
set -euo pipefail

src_root=$WEB_CACHE/src
mkdir -p "$src_root" "$WEB_PREFIX/stamps"

common=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX"
  # The toolchain only searches emscripten's sysroot; our prefix is a second root.
  -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX"
  -DCMAKE_PREFIX_PATH="$WEB_PREFIX"
  -DCMAKE_C_FLAGS=-fexceptions
  -DCMAKE_CXX_FLAGS=-fexceptions
)

# build_lib PACKAGE SUBDIR OPTIONS...: the source package's CMake project in SUBDIR.
build_lib() {
  local pkg=$1 subdir=$2; shift 2
  local stamp=$WEB_PREFIX/stamps/$pkg
  local want="$pkg $* ${common[*]}"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    return 0
  fi
  local started=$SECONDS
  echo "web libraries: building $pkg"
  local dir
  dir=$(find "$src_root" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$src_root" && apt-get source -qq "$pkg" >/dev/null 2>"$src_root/$pkg.log") || {
      cat "$src_root/$pkg.log" >&2; echo "web libraries: cannot fetch the $pkg source package" >&2; exit 1; }
    dir=$(find "$src_root" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  fi
  local build=$WEB_CACHE/build/$pkg
  rm -rf "$build"
  local log=$WEB_CACHE/build/$pkg.log
  mkdir -p "$build"
  if ! { emcmake cmake -S "$dir/$subdir" -B "$build" "${common[@]}" "$@" &&
         cmake --build "$build" -j"$WEB_JOBS" &&
         cmake --install "$build"; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "web libraries: $pkg failed to build; the whole log is $log" >&2
    exit 1
  fi
  echo "$want" >"$stamp"
  echo "web libraries: $pkg built in $((SECONDS - started)) s"
}

build_lib box2d . -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build_lib libsdl2 . -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
build_lib freetype . -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_lib harfbuzz . -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_BUILD_TESTS=OFF -DBUILD_TESTING=OFF
build_lib libsdl2-ttf . -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
build_lib libsdl2-mixer . -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
build_lib libsdl2-image . -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF

# nlohmann-json is header-only: the build machine's copy is the same version.
if [ ! -f "$WEB_PREFIX/stamps/nlohmann-json" ]; then
  mkdir -p "$WEB_PREFIX/include" "$WEB_PREFIX/share/cmake"
  cp -r /usr/include/nlohmann "$WEB_PREFIX/include/"
  cp -r /usr/share/cmake/nlohmann_json "$WEB_PREFIX/share/cmake/"
  echo nlohmann-json >"$WEB_PREFIX/stamps/nlohmann-json"
fi
