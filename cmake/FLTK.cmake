# Debian's FLTKConfig.cmake needs dpkg-architecture and its `fltk` target lacks
# usage requirements, so the library is imported by hand.
find_path(FLTK_INCLUDE_DIR FL/Fl.H REQUIRED)
find_library(FLTK_LIBRARY fltk REQUIRED)
find_package(X11 REQUIRED)
add_library(FLTK::fltk UNKNOWN IMPORTED)
set_target_properties(FLTK::fltk PROPERTIES
  IMPORTED_LOCATION "${FLTK_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES "X11::X11")
