# The launcher in a real window: it takes a real click, and saves when it is told to end.

source "$(dirname "$0")/support.sh"

start_display

start_game "$PROGRAM/vellomiria"
wait_for_loading
click_until "a tap has left the title" $((WINDOW_WIDTH / 2)) $((WINDOW_HEIGHT / 2)) has_logged '^Running scene 2'
expect_saved_exit kill -TERM "$game"

# As when the terminal that started it closes.
start_game "$PROGRAM/vellomiria"
wait_for_loading
expect_saved_exit kill -HUP "$game"

# The poorest machine: no OpenGL and no sound.
start_game env SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none "$PROGRAM/vellomiria"
wait_for_loading
has_logged '^No sound' || fail "there was a sound device after all"
expect_saved_exit kill -INT "$game"
