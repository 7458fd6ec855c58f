#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_ttf, freetype,
# SDL2_image, libpng, zlib, libogg, libvorbis, Recast/Detour, simdjson;
# GoogleTest for the replay check in wasm) for WebAssembly from Debian's
# source packages, each once into build/web/third_party/<package>-<version>/
# (a second run skips those built). The sources come in one download and
# scripts/web_libs.py compiles them all in one parallel run.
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

# The packages (any order: they meet only at the game's link).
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

unpack() {  # unpacks source package $1 (version $2, downloaded into $out/src/dl) into $out/src/$1-<version>
  local pkg="$1" ver="${2#*:}" dir="$out/src/$1-${2#*:}"
  [ -f "$dir/.unpacked" ] && return
  rm -rf "$dir" "$out/src/tmp-$pkg"
  mkdir -p "$out/src/tmp-$pkg"
  (cd "$out/src/tmp-$pkg" && dpkg-source -x --skip-patches "$out/src/dl/${pkg}_$ver.dsc" unpacked >/dev/null 2>&1 &&
    cd unpacked && if [ -f debian/patches/series ]; then
      # Debian's own fixes, so the library is the one Debian ships.
      while read -r p _; do
        case "$p" in "" | \#*) continue ;; esac
        patch -p1 -s <"debian/patches/$p" >&2 || true
      done <debian/patches/series
    fi)
  mv "$out/src/tmp-$pkg/unpacked" "$dir"
  rm -rf "$out/src/tmp-$pkg"
  touch "$dir/.unpacked"
}

# The recipe's revision (scripts/web_libs.py): a library built by another
# one is built again.
recipe="web_libs.py 2"
specs=() wanted=()
for pkg in "${packages[@]}"; do
  # A library already built is found by its folder; only a missing one asks apt.
  existing=$(ls -d "$out/$pkg"-*/.built 2>/dev/null | head -n1 || true)
  if [ -n "$existing" ] && [ "$(cat "$existing")" = "$recipe" ] && [ -z "${WEB_LIBS_REFRESH:-}" ]; then
    specs+=("$pkg==$(dirname "$existing")")
    continue
  fi
  prepare_apt
  ver=$(version_of "$pkg")
  [ -n "$ver" ] || { echo "web_libs: no source package '$pkg' in the archive" >&2; exit 1; }
  pre="$out/$pkg-${ver#*:}"  # no epoch: a colon would split search paths
  if [ -f "$pre/.built" ] && [ "$(cat "$pre/.built")" = "$recipe" ]; then
    specs+=("$pkg==$pre")
  else
    wanted+=("$pkg=$ver")
  fi
done

if [ ${#wanted[@]} -gt 0 ]; then
  echo "web_libs: building ${wanted[*]} for the browser" >&2
  mkdir -p "$out/src/dl"
  fetch=()
  for pv in "${wanted[@]}"; do
    [ -f "$out/src/${pv%%=*}-$(v=${pv#*=}; echo "${v#*:}")/.unpacked" ] || fetch+=("$pv")
  done
  # One download for them all, then the unpacking side by side.
  if [ ${#fetch[@]} -gt 0 ]; then
    (cd "$out/src/dl" && apt-get "${apt_opts[@]}" source -q --download-only "${fetch[@]}" >&2)
  fi
  pids=()
  for pv in "${wanted[@]}"; do
    unpack "${pv%%=*}" "${pv#*=}" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p"; done
  rm -rf "$out/src/dl"
  for pv in "${wanted[@]}"; do
    pkg=${pv%%=*} ver=${pv#*=}
    rm -rf "${out:?}/$pkg-${ver#*:}"
    specs+=("$pkg=$out/src/$pkg-${ver#*:}=$out/$pkg-${ver#*:}")
  done
  python3 "$root/scripts/web_libs.py" "$out/build" "$jobs" "${specs[@]}" >&2
  rm -rf "$out/build"
  for pv in "${wanted[@]}"; do
    ver=${pv#*=}
    echo "$recipe" >"$out/${pv%%=*}-${ver#*:}/.built"
  done
fi
for s in "${specs[@]}"; do echo "${s##*=}"; done
