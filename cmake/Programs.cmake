# clipdemo_program(<name> MAIN <source> DESCRIPTION <text> FORM <source>...)
# A program of the project: its form class and description as the library
# <name>_form (which the tests build on), and the program <name>, its main
# source linked with the form and with the class layer's backend for this
# platform. On Windows it carries the icon data/icons/<name>.ico and
# DESCRIPTION as its file description.
# Drawn at each screen's own density: per-monitor awareness version 2, or
# version 1 where the system lacks it; the older element, which those
# systems ignore, for the ones before (Windows 8.1 reads "/pm").
set(CLIPDEMO_DPI_AWARENESS
    "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>
      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>")

function(clipdemo_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAIN;DESCRIPTION" "FORM")
  if(NOT arg_MAIN OR NOT arg_FORM OR NOT arg_DESCRIPTION)
    message(FATAL_ERROR "clipdemo_program needs MAIN, DESCRIPTION and FORM")
  endif()
  add_library(${name}_form STATIC ${arg_FORM})
  target_include_directories(${name}_form PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_form PUBLIC core vcl)
  add_executable(${name} ${arg_MAIN})
  target_link_libraries(${name} PRIVATE ${name}_form vcl_backend)
  if(NOT WIN32 AND NOT EMSCRIPTEN)
    # The C++ runtime linked in, as on Windows: the shared libstdc++ has
    # 1,700 relocations bound at every start, a sixth of segclip's time to
    # its first window, and makes 1 MiB resident. Unused sections go, so
    # that the runtime adds 140 KB to a program, not 1.1 MB. A fix to
    # libstdc++ then reaches the programs only when they are built again.
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc LINKER:--gc-sections)
  endif()
  if(WIN32)
    # Sections at page boundaries in the file too: Wine then maps the
    # program's image, of which a start touches a few pages, instead of
    # reading all of it into memory, which cost 590 KiB resident.
    target_link_options(${name} PRIVATE LINKER:--file-alignment,4096)
  endif()
  # What the backend adds to a program of its own (the web pages).
  if(COMMAND clipdemo_backend_program)
    clipdemo_backend_program(${name})
  endif()
  clipdemo_windows_resources(${name} ICON ${name} DESCRIPTION ${arg_DESCRIPTION}
                             WINDOWS_SETTINGS ${CLIPDEMO_DPI_AWARENESS})
endfunction()
