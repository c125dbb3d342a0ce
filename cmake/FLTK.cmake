# Debian's FLTKConfig.cmake needs dpkg-architecture and its `fltk` target lacks
# usage requirements, so the library is imported by hand.
#
# FLTK::fltk, which the programs link, is Debian's static archive: of the
# shared library's 1.2 MB the programs map only the objects they use, the
# loader opens one library fewer and binds none of its 3,400 relocations at
# start, and none of its pages are made private by relocating them. For
# segclip that is about a tenth of its time to the first window and 600 KiB
# of resident memory. The cost: a fix to FLTK reaches the programs only when
# they are built again. FLTK::fltk_shared is the shared library, for the
# benchmark's floor.
#
# The X client libraries the archive needs are linked from their archives
# too (clipdemo::x11): eleven libraries the loader no longer opens and
# relocates before the first window. They speak the X protocol to the
# server; fontconfig, FreeType and what they read fonts with stay shared,
# so that a fix to a parser of files reaches the programs without a rebuild.
find_path(FLTK_INCLUDE_DIR FL/Fl.H REQUIRED)
find_library(FLTK_ARCHIVE NAMES libfltk.a REQUIRED)
find_library(FLTK_SHARED_LIBRARY NAMES libfltk.so fltk REQUIRED)
find_package(X11 REQUIRED COMPONENTS Xcursor Xext Xfixes Xft Xinerama Xrandr Xrender)
find_package(Fontconfig REQUIRED)
find_package(Freetype REQUIRED)

# In the order they need one another. The package carries each one's
# notice (cmake/Packaging.cmake).
set(CLIPDEMO_X11_ARCHIVES)
foreach(name Xft Xcursor Xfixes Xinerama Xrandr Xrender Xext X11 xcb Xau Xdmcp)
  find_library(CLIPDEMO_${name}_ARCHIVE NAMES lib${name}.a REQUIRED)
  list(APPEND CLIPDEMO_X11_ARCHIVES "${CLIPDEMO_${name}_ARCHIVE}")
endforeach()
add_library(clipdemo::x11 INTERFACE IMPORTED)
set_target_properties(clipdemo::x11 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${X11_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES
    "${CLIPDEMO_X11_ARCHIVES};Fontconfig::Fontconfig;Freetype::Freetype;${CMAKE_DL_LIBS};m")

add_library(FLTK::fltk STATIC IMPORTED)
set_target_properties(FLTK::fltk PROPERTIES
  IMPORTED_LOCATION "${FLTK_ARCHIVE}"
  INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES clipdemo::x11)

add_library(FLTK::fltk_shared UNKNOWN IMPORTED)
set_target_properties(FLTK::fltk_shared PROPERTIES
  IMPORTED_LOCATION "${FLTK_SHARED_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES "X11::X11")
