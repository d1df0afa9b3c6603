#!/usr/bin/env bash
# Installs every Debian package the project needs. Quick when all are present.
# file and dpkg-dev (dpkg-shlibdeps) are what CPack needs to build the Debian package;
# git lists the files the style check reads.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format clang-tidy
  shellcheck
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimediawidgets6 libqt6svg6
  qt6-translations-l10n
  libgl-dev libx11-dev libxkbcommon-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools
  libjpeg62-turbo-dev zlib1g-dev
  libhunspell-dev hunspell-ru libstemmer-dev libxapian-dev ripgrep
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  time
  desktop-file-utils
  file dpkg-dev
  git
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
  qt6-webengine-dev qt6-webchannel-dev libqt6webenginecore6-bin
  # The start-up benchmark's yardstick (bench/startup_assistant.sh), not the program's.
  assistant-qt6 qt6-documentation-tools
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm fetches the Flash player below; a machine may have its own Node.js and npm.
command -v npm >/dev/null || missing+=(npm)

# The movie control's player, for every user of this machine: /var/cache/remont as root,
# else the user's cache, which a user does without when root's copy is there (the build
# looks there first). The build fetches it itself when neither holds it.
fetch_player() {
  local fetch system=/var/cache/remont/ruffle cache=${XDG_CACHE_HOME:-$HOME/.cache}/remont/ruffle
  fetch=$(dirname "$0")/fetch-ruffle.sh
  if [ "$(id -u)" -eq 0 ]; then
    cache=$system
  elif bash "$fetch" --check "$system"; then
    return 0
  fi
  bash "$fetch" "$cache" ||
    echo "warning: the Flash player could not be fetched; movies will show their frame counter only" >&2
}

if [ ${#missing[@]} -eq 0 ]; then
  fetch_player
  exit 0
fi

echo "Missing Debian packages: ${missing[*]}" >&2
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
    cat >&2 <<EOT
Installing them needs root: $(id -un) is not root and sudo is not installed.
Run this script as root once:
  su -c 'bash $script'
or install sudo (as root: apt-get install sudo; adduser $(id -un) sudo) and start again.
EOT
    exit 1
  fi
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fetch_player
