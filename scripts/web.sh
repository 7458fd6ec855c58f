#!/usr/bin/env bash
# The game in a browser: builds it into build/web/ (WebAssembly and WebGL 2,
# with the libraries built from Debian's source packages) and serves that
# folder on 127.0.0.1, printing the address to open.
#   bash scripts/web.sh             build, then serve (PORT=N to choose the port)
#   bash scripts/web.sh --no-serve  build only
#   bash scripts/web.sh --test      build, then the browser and node checks (tests/web/run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1 test=0
for a in "$@"; do
  case "$a" in
    --no-serve) serve=0 ;;
    --test) serve=0 test=1 ;;
    *)
      sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
      exit 2
      ;;
  esac
done

# The desktop build's packages (the tools that make the spoken lines, the
# header-only libraries, the font), then the browser build's own.
bash scripts/deps.sh
web_packages=(emscripten node-acorn dpkg-dev python3 chromium)
missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# emscripten's optimiser loads acorn from Debian's node modules.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
export WEB_JOBS=$jobs
bash scripts/web_libs.sh build/web/third_party >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

if [ "$test" = 1 ]; then
  exec bash tests/web/run.sh
fi
if [ "$serve" = 1 ]; then
  exec python3 tests/web/serve.py build/web "${PORT:-0}"
fi
