# What the tests of the real program share. CTest sets PROGRAM to the build folder under test.

set -euo pipefail

readonly PATIENCE_SECONDS=120
readonly WINDOW_WIDTH=360 WINDOW_HEIGHT=640

scratch=$(mktemp -d)
data=$scratch/data
log=$scratch/log
touch "$log"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch/share
cd "$scratch"

clean_up() {
    [[ -z ${game:-} ]] || kill -KILL "$game" 2>/dev/null || true
    [[ -z ${display_server:-} ]] || kill "$display_server"
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $1. The program's output:"
    cat "$log"
    exit 1
}

# wait_until DESCRIPTION COMMAND...: repeats the command until it succeeds.
wait_until() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain until $1"
        sleep 0.1
    done
}

has_logged() { grep --quiet --extended-regexp -- "$1" "$log"; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    display_server=$!
    wait_until "the display is ready" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}

# By its process, since under a Java machine the title is typed as the locale's encoding, which xdotool cannot match.
find_window() {
    ! has_ended || fail "the game ended without a window"
    window=$(xdotool search --onlyvisible --pid "$game") || return
    xprop -id "$window" _NET_WM_NAME | grep --quiet '= "Vellomiria"$' || fail "the window is not named Vellomiria"
}

# start_game COMMAND...: runs the command in the background with the usual options, and waits for its window.
start_game() {
    "$@" --size "${WINDOW_WIDTH}x$WINDOW_HEIGHT" --data "$data" --verbose <&0 >"$log" 2>&1 &
    game=$!
    wait_until "the window is open" find_window
}

# click X Y: in pixels from the window's top left.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# click_until DESCRIPTION X Y COMMAND...: for a control that is not there yet, or is deaf during a fade.
click_until() { wait_until "$1" succeeds_or_click "${@:2}"; }
succeeds_or_click() {
    "${@:3}" && return
    ! has_ended || fail "the game has ended"
    click "$1" "$2"
    false
}

wait_for_loading() { wait_until "the game has loaded" has_logged '^Load\[94\]'; }

# expect_saved_exit COMMAND...: the command must make the game write its progress and end with status 0.
expect_saved_exit() {
    rm "$data/WQ_data_game"
    "$@"
    wait_until "the game has ended" has_ended
    wait "$game" || fail "the exit status is $?"
    game=
    grep --quiet '</plist>' "$data/WQ_data_game" || fail "the game was not saved on the way out"
    ! has_logged '^error: ' || fail "an error was logged"
}
