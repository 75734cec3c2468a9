#!/usr/bin/env bash
# Plays the real window with the X server's own mouse and keyboard events: signs in, types a nickname, reaches the home
# screen and leaves by the back key. The verbose log tells how far the game has come.
# Usage, under an X server without a window manager: window-journey.sh PATH/TO/brivanta
set -euo pipefail

folder=$(mktemp -d)
log=$folder/log
unset WAYLAND_DISPLAY
# Half the design size, so that a point's pixels are easy to tell. With no session bus to be found, the window would
# have one started for it, and that start now and then hangs; an address that leads nowhere fails at once.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XMODIFIERS=@im=none DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    "$1" --verbose --size 320x568 --data-dir "$folder/data" >"$log" 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $1"
    tail -n 60 "$log" | cut -c1-300
    exit 1
}

# await WHAT COMMAND...: until the command succeeds, for a minute at most.
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}
logged() { grep -qF -- "$1" "$log"; }
await_line() { await "\"$1\" in the log" logged "$1"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Brivanta$'); }
has_ended() { ! kill -0 $game 2>/dev/null; }

# click X Y, in design units.
click() { xdotool mousemove --window "$window" $(($1 / 2)) $(((1136 - $2) / 2)) click 1; }

await_line enterLogin
await "the window" find_window
xdotool windowfocus --sync "$window"

# The platform's button does nothing new when clicked twice, and a window may lose the click that activates it.
sign_in() { logged showQQLogin || { click 320 300 && false; }; }
await "the platform's login" sign_in
await_line tag=servers

click 320 72 # enter
await_line '"n1"' # the parts of the proposed nickname
click 318 191 # its field
xdotool key --repeat 8 BackSpace
xdotool type Rookie7
click 320 80 # create
await_line 'nickname=Rookie7&'
await_line enterMain
await_line 'popup notice' # the home screen has its tables

xdotool key Escape
await_line 'onKeyReleased : '
confirm_exit() { has_ended || { click 310 184 && false; }; }
await "the game to end" confirm_exit
wait $game || fail "the game ended with status $?"

logged 'token=' || fail "the log shows no request"
if grep -E 'token("?:"|=)[[:alnum:]]' "$log"; then
    fail "the log shows a token"
fi
