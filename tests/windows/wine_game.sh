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
# On Windows, SDL's audio thread runs at time-critical priority and the audio
# engine above every ordinary program. Wine runs both at the nice level of
# everything else: on a busy machine the tune then breaks under Wine where it
# would not on Windows. So the threads that stand in for them (SDL's, and Wine's
# PulseAudio driver's) are given the realtime class the Linux game's own sound
# thread takes, as they appear and for as long as the game runs, where this
# machine allows it.
raise_audio_threads() {
  local game=$1 task raised=" " # the threads asked, between spaces
  while [[ -d /proc/$game ]]; do
    for task in /proc/"$game"/task/*; do
      [[ $raised != *" ${task##*/} "* ]] || continue
      case $(cat "$task/comm" 2>/dev/null) in
        SDLAudio* | winepulse_*)
          chrt -r -p 1 "${task##*/}" 2>/dev/null || true # asked once: refused, it stays as it was
          raised+="${task##*/} "
          ;;
      esac
    done
    sleep 0.2
  done
}
raise_audio_threads $$ </dev/null >/dev/null 2>&1 &
exec wine "$NOLU_WINDOWS_GAME"
