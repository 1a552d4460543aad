#!/usr/bin/env bash
# Builds the Debian package of VARNO, vl614 and vl614-sim into dist/ and
# checks it: the desktop entry and the AppStream metainfo are validated and
# the package's contents are unpacked into a scratch folder and tried there.
#   bash scripts/package.sh
# Install it with:  sudo apt-get install ./dist/vl614_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
jobs=${JOBS:-2}
build=build-package
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVL614_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target VARNO varno_resources vl614 vl614-sim vl614_docs
rm -f dist/vl614_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls dist/vl614_*.deb)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
scripts/check-install.sh "$scratch" /usr
echo "Built $deb" >&2
dpkg-deb -f "$deb" Package Version Architecture Depends >&2
