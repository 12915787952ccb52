# What ./play and ./check share. Source it with `root` set to the project's folder.

# Prints the packages of packages.txt: all of them for "check", those above its "[check]" line for "play".
list_packages() {
    local last_line='$'
    [[ $1 == play ]] && last_line='/^\[check\]/'
    sed -n "1,${last_line}p" "$root/packages.txt" | grep -o '^[a-z0-9][a-z0-9.+-]*'
}

list_missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    list_packages "$1" | grep --invert-match --line-regexp --fixed-strings "$installed" || true
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: going on in the hope that it has what packages.txt lists." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(list_missing_packages "$1")
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}" >&2
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get --quiet --option DPkg::Lock::Timeout=300)
    # One unreachable source fails the update, though the packages may well come from another.
    "${apt[@]}" update >&2 || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2
}

# Builds a preset of CMakePresets.json: all of it, or the targets named after it. Once it is configured, Ninja notices
# by itself when to do that again.
build_preset() {
    local folder=$root/build/$1
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
    cmake --build "$folder" ${2:+--target "${@:2}"} >&2
}
