#!/usr/bin/env bash
# Stands in for the game's executable in the display tests: runs the Windows
# game $NOLU_WINDOWS_GAME (Nolu.exe) under Wine, in the Wine prefix
# $WINEPREFIX, as a Japanese player's Windows has it: code page 932 (the
# ja_JP.UTF-8 locale), at $NOLU_WINE_DPI dots per inch where set (the
# prefix's setting otherwise: 96 in a new one), and
# with Wine's own fonts only: none of this machine's faces, so the game shows
# its texts in the faces it carries or in the Windows faces it names. The
# process keeps this script's PID, which the tests find the game's windows by.
set -euo pipefail
: "${NOLU_WINDOWS_GAME:?the Windows game to run (Nolu.exe)}" "${WINEPREFIX:?the Wine prefix}"
export WINEDEBUG=-all
# No offers to install Wine's stand-ins for .NET and the web browser.
export WINEDLLOVERRIDES='mscoree,mshtml='
export LC_ALL=ja_JP.UTF-8
mkdir -p "$WINEPREFIX"
# A font configuration that names no font folder: Wine finds its own fonts by
# itself, and nothing else.
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$WINEPREFIX/fontconfig-cache" \
  >"$WINEPREFIX/wine-fonts-only.conf"
export FONTCONFIG_FILE=$WINEPREFIX/wine-fonts-only.conf

# The first program of a Wine session starts background processes that keep
# its output open until the session ends: the session is started here with
# output going nowhere, and outlives its last program by a minute unless the
# test ends it (wineserver -k).
if wineserver -p60 </dev/null >/dev/null 2>&1; then
  wine cmd /c exit </dev/null >/dev/null 2>&1
fi
# Windows' display setting, which each program reads as it starts.
if [[ -n ${NOLU_WINE_DPI:-} ]]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$NOLU_WINE_DPI" /f </dev/null >/dev/null 2>&1
fi
exec wine "$NOLU_WINDOWS_GAME"
