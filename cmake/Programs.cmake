# clipdemo_program(<name> MAIN <source> FORM <source>...)
# A program of the project: its form class and description as the library
# <name>_form (which the tests build on), and the program <name>, its main
# source linked with the form and with the class layer's backend for this
# platform.
function(clipdemo_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAIN" "FORM")
  if(NOT arg_MAIN OR NOT arg_FORM)
    message(FATAL_ERROR "clipdemo_program needs MAIN and FORM")
  endif()
  add_library(${name}_form STATIC ${arg_FORM})
  target_include_directories(${name}_form PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_form PUBLIC core vcl)
  add_executable(${name} ${arg_MAIN})
  target_link_libraries(${name} PRIVATE ${name}_form vcl_backend)
endfunction()
