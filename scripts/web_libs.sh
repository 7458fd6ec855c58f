#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_ttf, freetype,
# SDL2_image, libpng, zlib, libogg, libvorbis, Recast/Detour, simdjson; GoogleTest for
# the replay check in wasm) for WebAssembly
# from Debian's source packages, each once into
# build/web/third_party/<package>-<version>/ (a second run skips those built).
# The machine's apt set-up is left alone: the source entries live in a
# sources file of the build's own.
# Usage: scripts/web_libs.sh OUT_DIR   (prints the prefixes, one a line, on stdout)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/web/third_party}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
jobs="${WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 6 ] && jobs=6
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# The packages, in build order (each may use those before it).
packages=(zlib libpng1.6 freetype libogg libvorbis libsdl2 libsdl2-ttf libsdl2-image recastnavigation simdjson googletest)

# Google Benchmark only for measuring (WEB_BENCH=1), not for the game or CI.
if [ -n "${WEB_BENCH:-}" ]; then packages+=(benchmark); fi

apt_dir="$out/apt"
apt_opts=(-o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
apt_ready=""
prepare_apt() {
  [ -n "$apt_ready" ] && return
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  # The same archive and suites as the machine's own binary entries, as deb-src.
  local src
  for src in /etc/apt/sources.list.d/*.sources; do
    [ -f "$src" ] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$src" >"$apt_dir/sources.list.d/$(basename "$src")"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$apt_dir/sources.list.d/main.list" || true
  fi
  apt-get "${apt_opts[@]}" update -q >&2
  apt_ready=1
}

version_of() {  # the source version apt would fetch for package $1
  apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'
}

fetch() {  # unpacks source package $1 into $out/src/$1-<version>, prints that folder
  local pkg="$1" ver="$2" dir="$out/src/$1-${2#*:}"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" "$out/src/tmp-$pkg"
    mkdir -p "$out/src/tmp-$pkg"
    (cd "$out/src/tmp-$pkg" && apt-get "${apt_opts[@]}" source -q --download-only "$pkg=$ver" >&2 &&
      dpkg-source -x --skip-patches ./*.dsc unpacked >&2 && cd unpacked &&
      if [ -f debian/patches/series ]; then
        # Debian's own fixes, so the library is the one Debian ships.
        while read -r p _; do
          case "$p" in "" | \#*) continue ;; esac
          patch -p1 -s <"debian/patches/$p" >&2 || true
        done <debian/patches/series
      fi)
    mv "$out/src/tmp-$pkg/unpacked" "$dir"
    rm -rf "$out/src/tmp-$pkg"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
prefixes=()
cmake_prefix() { local IFS=';'; echo "${prefixes[*]}"; }

build_one() {  # $1 package, $2 source dir, $3 install prefix
  local pkg="$1" src="$2" pre="$3" b="$2/_web"
  rm -rf "$b"
  mkdir -p "$b"
  # Not emcmake: its emulator flag stops node 20, which fails every size
  # check a configure step runs.
  local common=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$pre" -DCMAKE_PREFIX_PATH="$(cmake_prefix)"
    -DCMAKE_FIND_ROOT_PATH="$(cmake_prefix)" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS=-O2)
  case "$pkg" in
    zlib)
      # Its CMake file wants the Windows resources Debian leaves out: the
      # library is a handful of C files.
      local f
      for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
        uncompr zutil; do
        emcc -O2 -DZ_HAVE_UNISTD_H -c "$src/$f.c" -o "$b/$f.o" >&2
      done
      mkdir -p "$pre/lib" "$pre/include"
      emar rcs "$pre/lib/libz.a" "$b"/*.o
      cp "$src/zlib.h" "$src/zconf.h" "$pre/include/"
      ;;
    libpng1.6)
      (cd "$b" && cmake "$src" "${common[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_LIBRARY="${prefixes[0]}/lib/libz.a" -DZLIB_INCLUDE_DIR="${prefixes[0]}/include" -DM_LIBRARY= >&2 &&
        cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
    freetype)
      # zlib is ours (above): with none, freetype would compile its own copy
      # in, and the game would link two.
      (cd "$b" && cmake "$src" "${common[@]}" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="${prefixes[0]}/lib/libz.a" \
        -DZLIB_INCLUDE_DIR="${prefixes[0]}/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >&2 && cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
    libogg)
      (cd "$b" && cmake "$src" "${common[@]}" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF >&2 &&
        cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
    libvorbis)
      (cd "$b" && cmake "$src" "${common[@]}" -DBUILD_TESTING=OFF >&2 &&
        cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
    libsdl2)
      (cd "$b" && cmake "$src" "${common[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >&2 && cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
    libsdl2-ttf)
      (cd "$b" && cmake "$src" "${common[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_INSTALL=ON >&2 && cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
    libsdl2-image)
      # PNG only (screenshots and the few images); stb decodes, no other codecs.
      (cd "$b" && cmake "$src" "${common[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
        -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
        -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_INSTALL=ON >&2 &&
        cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
    recastnavigation)
      (cd "$b" && cmake "$src" "${common[@]}" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
        -DRECASTNAVIGATION_EXAMPLES=OFF >&2 && cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
    simdjson)
      # One library, no threads (the page has none), no tools or tests.
      (cd "$b" && cmake "$src" "${common[@]}" -DSIMDJSON_DEVELOPER_MODE=OFF -DSIMDJSON_ENABLE_THREADS=OFF \
        -DBUILD_SHARED_LIBS=OFF >&2 && cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
    benchmark)
      # Debian reads no git tags; the version is given.
      (cd "$b" && cmake "$src" "${common[@]}" -DGIT_VERSION=0.0.0 -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
        -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_LIBPFM=OFF >&2 && cmake --build . -j "$jobs" >&2 &&
        cmake --install . >&2)
      ;;
    googletest)
      (cd "$b" && cmake "$src" "${common[@]}" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON >&2 &&
        cmake --build . -j "$jobs" >&2 && cmake --install . >&2)
      ;;
  esac
  rm -rf "$b"
}

for pkg in "${packages[@]}"; do
  # A library already built is found by its folder; only a missing one asks apt.
  existing=$(ls -d "$out/$pkg"-*/.built 2>/dev/null | head -n1 || true)
  if [ -n "$existing" ] && [ -z "${WEB_LIBS_REFRESH:-}" ]; then
    prefixes+=("$(dirname "$existing")")
    continue
  fi
  prepare_apt
  ver=$(version_of "$pkg")
  [ -n "$ver" ] || { echo "web_libs: no source package '$pkg' in the archive" >&2; exit 1; }
  pre="$out/$pkg-${ver#*:}"  # no epoch: a colon would split search paths
  if [ ! -f "$pre/.built" ]; then
    echo "web_libs: building $pkg $ver for the browser" >&2
    src=$(fetch "$pkg" "$ver")
    rm -rf "$pre"
    build_one "$pkg" "$src" "$pre"
    touch "$pre/.built"
  fi
  prefixes+=("$pre")
done
printf '%s\n' "${prefixes[@]}"
