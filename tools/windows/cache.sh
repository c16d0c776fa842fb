# shellcheck shell=bash disable=SC2034 # read by the scripts that source this
# Where the Windows libraries live once built: outside the repo, one folder per
# machine. Sourced by the scripts that build them and those that use them.
windows_cache=${NOLU_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/nolu-windows}
windows_qt=$windows_cache/qtbase
windows_sdl=$windows_cache/sdl2
