# shellcheck shell=bash
# Sourced by virtual_display.sh and sound_server.sh: a wait that polls for
# what it waits for instead of sleeping a fixed time.

# Runs COMMAND... until it succeeds, a twentieth of a second apart; returns 1
# once SECONDS have passed without success.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}
