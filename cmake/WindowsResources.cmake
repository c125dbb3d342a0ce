# Windows resources of a program: its icon, its application manifest and
# its version information, and the GUI subsystem (no console window).
#   clipdemo_windows_resources(<target> ICON <name> DESCRIPTION <text>
#                              [WINDOWS_SETTINGS <xml>])
# ICON names data/icons/<name>.ico (made by data/icons/regenerate.sh).
# DESCRIPTION is the file description Explorer shows. WINDOWS_SETTINGS goes
# into the manifest's <windowsSettings> (DPI awareness, say), which is left
# out when there is none. The program's file name is the target's. Elsewhere
# than on Windows the function does nothing, so a program's CMakeLists calls
# it unconditionally.
include_guard(GLOBAL)

if(WIN32)
  enable_language(RC)
endif()

function(clipdemo_windows_resources target)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON;DESCRIPTION;WINDOWS_SETTINGS" "")
  if(NOT arg_ICON OR NOT arg_DESCRIPTION)
    message(FATAL_ERROR "clipdemo_windows_resources(${target}) needs ICON and DESCRIPTION")
  endif()
  set(arg_NAME ${target})
  set(icon ${PROJECT_SOURCE_DIR}/data/icons/${arg_ICON}.ico)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "clipdemo_windows_resources(${target}): no icon ${icon}")
  endif()
  set(version_dots ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(version_commas ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  set(windows_settings)
  if(arg_WINDOWS_SETTINGS)
    set(windows_settings "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">
    <windowsSettings>
      ${arg_WINDOWS_SETTINGS}
    </windowsSettings>
  </application>
")
  endif()

  set(templates ${PROJECT_SOURCE_DIR}/data/windows)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(manifest ${out}/${target}.manifest)
  configure_file(${templates}/program.manifest.in ${manifest} @ONLY)
  configure_file(${templates}/program.rc.in ${out}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${out}/${target}.rc)
  # windres does not see what the .rc includes by file name.
  set_property(SOURCE ${out}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${icon} ${manifest})
  target_link_options(${target} PRIVATE -mwindows)
endfunction()
