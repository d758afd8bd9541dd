# The 32-bit build, the one we ship, makes the Windows installer with NSIS and
# a portable zip of the same files.
if(NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
    return()
endif()
find_program(RW_MAKENSIS makensis DOC "NSIS's makensis (Debian: nsis)")
if(NOT RW_MAKENSIS)
    message(WARNING "makensis not found (Debian: nsis): no installer")
    return()
endif()

set(installer ${CMAKE_BINARY_DIR}/Routewright-${PROJECT_VERSION}-setup.exe)
set(portable ${CMAKE_BINARY_DIR}/Routewright-${PROJECT_VERSION}.zip)
set(shippedNames Routewright.exe Routewright.chm Fsb_apts.txt Fsb_apts.idx fsb_pref_rwy.txt
                 Fsb_apts.LICENSE.txt Fsb_apts.README.txt)
set(shippedFiles)
foreach(name IN LISTS shippedNames)
    list(APPEND shippedFiles ${CMAKE_BINARY_DIR}/${name})
endforeach()

# The installer's licence page shows the data's attribution and its licence
# as one UTF-8 text; the byte-order mark tells the page it is UTF-8.
set(dataLicence ${CMAKE_BINARY_DIR}/installer/airport-data-licence.txt)
add_custom_command(
    OUTPUT ${dataLicence}
    COMMAND ${CMAKE_COMMAND} -DOUT=${dataLicence}
            -DPARTS=${CMAKE_BINARY_DIR}/Fsb_apts.README.txt|${CMAKE_BINARY_DIR}/Fsb_apts.LICENSE.txt
            -P ${CMAKE_SOURCE_DIR}/cmake/join-with-bom.cmake
    DEPENDS ${CMAKE_BINARY_DIR}/Fsb_apts.README.txt ${CMAKE_BINARY_DIR}/Fsb_apts.LICENSE.txt
            ${CMAKE_SOURCE_DIR}/cmake/join-with-bom.cmake airport-data
    COMMENT "Joining the airport data's attribution and licence for the installer"
    VERBATIM)

add_custom_command(
    OUTPUT ${installer}
    COMMAND ${RW_MAKENSIS} -V2 -DRW_VERSION=${PROJECT_VERSION} -DRW_FILES=${CMAKE_BINARY_DIR}
            -DRW_ICON=${CMAKE_BINARY_DIR}/art/app.ico -DRW_DATA_LICENCE=${dataLicence}
            -DRW_OUTFILE=${installer} ${CMAKE_SOURCE_DIR}/packaging/Routewright.nsi
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/Routewright.nsi ${shippedFiles} ${dataLicence} Routewright
            helpfile airport-data artwork
    COMMENT "Making the installer Routewright-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
set(portableDir ${CMAKE_BINARY_DIR}/portable/Routewright-${PROJECT_VERSION})
add_custom_command(
    OUTPUT ${portable}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/portable
    COMMAND ${CMAKE_COMMAND} -E make_directory ${portableDir}
    COMMAND ${CMAKE_COMMAND} -E copy ${shippedFiles} ${portableDir}
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/portable
            ${CMAKE_COMMAND} -E tar cf ${portable} --format=zip Routewright-${PROJECT_VERSION}
    DEPENDS ${shippedFiles} Routewright helpfile airport-data
    COMMENT "Making the portable zip Routewright-${PROJECT_VERSION}.zip"
    VERBATIM)
add_custom_target(installer ALL DEPENDS ${installer} ${portable})
