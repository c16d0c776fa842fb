# shellcheck shell=bash
# Sourced by the tests that run Nolu.exe under Wine from outside.
#
#   windows_game_built OUT_DIR    skips the test in one line (exit 77) where
#                                 the Windows libraries are not built here;
#                                 otherwise builds the game in OUT_DIR/build
#                                 (tools/windows/build-game.sh), exports
#                                 NOLU_WINDOWS_GAME and a new Wine prefix of
#                                 the test's own (WINEPREFIX), sets windows_build
#                                 to what the build made (folder, zip,
#                                 installer, a line each), and ends the Wine
#                                 session when the script exits
#   end_wine_session              ends the prefix's Wine session, if one runs,
#                                 and waits until it has
windows_game_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

windows_game_built() {
  local out=$1 library tool
  # shellcheck source-path=SCRIPTDIR/../.. source=tools/windows/cache.sh disable=SC2154
  source "$windows_game_repo/tools/windows/cache.sh"
  for library in "$windows_qt" "$windows_sdl"; do
    if [[ ! -e $library/.complete ]]; then
      echo "skipped: no Windows libraries in $windows_cache (tools/windows/build-libraries.sh builds them once: see docs/windows.md)"
      exit 77
    fi
  done
  for tool in wine wineserver; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing tool: $tool" >&2; exit 1; }
  done
  # Wine takes code page 932 from the Japanese locale, as a Japanese player's Windows has it.
  locale -a 2>/dev/null | grep -qx 'ja_JP.utf8' ||
    { echo "FAIL: no ja_JP.UTF-8 locale for Wine's code page 932 (as root: localedef -i ja_JP -f UTF-8 ja_JP.UTF-8)" >&2; exit 1; }

  mkdir -p "$out"
  windows_build=$("$windows_game_repo/tools/windows/build-game.sh" "$out/build")
  NOLU_WINDOWS_GAME=$(sed -n 1p <<<"$windows_build")/Nolu.exe
  export NOLU_WINDOWS_GAME
  # Made anew each run: a prefix keeps what the last run set (its dpi).
  export WINEPREFIX=$out/wine-prefix
  end_wine_session
  rm -rf "$WINEPREFIX"
  # Each game starts the Wine session if none runs (wine_game.sh).
  trap end_wine_session EXIT
}

end_wine_session() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}
