#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/deps.sh [app|core] [fuzz]
#   app: everything the build needs (the default), core: the Qt-free part,
#   fuzz: also clang with its sanitizer and libFuzzer runtimes (scripts/fuzz.sh)
set -euo pipefail
want=(cmake g++ make libgtest-dev libgmock-dev)
groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(app)
for g in "${groups[@]}"; do
  case "$g" in
    app) want+=(qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
                qt6-qpa-plugins fonts-wqy-microhei) ;;
    core) ;;
    fuzz) want+=(clang libclang-rt-dev) ;;
    *) echo "deps.sh: unknown group '$g' (app, core or fuzz)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
