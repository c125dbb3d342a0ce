# Install rules for the programs and the Debian package. The desktop entries
# and icons are installed by data/.
foreach(program segclip varclip)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

set(CLIPDEMO_PACKAGE_CONTACT "clipdemo maintainers <clipdemo@example.org>"
    CACHE STRING "Maintainer of the Debian package (Name <address>)")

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
