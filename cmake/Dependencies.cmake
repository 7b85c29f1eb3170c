# Third-party libraries. Their Debian packages are listed in packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Makes the target deps::<name> from pkg-config modules.
function(brannoc_dependency name)
    pkg_check_modules(${name} QUIET REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(deps::${name} ALIAS PkgConfig::${name})
endfunction()

brannoc_dependency(curl libcurl)
brannoc_dependency(crypto libcrypto)
brannoc_dependency(fmt fmt)
brannoc_dependency(gles glesv2)
brannoc_dependency(mpg123 libmpg123)
brannoc_dependency(png libpng)
brannoc_dependency(rsvg librsvg-2.0 cairo)
brannoc_dependency(sdl sdl2)
brannoc_dependency(sdl_image SDL2_image)
brannoc_dependency(sdl_mixer SDL2_mixer)
brannoc_dependency(sqlite sqlite3)
brannoc_dependency(ssl libssl libcrypto)
brannoc_dependency(text freetype2 harfbuzz fribidi)
brannoc_dependency(utf8proc libutf8proc)
brannoc_dependency(zlib zlib)

find_library(LAME_LIBRARY mp3lame REQUIRED)
find_library(UNIBREAK_LIBRARY unibreak REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
