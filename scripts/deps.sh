#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/deps.sh [GROUP...]   (default: app)
#   app: everything the build needs; core: the Qt-free part;
#   package: also what scripts/package.sh needs;
#   fuzz: clang with its sanitizer and libFuzzer runtimes (scripts/fuzz.sh)
#
# As root it installs them with apt-get, as another user through sudo when
# sudo is there; a user without sudo (a plain Debian install has none) gets
# the missing packages named with the one command that installs them.
set -euo pipefail
want=(cmake g++ make python3 libgtest-dev libgmock-dev)
groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(app)
qt=(qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev qt6-qpa-plugins fonts-wqy-microhei
    fonts-liberation poppler-utils qt6-translations-l10n)
for g in "${groups[@]}"; do
  case "$g" in
    app) want+=("${qt[@]}") ;;
    core) ;;
    package) want+=("${qt[@]}" dpkg-dev file desktop-file-utils appstream) ;;
    fuzz) want+=(clang libclang-rt-dev) ;;
    *) echo "deps.sh: unknown group '$g' (app, core, package or fuzz)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install_cmd="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  echo "Installing: ${missing[*]}" >&2
  if ! { sudo apt-get update -qq &&
         sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "Could not install the missing packages: ${missing[*]}" >&2
    echo "Install them as root with:  su -c '$install_cmd'" >&2
    exit 1
  fi
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root with:  su -c '$install_cmd'" >&2
  exit 1
fi
