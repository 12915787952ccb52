# A second copy of the game on the same data folder ends at once, in one line, and leaves every file as it was, so that
# it cannot write its old values over the first one's progress, even once the lock file of older versions has been
# deleted. A copy that was killed does not keep the folder, and one whose folder was deleted writes into no other.

source "$(dirname "$0")/support.sh"

refusal=$scratch/refusal
# A second copy that is let in runs until it is stopped.
readonly REFUSAL_SECONDS=10

# The name, kind and time of last change of everything in the data folder, and the bytes of every file. The folder's
# own time tells of a file that was made and deleted in between.
fingerprint() { (cd "$data" && find . -printf '%y %p %C@\n' | sort && find . -type f -exec sha256sum {} + | sort); }

# expect_second_copy_refused: the game is held still, so that only the second copy could change the folder.
expect_second_copy_refused() {
    kill -STOP "$game"
    local before status=0
    before=$(fingerprint)
    timeout "$REFUSAL_SECONDS" "$PROGRAM/vellomiria" --data "$data" >"$refusal" 2>&1 || status=$?
    ((status == 1)) || fail "the second copy ended with status $status: $(<"$refusal")"
    local expected="error: Another copy of the game is using the data folder $data;"
    [[ $(wc --lines <"$refusal") == 1 && $(<"$refusal") == "$expected"* ]] ||
        fail "the second copy did not name the folder in one line: $(<"$refusal")"
    [[ $(fingerprint) == "$before" ]] || fail "the second copy changed the data folder"
    kill -KILL "$game"
    { wait "$game" || true; } 2>/dev/null
}

start_display

start_game "$PROGRAM/vellomiria"
wait_for_loading
expect_second_copy_refused

# The system frees the lock of a killed copy, and the Java host takes it as the launcher does.
start_game "$JAVA" -Xrs -Djava.library.path="$PROGRAM" -jar "$PROGRAM/AppActivity.jar"
wait_for_loading
expect_second_copy_refused

# Deleting the file that older versions lock frees nothing.
start_game "$PROGRAM/vellomiria"
wait_for_loading
rm "$data/vellomiria.lock"
expect_second_copy_refused

# Deleting the folder, as the README says to begin again, while a copy runs: a second copy may have the new folder,
# and the first one's last save goes into neither, and says why.
start_game "$PROGRAM/vellomiria"
wait_for_loading
rm -rf "$data"
second_log=$scratch/second
"$PROGRAM/vellomiria" --size "${WINDOW_WIDTH}x$WINDOW_HEIGHT" --data "$data" --verbose >"$second_log" 2>&1 &
second=$!
trap 'kill -KILL "$second" 2>/dev/null || true; clean_up' EXIT
wait_until "the second copy has loaded" grep --quiet '^Load\[94\]' "$second_log"
kill -STOP "$second"
before=$(fingerprint)
kill -TERM "$game"
wait_until "the first copy has ended" has_ended
wait "$game" || fail "the first copy ended with status $?"
game=
has_logged "^error: cannot write $data/WQ_data_game: its folder has been deleted since the game started$" ||
    fail "the first copy did not say why it could not save"
[[ $(fingerprint) == "$before" ]] || fail "the first copy wrote into the second one's folder"
kill -KILL "$second"
{ wait "$second" || true; } 2>/dev/null
trap clean_up EXIT

# And the launcher again, which saves as ever.
start_game "$PROGRAM/vellomiria"
wait_for_loading
expect_saved_exit kill -TERM "$game"
