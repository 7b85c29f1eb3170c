#!/usr/bin/env bash
# installed.sh BUILD_FOLDER: installs the build into a temporary prefix, checks that the menu entry, the software
# centre's page and the manual pages pass their validators, and runs the installed programs from another folder.
set -euo pipefail
build=$(realpath "$1")
prefix=$(mktemp -d)
game=
trap '[ -z "$game" ] || { kill "$game"; wait "$game"; } 2>/dev/null; rm -rf "$prefix"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"
for file in games/brannoc games/brannoc-server share/games/brannoc/locale/fa.json share/games/brannoc/data/weapons.json \
    share/applications/brannoc.desktop share/man/man6/brannoc.6.gz share/man/man6/brannoc-server.6.gz \
    share/doc/brannoc/copyright \
    share/icons/hicolor/scalable/apps/brannoc.svg; do
    [ -s "$file" ] || fail "the install has no $file"
done
[ ! -e share/games/brannoc/.manifest ] || fail "the builder's own files were installed"
for size in 48 64 128 256 512; do
    file "share/icons/hicolor/${size}x$size/apps/brannoc.png" | grep -q "PNG image data, $size x $size," ||
        fail "no $size px icon"
done

# Each font that the data carries comes under a paragraph of the copyright file that gives its licence.
mapfile -t covered < <(sed -n 's|^Files: usr/||p' share/doc/brannoc/copyright)
for font in share/games/brannoc/asset/fonts/*; do
    found=
    for pattern in "${covered[@]}"; do
        # shellcheck disable=SC2053 # the paragraph's pattern is a glob
        [[ $font == $pattern ]] && found=yes
    done
    [ -n "$found" ] || fail "the copyright file does not cover $font"
done

desktop-file-validate share/applications/brannoc.desktop || fail "desktop-file-validate"
for language in de es pt ru ar fa; do
    grep -q "^Comment\[$language\]=" share/applications/brannoc.desktop || fail "the menu entry has no $language"
done
metainfo=(share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "${metainfo[@]}" >validation || { cat validation; fail "appstreamcli validate"; }
grep -q "<screenshot" "${metainfo[@]}" && grep -q "<release " "${metainfo[@]}" || fail "no screenshot or release"
for page in share/man/man6/*.6.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings $page: $warnings"
done

# From a folder of its own, without a display: the options answer at once and quietly.
mkdir away home
cd away
for program in brannoc brannoc-server; do
    env -i HOME="$prefix/home" PATH=/usr/bin:/bin "$prefix/games/$program" --help >help 2>errors ||
        fail "$program --help failed"
    [ ! -s errors ] || fail "$program --help said: $(cat errors)"
    grep -q "^Usage: $program " help || fail "$program --help names it otherwise: $(grep Usage help)"
    "$prefix/games/$program" --version | grep -qx "$program [0-9.]*" || fail "$program --version"
done

# The server finds its data, takes its options from a file, and says when it started.
printf 'data-dir = "%s"\nport = 0\nhttp-port = 0\nhttps-port = 0\n' "$prefix/server" >server.conf
"$prefix/games/brannoc-server" --config server.conf >said 2>errors &
server=$!
for _ in $(seq 60); do
    grep -q started said && break
    kill -0 "$server" 2>/dev/null || fail "the installed server failed: $(cat errors)"
    sleep 0.5
done
kill "$server"
wait "$server" || true
grep -Eq "^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} brannoc-server [0-9.]+ started, .*data in $prefix/server" said ||
    fail "the server's start: $(cat said)"
[ -s "$prefix/server/certificate.pem" ] || fail "the server did not use the data folder of its configuration"
# A mistyped setting is refused rather than left to the default.
printf 'data-dir = "%s"\nprot = 9933\n' "$prefix/server" >mistyped.conf
status=0
timeout 10 "$prefix/games/brannoc-server" --config mistyped.conf >/dev/null 2>errors || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] && grep -q prot errors ||
    fail "the server took a mistyped setting (exit $status): $(cat errors)"
service=$prefix/lib/systemd/system/brannoc-server.service
grep -qx "ExecStart=$prefix/games/brannoc-server --data-dir /var/lib/brannoc-server \$BRANNOC_SERVER_OPTIONS" \
    "$service" || fail "the service does not start the installed server"

# The game finds its data and starts its own server on it, which makes its certificate, and keeps its files in the
# desktop's places. Another game on this machine may hold the server's port, in which case it joins that one.
home=$prefix/home
data=$home/.local/share/brannoc
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" SDL_VIDEODRIVER=offscreen \
    SDL_AUDIODRIVER=dummy "$prefix/games/brannoc" 2>errors &
game=$!
started() { [ -s "$data/server/certificate.pem" ] || grep -q "^Cannot listen on " errors; }
for _ in $(seq 120); do
    started && [ -s "$data/authData.json" ] && break
    kill -0 "$game" 2>/dev/null || fail "the installed game stopped: $(cat errors)"
    sleep 0.5
done
started || fail "the installed game started no server: $(cat errors)"
sleep 2
kill -0 "$game" 2>/dev/null || fail "the installed game stopped: $(cat errors)"
grep -v "^Cannot listen on " errors >said || true
[ ! -s said ] || fail "the installed game said: $(cat said)"
kill "$game"
wait "$game" || true
game=
[ ! -e "$home/.config/brannoc/window.json" ] || fail "a run offscreen kept its window's place for the desktop"
[ -s "$home/.config/brannoc/stores/bq_prefs.json" ] || fail "the preferences were not kept"
grep -q "^brannoc [0-9.]*, started " "$home"/.local/state/brannoc/run-*.log || fail "no log of the run"
