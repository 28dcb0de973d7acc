# Shared by play.sh, test.sh and .ci/run. Source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(grep -Ev '^(#|$)' packages.txt)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "There is no apt here. Make sure that this system's counterparts of these Debian packages are installed:" >&2
        printf '  %s\n' "${packages[@]}" >&2
        return
    fi

    for package in "${packages[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures on first use, then builds. Warnings are errors when CI is set.
build() {
    local preset=$1
    shift
    if [ -n "${CI:-}" ]; then
        cmake --preset "$preset" -DGRAVELHORN_WERROR=ON
    elif [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset" ${1:+--target} "$@"
}

# run_tests PRESET [FILTER]: runs the tests whose names match the regular expression FILTER.
run_tests() {
    ctest --preset "$1" --parallel "$(nproc)" ${2:+--tests-regex "$2"}
}

# run_fuzzer NAME [OPTION...]: runs the fuzz target NAME of the preset fuzz, with libFuzzer's options, from the seeds in
# fuzz/corpus/NAME/ and with the words in fuzz/NAME.dict, if there are any. What it learns stays in
# build/fuzz/corpus/NAME/; an input that it breaks on is kept in build/fuzz/findings/, and fails the run.
run_fuzzer() {
    local name=$1 words=()
    shift
    [ ! -f "fuzz/$name.dict" ] || words=("-dict=fuzz/$name.dict")
    mkdir -p "build/fuzz/corpus/$name" build/fuzz/findings
    "build/fuzz/fuzz_$name" -artifact_prefix=build/fuzz/findings/ "${words[@]}" "$@" \
        "build/fuzz/corpus/$name" "fuzz/corpus/$name"
}
