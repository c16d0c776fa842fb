#!/usr/bin/env bash
# Builds, once per machine, the libraries the Windows game needs and Debian does
# not ship for Windows: qtbase (Core, Gui, Widgets and the windows platform
# plugin) and SDL2, cross-compiled with MinGW-w64 from Debian's own
# source packages of the versions installed here. Nothing goes into the repo:
# everything lands in the cache folder, one install folder per library.
# Usage: tools/windows/build-libraries.sh        (cache: $NOLU_WINDOWS_CACHE or
#                                                  ~/.cache/nolu-windows;
#                                                  jobs: $NOLU_JOBS or every core)
# First installs the Debian packages it builds with that are missing (the
# cross compiler, Wine, CMake...). The machine's apt sources are left as they
# are: the deb-src lines live in a private apt configuration inside the cache.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/tools/windows/cache.sh"
source "$repo/tools/packages.sh"
"$repo/tools/ensure-packages.sh" "${NOLU_BUILD_PACKAGES[@]}" "${NOLU_WINDOWS_PACKAGES[@]}" "${NOLU_WINDOWS_GAME_PACKAGES[@]}"

jobs=${NOLU_JOBS:-$(nproc)}
toolchain=$repo/cmake/mingw-w64.cmake
mkdir -p "$windows_cache"
log_dir=$windows_cache/logs
mkdir -p "$log_dir"

step() { printf '%s %s\n' "$(date +%T)" "$*" >&2; }

# apt with the machine's mirror but deb-src lines of its own, and lists and
# caches of its own.
private_apt() {
  local apt_dir=$windows_cache/apt mirror
  mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
  [[ -n $mirror ]] || mirror=$(awk '/^deb / { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
  [[ -n $mirror ]] || { echo "no Debian mirror in the machine's apt sources" >&2; exit 1; }
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache"
  cat >"$apt_dir/sources.list.d/debian-sources.sources" <<SOURCES
Types: deb-src
URIs: $mirror
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt_options=(
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=$(id -un)"
  )
  if [[ ! -e $apt_dir/lists/.updated ]]; then
    step "apt: the source lists"
    apt-get "${apt_options[@]}" update >"$log_dir/apt-update.log" 2>&1 ||
      { tail -n 20 "$log_dir/apt-update.log" >&2; exit 1; }
    touch "$apt_dir/lists/.updated"
  fi
}

# The source of the Debian source package that the installed PACKAGE comes
# from, at the installed version, unpacked with Debian's patches applied;
# prints its folder.
debian_source_of() {
  local package=$1 name version folder
  name=$(dpkg-query -W -f='${source:Package}' "$package")
  version=$(dpkg-query -W -f='${source:Version}' "$package")
  folder=$windows_cache/src/$name-$version
  if [[ ! -e $folder/.unpacked ]]; then
    [[ -n ${apt_options+set} ]] || private_apt
    step "source: $name $version"
    rm -rf "$folder" && mkdir -p "$folder"
    (cd "$folder" && apt-get "${apt_options[@]}" source --only-source "$name=$version") \
      >"$log_dir/source-$name.log" 2>&1 || { tail -n 20 "$log_dir/source-$name.log" >&2; exit 1; }
    touch "$folder/.unpacked"
  fi
  find "$folder" -mindepth 1 -maxdepth 1 -type d -name "*-${version%%+*}*" -print -quit
}

# Configures, builds and installs one CMake project into PREFIX; skipped when
# PREFIX already holds a finished install.
cmake_install() {
  local name=$1 source=$2 prefix=$3
  shift 3
  if [[ -e $prefix/.complete ]]; then
    step "$name: already in $prefix"
    return
  fi
  local build=$windows_cache/build/$name
  rm -rf "$build" "$prefix"
  step "$name: configure"
  cmake -S "$source" -B "$build" -G Ninja -D CMAKE_TOOLCHAIN_FILE="$toolchain" \
    -D CMAKE_BUILD_TYPE=Release -D CMAKE_INSTALL_PREFIX="$prefix" "$@" \
    >"$log_dir/$name-configure.log" 2>&1 || { tail -n 30 "$log_dir/$name-configure.log" >&2; exit 1; }
  step "$name: build (log: $log_dir/$name-build.log)"
  cmake --build "$build" --parallel "$jobs" >"$log_dir/$name-build.log" 2>&1 ||
    { tail -n 30 "$log_dir/$name-build.log" >&2; exit 1; }
  cmake --install "$build" >"$log_dir/$name-install.log" 2>&1 ||
    { tail -n 30 "$log_dir/$name-install.log" >&2; exit 1; }
  rm -rf "$build"
  touch "$prefix/.complete"
  step "$name: done"
}

sdl_source=$(debian_source_of libsdl2-dev)
cmake_install sdl2 "$sdl_source" "$windows_sdl" -D SDL_SHARED=ON -D SDL_STATIC=OFF -D SDL_TEST=OFF

qt_source=$(debian_source_of qt6-base-dev)
# The host tools (moc, rcc, uic) are Debian's own of the same version. Debian's
# source lacks the Wintab header (its licence forbids changes), so Qt's own
# tablet events are off: a pen still moves and clicks as Windows' pointer.
# Direct2D is off, and DirectWrite 3 with it: this Qt builds DirectWrite 3's
# font database only beside Direct2D, yet its windows plugin links against it
# whenever DirectWrite 3 is on. The plugin's default, GDI's fonts, stays.
cmake_install qtbase "$qt_source" "$windows_qt" \
  -D QT_HOST_PATH=/usr -D QT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -D QT_BUILD_EXAMPLES=OFF -D QT_BUILD_TESTS=OFF -D QT_BUILD_BENCHMARKS=OFF \
  -D FEATURE_sql=OFF -D FEATURE_network=OFF -D FEATURE_dbus=OFF -D FEATURE_printsupport=OFF \
  -D FEATURE_concurrent=OFF -D FEATURE_xml=OFF -D FEATURE_testlib=OFF -D FEATURE_opengl=OFF \
  -D INPUT_opengl=no -D FEATURE_vulkan=OFF -D FEATURE_icu=OFF -D FEATURE_fontconfig=OFF -D FEATURE_tabletevent=OFF \
  -D FEATURE_direct2d=OFF -D FEATURE_directwrite3=OFF \
  -D FEATURE_system_zlib=OFF \
  -D FEATURE_system_pcre2=OFF -D FEATURE_system_harfbuzz=OFF -D FEATURE_system_freetype=OFF \
  -D FEATURE_system_png=OFF -D FEATURE_system_jpeg=OFF -D FEATURE_gif=OFF

step "everything is in $windows_cache"
