# Debian's FLTKConfig.cmake needs dpkg-architecture and its `fltk` target lacks
# usage requirements, so the library is imported by hand.
#
# FLTK::fltk, which the programs link, is Debian's static archive: of the
# shared library's 1.2 MB the programs map only the objects they use, the
# loader opens one library fewer and binds none of its 3,400 relocations at
# start, and none of its pages are made private by relocating them. For
# segclip that is about a tenth of its time to the first window and 600 KiB
# of resident memory. The cost: a fix to FLTK reaches the programs only when
# they are built again. The archive then needs the X libraries FLTK itself
# links. FLTK::fltk_shared is the shared library, for the benchmark's floor.
find_path(FLTK_INCLUDE_DIR FL/Fl.H REQUIRED)
find_library(FLTK_ARCHIVE NAMES libfltk.a REQUIRED)
find_library(FLTK_SHARED_LIBRARY NAMES libfltk.so fltk REQUIRED)
find_package(X11 REQUIRED COMPONENTS Xcursor Xext Xfixes Xft Xinerama Xrender)
find_package(Fontconfig REQUIRED)

add_library(FLTK::fltk STATIC IMPORTED)
set_target_properties(FLTK::fltk PROPERTIES
  IMPORTED_LOCATION "${FLTK_ARCHIVE}"
  INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES
    "X11::Xft;Fontconfig::Fontconfig;X11::Xcursor;X11::Xfixes;X11::Xinerama;X11::Xrender;X11::Xext;X11::X11;${CMAKE_DL_LIBS};m")

add_library(FLTK::fltk_shared UNKNOWN IMPORTED)
set_target_properties(FLTK::fltk_shared PROPERTIES
  IMPORTED_LOCATION "${FLTK_SHARED_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES "X11::X11")
