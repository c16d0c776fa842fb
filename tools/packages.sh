# shellcheck shell=bash disable=SC2034 # the lists are read by the scripts that source this
# The Debian packages the game needs to build and run, those its tests add
# (the test build compiles the benchmarks too: Google Benchmark, and valgrind
# for the tick's instruction counts), those the benchmarks add to measure
# with, and those of the Windows stage (a cross compiler, Wine and its own
# fonts, and the Japanese locale's source for the code page Wine runs the
# tests in). Sourced by run.sh, test.sh, bench.sh and the Windows build scripts.
NOLU_BUILD_PACKAGES=(
  build-essential cmake pkg-config git ca-certificates
  qt6-base-dev qt6-base-dev-tools
  libsdl2-dev libpipewire-0.3-dev libfluidsynth-dev libxcb1-dev libxkbcommon-x11-dev libfontconfig-dev
  timgm6mb-soundfont
  fontconfig fonts-horai-umefont fonts-aoyagi-kouzan-t
)
NOLU_TEST_PACKAGES=(
  googletest libgtest-dev libbenchmark-dev valgrind clang-format shellcheck python3
  xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick openbox dbus-daemon wmctrl
  xfwm4 metacity mutter kwin-x11 fluxbox icewm weston qt6-wayland
  desktop-file-utils appstream man-db
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber libpulse-dev libxtst-dev
)
NOLU_BENCH_PACKAGES=(
  stress-ng
)
NOLU_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine locales
)
# Building the game itself for Windows (tools/windows/): Debian's source
# packages unpacked, Ninja, and the installer maker.
NOLU_WINDOWS_GAME_PACKAGES=(
  dpkg-dev ninja-build nsis
)
