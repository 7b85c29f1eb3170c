# Compiler, linker and cache settings for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# The release keeps only the functions and data that something calls or reads: the rest would be loaded for nothing.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:-Wl,--gc-sections>)
set(CMAKE_CXX_FLAGS_DEV "-O0 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O0 -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")

# Battles must come out the same everywhere, so no fused multiply-add and never fast-math.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror)
# Option structs are meant to be filled in part.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 raises these falsely inside std::string, std::vector and std::optional when it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread -Wno-free-nonheap-object)

# Thin archives: a one-file edit does not copy every other object of its library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# The release packs the relocations that the loader applies to the game's own addresses as it starts: as a plain
# table, the half megabyte that it takes stays in the game's memory all along. mold packs it without the C library's
# version that the loader then asks for, so the release is linked by GNU ld, which needs a few seconds more.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=bfd;-Wl,-z,pack-relative-relocs" BRANNOC_PACKED_RELOCATIONS)
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
    set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()
if(BRANNOC_PACKED_RELOCATIONS)
    add_link_options($<$<CONFIG:Release>:-fuse-ld=bfd> $<$<CONFIG:Release>:-Wl,-z,pack-relative-relocs>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
