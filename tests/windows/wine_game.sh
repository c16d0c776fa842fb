#!/usr/bin/env bash
# Stands in for the game's executable in the display tests: runs the Windows
# game $NOLU_WINDOWS_GAME (Nolu.exe) under Wine, in the Wine prefix
# $WINEPREFIX, as the game's players run Windows: in Japanese, code page 932,
# where this machine has the Japanese locale. The process keeps this script's
# PID, which the tests find the game's windows by.
set -euo pipefail
: "${NOLU_WINDOWS_GAME:?the Windows game to run (Nolu.exe)}" "${WINEPREFIX:?the Wine prefix}"
export WINEDEBUG=-all
# No offers to install Wine's stand-ins for .NET and the web browser.
export WINEDLLOVERRIDES='mscoree,mshtml='
if locale -a 2>/dev/null | grep -qx 'ja_JP.utf8'; then export LC_ALL=ja_JP.UTF-8; fi

# The first program of a Wine session starts background processes that keep
# its output open until the session ends: the session is started here with
# output going nowhere, and outlives its last program by a minute unless the
# test ends it (wineserver -k).
mkdir -p "$WINEPREFIX"
if wineserver -p60 </dev/null >/dev/null 2>&1; then
  wine cmd /c exit </dev/null >/dev/null 2>&1
fi
exec wine "$NOLU_WINDOWS_GAME"
