#!/usr/bin/env bash
# Builds Nolu.exe for 64-bit Windows with MinGW-w64, against the libraries
# tools/windows/build-libraries.sh put in the cache, and packs it with every
# file it needs beside it: a folder to run from, a zip and, with Debian's
# nsis, an installer.
# Usage: tools/windows/build-game.sh [BUILD_DIR]     (default: build-windows-game;
#                                                   jobs: $NOLU_JOBS or every core)
# Prints the folder, the zip and the installer it made.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/tools/windows/cache.sh"
source "$repo/tools/packages.sh"
build=$(realpath -m "${1:-$repo/build-windows-game}")
jobs=${NOLU_JOBS:-$(nproc)}

for library in "$windows_qt" "$windows_sdl"; do
  if [[ ! -e $library/.complete ]]; then
    echo "$library is not built yet: run tools/windows/build-libraries.sh first (about 45 minutes, once)" >&2
    exit 1
  fi
done

# What the build uses besides the libraries: a machine that was handed a built
# cache may lack the tools that built it. (Standard output is the build's result.)
"$repo/tools/ensure-packages.sh" "${NOLU_BUILD_PACKAGES[@]}" "${NOLU_WINDOWS_PACKAGES[@]}" "${NOLU_WINDOWS_GAME_PACKAGES[@]}" >&2

step() { printf '%s %s\n' "$(date +%T)" "$*" >&2; }
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; exit 1; }
}
mkdir -p "$build"

# The tune is rendered by FluidSynth on this machine: a build for it renders
# play1.wav once, and the Windows game plays that file.
step "the tune, rendered for this machine's build"
quietly "$build/host-configure.log" cmake -S "$repo" -B "$build/host" -D CMAKE_BUILD_TYPE=Release -D BUILD_TESTING=OFF
quietly "$build/host-build.log" cmake --build "$build/host" --parallel "$jobs" --target nolu_tune
tune=$build/host/assets/sounds/play1.wav

step "Nolu.exe"


quietly "$build/configure.log" cmake -S "$repo" -B "$build/game" -G Ninja \
  -D CMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" -D CMAKE_BUILD_TYPE=Release \
  -D CMAKE_FIND_ROOT_PATH="$windows_qt;$windows_sdl" \
  -D QT_HOST_PATH=/usr -D QT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -D NOLU_STATIC_RUNTIME=OFF -D NOLU_WERROR=ON -D BUILD_TESTING=OFF -D NOLU_HOST_TUNE="$tune"
quietly "$build/build.log" cmake --build "$build/game" --parallel "$jobs"

# The folder a player runs the game from: the game, its sounds, and the DLLs
# and Qt plugins it loads, found where Windows and Qt look first, beside it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/game/CMakeCache.txt")
folder=$build/Nolu
step "the folder $folder"
rm -rf "$folder" && mkdir -p "$folder"
# Qt puts the executables of a Windows build at the top of the build folder, the game's sounds beside them.
cp "$build/game/Nolu.exe" "$build/game/"*.wav "$folder/"
cp "$windows_qt/bin/"{Qt6Core,Qt6Gui,Qt6Widgets}.dll "$windows_sdl/bin/SDL2.dll" "$folder/"
for plugin in platforms/qwindows styles/qwindowsvistastyle imageformats/qjpeg imageformats/qico; do
  mkdir -p "$folder/$(dirname "$plugin")"
  cp "$windows_qt/plugins/$plugin.dll" "$folder/$plugin.dll"
done
# MinGW's C++ runtime, shared by the game and Qt.
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$runtime")" "$folder/"
done
x86_64-w64-mingw32-strip "$folder/Nolu.exe"
# The faces that stand in for the Windows faces the window was drawn for,
# where a machine lacks them: Debian's, as the Linux game's, each with its
# licence (Debian's copyright file, which holds the licence's whole text).
mkdir -p "$folder/fonts"
while read -r package face; do
  cp "$(dpkg -L "$package" | grep "/$face\$")" "$folder/fonts/"
  cp "/usr/share/doc/$package/copyright" "$folder/fonts/${face%.ttf}-licence.txt"
done <<FACES
fonts-aoyagi-kouzan-t AoyagiKouzanT.ttf
fonts-horai-umefont ume-pgo4.ttf
FACES

zip=$build/Nolu-$version-windows-x64.zip
step "the zip $zip"
rm -f "$zip"
(cd "$build" && cmake -E tar cf "$zip" --format=zip Nolu)
echo "$folder"
echo "$zip"

installer=$build/Nolu-$version-setup.exe
step "the installer $installer"
quietly "$build/installer.log" makensis -V2 -DVERSION="$version" -DSOURCE="$folder" -DOUTFILE="$installer" \
  "$repo/tools/windows/installer.nsi"
echo "$installer"
