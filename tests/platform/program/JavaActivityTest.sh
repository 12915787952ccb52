# The library under a real Java machine that checks every JNI call: the game greets the activity, asks it for a
# video, takes the code that comes back on the activity's own thread, pays, hears every other callback, and quits
# when told to.

source "$(dirname "$0")/support.sh"

mkfifo "$scratch/codes"
exec {codes}<>"$scratch/codes"
send_code() { echo "$1" >&"$codes"; }

# save_file NAME KEY VALUE...: a save of the game's own form, with these entries.
save_file() {
    local name=$1 entries=""
    shift
    while (($#)); do
        entries+="<key>$1</key><string>$2</string>"
        shift 2
    done
    mkdir -p "$data"
    echo "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>$entries</dict></plist>" >"$data/$name"
}
saved_items() { grep --after-context=1 '<key>ItemBonusStage</key>' "$data/WQ_data_game" | grep -o '[0-9]\+'; }
items_are() { [[ $(saved_items) == "$1" ]]; }

# A player who knows the game and has two gems, so that the title leads to the main screen.
save_file WQ_data_main DBVersion 4 InitializePlay 7 ShowAttention 3 ShowSerifAttention 3
save_file WQ_data_game Language 1 ItemBonusStage 2

start_display
start_game "$JAVA" -Xcheck:jni -Xrs -Djava.library.path="$PROGRAM" \
    -classpath "$PROGRAM/AppActivity.jar:$SCRIPTED_ACTIVITY" "$JAVA_PACKAGE.ScriptedActivity" <&"$codes"
wait_until "the game has greeted the activity" has_logged '^command: start$'
wait_for_loading
click_until "a tap has left the title" $((WINDOW_WIDTH / 2)) $((WINDOW_HEIGHT / 2)) has_logged '^Running scene 2'

# The items popup, its video button, and the offer's play button.
# Where they stand in the window, as x and y, and the button of the reward window after.
ITEMS_BUTTON=(218 515)
VIDEO_BUTTON=(180 436)
PLAY_BUTTON=(180 330)
REWARD_BUTTON=(180 340)
count_stops() { grep --count '^MainLayer::stopGame$' "$log"; }
stops=$(count_stops)
has_stopped() { (($(count_stops) > stops)); }
click_until "the items popup is open" "${ITEMS_BUTTON[@]}" has_stopped
ask_for_video() {
    has_logged '^command: ShowVideo_Item$' && return
    sleep 1
    click "${VIDEO_BUTTON[@]}"
    sleep 0.5
    click "${PLAY_BUTTON[@]}"
    false
}
wait_until "the game has asked for a video" ask_for_video
# The activity answers from a thread of its own, and the reward window waits for its button.
wait_until "the activity has answered" has_logged '^VrkCallC:\[2\]$'
click_until "the gems are saved" "${REWARD_BUTTON[@]}" items_are 5

# Each native method of the host's classes reaches the game, which has nobody waiting for them now.
send_code callbacks
wait_until "the activity has made its calls" has_logged '^callbacks: all made$'
for callback in inAppPurchaseCallback'\(1\)' inAppPurchasePriceCallback'\(2\)' inAppPurchaseRestoreCallback'\(3\)' \
    onPostTwitterCompleted onPostTwitterFailed AdmobModule.onLoaded AdmobModule.onFailedToLoad AdmobModule.onOpened \
    AdmobModule.onClosed AdmobModule.onLeftApplication AdmobIsModule.onLoaded AdmobIsModule.onLeftApplication \
    onMovieLoaded onMovieCompleted onMovieCancelled onMovieEnabled'\(1\)'; do
    wait_until "the game has heard $callback" has_logged "^Nothing waits for the host's $callback"
done

expect_saved_exit send_code 50
items_are 5 || fail "the gems were not kept"
! has_logged "$JNI_COMPLAINTS" || fail "the machine complained of a JNI call"
