# Shared by ./run, ./test and .ci/run, from the project's folder.

# install_missing LIST: installs those packages of the list that this machine lacks.
install_missing() {
    local missing=() package root=()
    for package in $(sed 's/#.*//' "$1"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || root=(sudo)
    "${root[@]}" apt-get update -qq >&2
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >&2
    ninja -C "$2" "${@:3}" >&2
}

# run_tests FOLDER [PATTERN]
run_tests() {
    ctest --test-dir "$1" -j "$(nproc)" --output-on-failure --no-tests=error -R "${2:-.}"
}
