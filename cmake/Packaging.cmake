# Install rules for the programs and the Debian package. The desktop entries,
# icons, metainfo and manual pages are installed by data/. Windows has a zip
# and an installer instead.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
  return()
endif()

foreach(program segclip varclip)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # A stripped install (the package's) also drops the compiler's notes,
    # which nothing at run time reads.
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endforeach()

set(CLIPDEMO_PACKAGE_CONTACT "clipdemo maintainers <maintainers@clipdemo.invalid>"
    CACHE STRING "Maintainer of the Debian package (Name <address>)")

# Debian keeps a package's licence and history in /usr/share/doc/<package>:
# the licence as a machine-readable copyright file, the history as a
# changelog compressed without a time stamp, so that a rebuild is identical.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/clipdemo)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION ${doc_dir})
# The X client libraries linked into the programs: their licences ask that
# their notices go with every copy, so each one's Debian copyright file goes
# into linked-in/, named after the library.
foreach(archive IN LISTS CLIPDEMO_X11_ARCHIVES)
  execute_process(COMMAND dpkg-query -S ${archive} OUTPUT_VARIABLE owner
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  cmake_path(GET archive STEM library)
  install(FILES /usr/share/doc/${owner}/copyright DESTINATION ${doc_dir}/linked-in
          RENAME ${library})
endforeach()
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT changelog.gz
  COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/data/changelog > changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME clipdemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CLIPDEMO_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cyrus-Beck line clipping demonstrations")
set(CPACK_PACKAGE_DESCRIPTION
    "Two small desktop programs that show the Cyrus-Beck parametric clipping\n\
of a line segment against the rectangular window 0 <= x <= 8, 0 <= y <= 4.\n\
segclip clips a segment whose end points you type; varclip clips a fixed\n\
segment and draws it on an image.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages come from the binaries (dpkg-shlibdeps); the
# fonts FLTK is told to draw with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
