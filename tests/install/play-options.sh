#!/usr/bin/env bash
# play-options.sh BUILD_FOLDER: ./play refuses a mistyped option before it builds anything, and passes on every option
# that the game itself lists, with its value, to the game it has built.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# ./play with a build that only notes that it ran, and a game that only notes what it was given.
mkdir -p "$folder/scripts" "$folder/build/release"
cp "$source/play" "$folder/play"
printf '#!/bin/sh\necho built >"%s/built"\n' "$folder" >"$folder/scripts/build"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/given"\n' "$folder" >"$folder/build/release/brannoc"
chmod +x "$folder/scripts/build" "$folder/build/release/brannoc"

for typed in "--typo" "--fulscreen" "--tyop=3" "-x" "--server" "--debugger --data-dir"; do
    rm -f "$folder/built"
    # shellcheck disable=SC2086 # each case is a list of arguments
    status=0 && "$folder/play" $typed 2>"$folder/errors" || status=$?
    [ "$status" -eq 2 ] || fail "./play $typed exited $status"
    [ ! -e "$folder/built" ] || fail "./play $typed built the game before refusing it"
    grep -q "^Options: .*--fullscreen" "$folder/errors" || fail "./play $typed did not list the options"
done

# Every option of the game's own list, given as the game takes it.
arguments=()
while read -r option kind; do
    case $option in
        -h,--help | --version) ;;
        *) [[ $kind =~ ^[A-Z] ]] && arguments+=("$option" "a value") || arguments+=("$option") ;;
    esac
done < <(env -i PATH=/usr/bin:/bin "$build/brannoc" --help | sed -n 's/^  \(-[^ ]*\) *\([^ ]*\).*/\1 \2/p')
[[ " ${arguments[*]} " == *" --fullscreen "* && " ${arguments[*]} " == *" --server a value "* ]] ||
    fail "the game's options were not read from its --help: ${arguments[*]}"
arguments+=("--data-dir=elsewhere" "brannoc://join/1" "--" "--not-an-option")
rm -f "$folder/built"
"$folder/play" "${arguments[@]}" || fail "./play refused ${arguments[*]}"
[ -e "$folder/built" ] || fail "./play did not build the game"
[ "$(cat "$folder/given")" = "$(printf '%s\n' "${arguments[@]}")" ] ||
    fail "the game was given $(tr '\n' ' ' <"$folder/given") for ${arguments[*]}"
