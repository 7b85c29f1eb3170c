# How a folder becomes a target.

set(BRANNOC_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)

function(brannoc_glob variable folder)
    list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# brannoc_library(<name> <folders> [HOT | SMALL] [USES <our libraries>] [HEADERS <third-party libraries>]
#                 [LINKS <third-party libraries>] [ONE_WAY <lower>:<higher>[:<higher>]...] [HIDES <headers>...])
#
# Builds every source below each of src/<folders>, save those below a folder that an earlier library has already
# taken. The build fails if one includes a folder that USES does not lead to, or if a file below a ONE_WAY pair's
# lower folder includes one of its higher folders: two folders of the library that include each other one way only, or
# if one includes a HIDES header (below src/) although it sees its folder: a model's writers' header, in a view.
# HOT libraries are optimised in every preset, since tests spend their time there. SMALL ones are optimised for size in
# the release: their code runs for a tap or a request rather than for every frame, or takes a sliver of a frame beside
# the renderer's, and what it weighs stays in the game's memory, all of it from the first frame on, as the system maps a
# program's code. Of a HEADERS library only the
# headers are used: it is opened while the game runs.
function(brannoc_library name folders)
    cmake_parse_arguments(ARG "HOT;SMALL" "" "USES;HEADERS;LINKS;ONE_WAY;HIDES" ${ARGN})
    set(files)
    foreach(folder IN LISTS folders)
        brannoc_glob(found ${PROJECT_SOURCE_DIR}/src/${folder} *.cpp *.h)
        list(APPEND files ${found})
    endforeach()
    get_property(taken GLOBAL PROPERTY BRANNOC_LIBRARY_FOLDERS)
    set(skipped)
    foreach(inner IN LISTS taken)
        foreach(folder IN LISTS folders)
            if(inner MATCHES "^${folder}/")
                list(APPEND skipped ${inner})
                list(FILTER files EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${inner}/")
            endif()
        endforeach()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY BRANNOC_LIBRARY_FOLDERS ${folders})

    set(visible ${folders})
    foreach(used IN LISTS ARG_USES)
        get_target_property(inherited ${used} BRANNOC_VISIBLE_FOLDERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layers)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${PROJECT_SOURCE_DIR}/scripts/check-layers
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers ${folders} --skip ${skipped} --sees ${visible} --hides ${ARG_HIDES}
        COMMAND touch ${stamp}
        COMMENT "Checking the includes of ${name}" VERBATIM)
    set(stamps ${stamp})
    foreach(pair IN LISTS ARG_ONE_WAY)
        string(REPLACE ":" ";" pair ${pair})
        list(GET pair 0 lower)
        list(SUBLIST pair 1 -1 higher)
        list(JOIN higher " or " named)
        brannoc_glob(lower_files ${PROJECT_SOURCE_DIR}/src/${lower} *.cpp *.h)
        string(MAKE_C_IDENTIFIER ${lower} tag)
        set(one_way ${CMAKE_CURRENT_BINARY_DIR}/${name}-${tag}.layers)
        add_custom_command(OUTPUT ${one_way} DEPENDS ${lower_files} ${PROJECT_SOURCE_DIR}/scripts/check-layers
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers ${lower} --sees ${visible} --hides ${higher}
            COMMAND touch ${one_way}
            COMMENT "Checking that ${lower} includes nothing of ${named}" VERBATIM)
        list(APPEND stamps ${one_way})
    endforeach()
    add_custom_target(${name}_layers ALL DEPENDS ${stamps})

    # A library of headers alone still needs one object.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} STATIC ${files} ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    # Whatever links the library checks its includes first, not only a build of everything.
    add_dependencies(${name} ${name}_layers)
    set_target_properties(${name} PROPERTIES BRANNOC_VISIBLE_FOLDERS "${visible}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
    foreach(headers IN LISTS ARG_HEADERS)
        target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${headers},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${headers},INTERFACE_COMPILE_OPTIONS>)
    endforeach()
    target_precompile_headers(${name} PRIVATE ${BRANNOC_STANDARD_HEADERS})
    if(ARG_HOT)
        target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Release>>:-O1>)
    elseif(ARG_SMALL)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-Os>)
    endif()
endfunction()
