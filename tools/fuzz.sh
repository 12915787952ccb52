#!/usr/bin/env bash
# Runs each fuzz target of a built "fuzz" preset for the given seconds, six at most at once, then prints what each
# did. Usage: tools/fuzz.sh BUILD_FOLDER SECONDS. Each target's corpus grows in BUILD_FOLDER/fuzzing/TARGET/corpus,
# from seeds out of the baked content or out of what the game saves, which each run finds or makes afresh; an input
# that fails in this run is kept in BUILD_FOLDER/fuzzing/TARGET/findings. A target whose seeds cannot be found or made,
# or are none, does not run, and fails the whole.
set -euo pipefail
build=$1
seconds=$2
resources=$build/Resources
work=$build/fuzzing
parallel=6
# Names the lines of a stack that a finding prints.
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-/usr/bin/llvm-symbolizer-16}

# Prints the content files that a target starts from, and fails when they cannot be found or made. It may print
# nothing: `find` succeeds without a match.
list_seeds() {
    case $1 in
        fuzz_property_list) ls "$resources"/*.plist ;;
        fuzz_atlas) ls "$resources"/tex_*.plist ;;
        fuzz_particles) ls "$resources"/par_*.plist ;;
        fuzz_bitmap_font) ls "$resources"/*.fnt ;;
        fuzz_table) ls "$resources"/db_* ;;
        # What the game itself saves in a few short plays, which the target writes when asked.
        fuzz_saves)
            rm -rf "$work/fuzz_saves/played" && mkdir -p "$work/fuzz_saves/played" &&
                VELLOMIRIA_SAVE_SEEDS=$work/fuzz_saves/played "$build/fuzz_saves" >&2 &&
                ls "$work/fuzz_saves/played"/*
            ;;
        # Small pictures: a changed byte of an encrypted one only fails its check, so the target seals them itself.
        fuzz_texture) find "$resources" -name '*.png' -size -16k ;;
    esac
}

# Fails, without running the target, when its seeds fail or are none. A failure of the run itself is counted in its
# findings.
run_target() {
    local target=$1 folder=$work/$1 seeds
    rm -rf "$folder/findings" "$folder/log" "$folder/seeds"
    mkdir -p "$folder/corpus" "$folder/seeds" "$folder/findings"
    if ! seeds=$(list_seeds "$target") || [[ -z $seeds ]] ||
        ! xargs --no-run-if-empty cp --target-directory="$folder/seeds" <<<"$seeds"; then
        echo "The seeds of $target failed or were none, so it did not run." | tee "$folder/log" >&2
        return 1
    fi
    "$build/$target" "$folder/corpus" "$folder/seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$folder/findings/" >"$folder/log" 2>&1 || true
}

# Prints one line for a target: its executions, coverage, corpus and findings.
summarize() {
    local target=$1 folder=$work/$1 execs cov corpus findings
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$folder/log" | tail -1)
    cov=$(sed -n 's/.* cov: \([0-9]*\) .*/\1/p' "$folder/log" | tail -1)
    corpus=$(find "$folder/corpus" -type f | wc -l)
    findings=$(find "$folder/findings" -type f | wc -l)
    printf '%-20s %12s execs  %6s edges  %6s in corpus  %3s findings\n' "$target" "${execs:-?}" "${cov:-?}" \
        "$corpus" "$findings"
}

targets=(fuzz_property_list fuzz_table fuzz_saves fuzz_atlas fuzz_texture fuzz_particles fuzz_bitmap_font)
export -f run_target list_seeds
export build seconds resources work
failed=0
printf '%s\n' "${targets[@]}" | xargs --max-procs="$parallel" -I{} bash -c 'run_target {}' || failed=1

for target in "${targets[@]}"; do
    summarize "$target"
    if [[ -n $(find "$work/$target/findings" -type f) ]]; then
        failed=1
        ls "$work/$target/findings"/*
    fi
done
exit "$failed"
