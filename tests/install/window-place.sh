#!/usr/bin/env bash
# window-place.sh BUILD_FOLDER: on a desktop whose window manager draws a frame around it, the game's window opens
# where it was last closed, however often it is started.
set -euo pipefail
build=$(realpath "$1")
folder=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$folder"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$folder/display" ] && break; sleep 0.1; done
[ -s "$folder/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$folder/display")
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

game=
start() {
    SDL_AUDIODRIVER=dummy "$build/brannoc" --data-dir "$folder/data" >/dev/null 2>"$folder/errors" &
    game=$!
    pids+=("$game")
    # A search walks every window on the display, and fails outright when one of them is destroyed under it, as the
    # window manager's frames of the last run can be: it is asked again until the window shows or a minute has passed.
    window=
    for _ in $(seq 600); do
        window=$(xdotool search --name '^Brannoc$' 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window: $(cat "$folder/errors")"
    # The window manager frames the window after it is shown.
    sleep 2
}
place() { xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | tr '\n' ' '; }
stop() {
    kill -TERM "$game"
    wait "$game" || true
}

start
xdotool windowmove --sync "$window" 300 200
sleep 1
closed=$(place)
stop
for run in 2 3; do
    start
    opened=$(place)
    [ "$opened" = "$closed" ] || fail "run $run opened at $opened, the last closed at $closed"
    stop
done
