# The library under a real Java machine that checks every JNI call.

source "$(dirname "$0")/support.sh"

mkfifo "$scratch/codes"
exec {codes}<>"$scratch/codes"
send_code() { echo "$1" >&"$codes"; }

start_display
start_game "$JAVA" -Xcheck:jni -Xrs -Djava.library.path="$PROGRAM" \
    -classpath "$PROGRAM/AppActivity.jar:$SCRIPTED_ACTIVITY" "$JAVA_PACKAGE.ScriptedActivity" <&"$codes"
wait_until "the game has greeted the activity" has_logged '^command: start$'
wait_for_loading

expect_saved_exit send_code 50
! has_logged "$JNI_COMPLAINTS" || fail "the machine complained of a JNI call"
