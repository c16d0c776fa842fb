# The Debian packages the game needs to build and run, and those its tests add.
# Sourced by run.sh and test.sh.
NOLU_BUILD_PACKAGES=(
  build-essential cmake pkg-config git ca-certificates
  qt6-base-dev qt6-base-dev-tools
  libsdl2-mixer-dev libfluidsynth-dev libxcb1-dev timgm6mb-soundfont
  fontconfig fonts-ipafont-gothic fonts-aoyagi-kouzan-t
)
NOLU_TEST_PACKAGES=(
  googletest libgtest-dev clang-format
  xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick openbox dbus-daemon
  desktop-file-utils appstream man-db
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber libpulse-dev libxtst-dev
)
