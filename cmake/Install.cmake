# What `cmake --install` puts where, and the Debian package that `cpack -G DEB` makes of it.
#
# The installed game finds its data at ../share/games/brannoc from its own folder, so the whole install moves with its
# prefix. The files of dist/ are the menu entry, the software centre's page, the manual pages and the server's service.

set(BRANNOC_INSTALL_BINDIR games CACHE STRING "Where the programs go, below the prefix: games, or bin")
set(BRANNOC_HOMEPAGE "https://brannoc.invalid" CACHE STRING "The project's web site, which hosts the screenshots")
set(BRANNOC_APP_ID io.brannoc.Brannoc)
set(data_folder share/games/brannoc)

install(TARGETS brannoc brannoc-server RUNTIME DESTINATION ${BRANNOC_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/package/ DESTINATION ${data_folder}
    PATTERN .manifest EXCLUDE PATTERN .sources EXCLUDE)

install(FILES dist/brannoc.desktop DESTINATION share/applications)
configure_file(dist/brannoc.metainfo.xml.in ${PROJECT_BINARY_DIR}/dist/${BRANNOC_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/dist/${BRANNOC_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# Manual pages go compressed, as every other in the system, and the copyright file names the licences of the fonts
# that the data carries.
set(man_pages)
foreach(page brannoc.6 brannoc-server.6)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/dist/${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/dist
        COMMAND sh -c "gzip -9nc '${PROJECT_SOURCE_DIR}/dist/${page}' > '${PROJECT_BINARY_DIR}/dist/${page}.gz'"
        DEPENDS ${PROJECT_SOURCE_DIR}/dist/${page} VERBATIM)
    list(APPEND man_pages ${PROJECT_BINARY_DIR}/dist/${page}.gz)
endforeach()
add_custom_target(man-pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION share/man/man6)
install(FILES dist/copyright DESTINATION share/doc/brannoc)
# The service names its program by its full path, which is known only as the install runs.
install(CODE "
    set(BRANNOC_PROGRAM_FOLDER \${CMAKE_INSTALL_PREFIX}/${BRANNOC_INSTALL_BINDIR})
    configure_file(${PROJECT_SOURCE_DIR}/dist/brannoc-server.service.in
        \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/system/brannoc-server.service @ONLY)
    message(STATUS \"Installing: \${CMAKE_INSTALL_PREFIX}/lib/systemd/system/brannoc-server.service\")")

# The icon theme's sizes, drawn from the game's own icon by the content builder.
set(icon_source ${PROJECT_SOURCE_DIR}/content/art/images/start.svg)
set(icons ${PROJECT_BINARY_DIR}/dist/icons)
set(icon_files ${icons}/scalable/brannoc.svg)
add_custom_command(OUTPUT ${icons}/scalable/brannoc.svg
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}/scalable
    COMMAND env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:brannoc-content> export app_icon -o ${icons}/scalable/brannoc.svg
    DEPENDS brannoc-content ${icon_source} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
install(FILES ${icons}/scalable/brannoc.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 48 64 128 256 512)
    set(png ${icons}/${size}x${size}/brannoc.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}/${size}x${size}
        COMMAND env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:brannoc-content> export app_icon --size ${size} -o ${png}
        DEPENDS brannoc-content ${icon_source} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_files})

# The Debian package. Its dependencies are those of the programs' linked libraries, found by dpkg-shlibdeps, and those
# that the game opens while it runs, which no tool can see (docs/architecture.md).
set(CPACK_PACKAGE_NAME brannoc)
set(CPACK_PACKAGE_VENDOR "Brannoc")
set(CPACK_PACKAGE_CONTACT "Brannoc developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based game of tanks and artillery")
set(CPACK_PACKAGE_DESCRIPTION "Everybody aims at once, the shells tear up the ground, and the lobby between
battles is full of cards to collect. Bots fill every battle, and the game
starts a server of its own unless told to join another.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRANNOC_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl for the HTTP exchanges, libmpg123 for the sounds, and the EGL and GL loaders through which SDL opens the
# GPU's driver: on X11 it asks GL's for the OpenGL ES context.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libmpg123-0, libegl1, libgl1")
# The drivers that draw in software where the machine has no driver of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl-mesa0, libgl1-mesa-dri")
# addr2line, with which a crash report names the game's functions that the crash was in.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "binutils")
include(CPack)
