# The Debian package of the command line: the program, its airport data, the
# data's licence and attribution, the manual page and the copyright file.
include(GNUInstallDirs)

install(TARGETS routewright RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/Fsb_apts.txt ${CMAKE_BINARY_DIR}/Fsb_apts.idx
              ${CMAKE_BINARY_DIR}/fsb_pref_rwy.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/routewright)

# Debian keeps manual pages and changelogs compressed, without a date inside.
set(packageDocs ${CMAKE_BINARY_DIR}/package-docs)
# The changelog names the project's one version.
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${packageDocs}/changelog @ONLY)
add_custom_command(
    OUTPUT ${packageDocs}/routewright.1.gz ${packageDocs}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packageDocs}
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/docs/routewright.1 > ${packageDocs}/routewright.1.gz
    COMMAND gzip -9n -c ${packageDocs}/changelog > ${packageDocs}/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/routewright.1 ${packageDocs}/changelog
    VERBATIM)
add_custom_target(package-docs ALL DEPENDS ${packageDocs}/routewright.1.gz ${packageDocs}/changelog.gz)
install(FILES ${packageDocs}/routewright.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packageDocs}/changelog.gz
              ${CMAKE_BINARY_DIR}/Fsb_apts.LICENSE.txt ${CMAKE_BINARY_DIR}/Fsb_apts.README.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/routewright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME routewright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Routewright developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert exported flight plans into simulator flight plans")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Routewright reads flight plans exported as Generic Text by a flight\n"
    "planner, completes them with great-circle tracks and distances and with\n"
    "the airports' names, elevations and runways from its worldwide airport\n"
    "data, and writes plans for MS Flight Simulator 2000/2002, ACS-GPS,\n"
    "SquawkBox, Radar Contact, Super Flight Planner and Nav 3.x.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Routewright developers <routewright@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://routewright.example.org/")
# Dependencies as dpkg-shlibdeps computes them from the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
