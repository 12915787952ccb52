# Whatever keeps the game from starting is told in one line, with a failing exit status.

source "$(dirname "$0")/support.sh"

# expect_refusal WORDS COMMAND...
expect_refusal() {
    local status=0
    "${@:2}" >"$log" 2>&1 || status=$?
    ((status == 1 || status == 2)) || fail "'${*:2}' ended with status $status"
    [[ $(wc --lines <"$log") == 1 ]] && has_logged "$1" || fail "'${*:2}' did not say '$1' in one line"
}

launcher=$PROGRAM/vellomiria

expect_refusal 'Unknown option "--fast"' "$launcher" --fast
for size in 0x640 360x0 -360x640 360 360x 360x640x2 99999999999x640; do
    expect_refusal '--size needs' "$launcher" --size "$size"
done
expect_refusal '--language needs' "$launcher" --language fr
expect_refusal '--data needs' "$launcher" --data

expect_refusal 'data folder .*/log/below' "$launcher" --data "$log/below"
expect_refusal 'data folder /proc' "$launcher" --data /proc

expect_refusal 'no display' "$launcher"
expect_refusal 'no display' env DISPLAY=:65000 "$launcher"
[[ -d $XDG_DATA_HOME/vellomiria ]] || fail "the default data folder was not made"

cp "$launcher" "$PROGRAM/libvellomiria.so" "$scratch"
expect_refusal 'assets are missing' ./vellomiria

./vellomiria --help >"$log" && has_logged '--size WxH' || fail "--help needs neither a display nor the assets"
