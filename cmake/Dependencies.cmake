# Third-party libraries. Their Debian packages are listed in packages/build.txt, and the tests' in packages/test.txt.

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
brannoc_dependency(sqlite sqlite3)
brannoc_dependency(ssl libssl libcrypto)
brannoc_dependency(text freetype2 harfbuzz fribidi)
brannoc_dependency(utf8proc libutf8proc)
brannoc_dependency(zlib zlib)

find_library(LAME_LIBRARY mp3lame REQUIRED)
find_library(UNIBREAK_LIBRARY unibreak REQUIRED)

# The tests and benchmarks are built where their libraries are found, unless BRANNOC_TESTS says otherwise: a player's
# build needs neither.
set(BRANNOC_TESTS AUTO CACHE STRING "Build the tests and benchmarks: ON, OFF, or AUTO where GoogleTest and Google Benchmark are found")
set_property(CACHE BRANNOC_TESTS PROPERTY STRINGS AUTO ON OFF)
if(BRANNOC_TESTS STREQUAL "AUTO")
    find_package(GTest QUIET)
    find_package(benchmark QUIET)
    set(BRANNOC_WITH_TESTS ${GTest_FOUND})
    if(NOT benchmark_FOUND)
        set(BRANNOC_WITH_TESTS OFF)
    endif()
elseif(BRANNOC_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    set(BRANNOC_WITH_TESTS ON)
else()
    set(BRANNOC_WITH_TESTS OFF)
endif()
# Read by scripts/build, which configures again once the tests' libraries are there.
set(BRANNOC_WITH_TESTS ${BRANNOC_WITH_TESTS} CACHE INTERNAL "")
