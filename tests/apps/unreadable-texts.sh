#!/usr/bin/env bash
# The game, from a copy of its package whose English texts are missing or damaged, ends within seconds with a failure
# that names the file, whichever language the player had chosen.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

for damage in missing cut-off not-a-dictionary missing-after-german; do
    copy=$work/$damage
    mkdir -p "$copy"
    # The game finds its package beside its own file; links keep the copy cheap.
    cp -l "$game" "$copy/brannoc" 2>/dev/null || cp "$game" "$copy/brannoc"
    # A link fails across file systems, as where the temporary folder is a file system of its own, after it has made the
    # folders: the copy starts again from nothing.
    cp -al "$(dirname "$game")/package" "$copy/package" 2>/dev/null ||
        { rm -rf "$copy/package" && cp -a "$(dirname "$game")/package" "$copy/package"; }
    texts=$copy/package/locale/en.json
    rm "$texts"
    case $damage in
        cut-off) printf '{"loading":"Load' >"$texts" ;;
        not-a-dictionary) printf '["loading"]' >"$texts" ;;
        missing-after-german) rm "$copy/package/locale/de.json" ;;
    esac
    language=en_US.UTF-8
    [ "$damage" = missing-after-german ] && language=de_DE.UTF-8

    started=$(date +%s)
    env -u DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LANG=$language LC_ALL=$language TZ=UTC \
        timeout 40 "$copy/brannoc" --data-dir "$work/data-$damage" >"$work/out" 2>"$work/err"
    status=$?
    took=$(($(date +%s) - started))

    if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
        echo "$damage: the game ended with status $status after ${took}s"
        failures=$((failures + 1))
    elif ! grep -q "locale/en.json" "$work/err"; then
        echo "$damage: the standard error does not name locale/en.json:"
        cat "$work/err"
        failures=$((failures + 1))
    elif [ "$took" -gt 20 ]; then
        echo "$damage: the game took ${took}s to end"
        failures=$((failures + 1))
    fi
done

exit $((failures > 0))
