# Each window test has an Xvfb of its own (tests/x11/own-display.sh), so they
# run side by side: they mostly wait for the server and the program.
#   clipdemo_add_x11_test(NAME <name> COMMAND <command> [<arg>...]
#                         [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...])
# registers a test that runs with DISPLAY set to its server, TMPDIR to a
# scratch folder removed after it, and X11_LIB pointing at tests/x11/lib.sh.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/TestEnvironment.cmake)

# Cache variables, not plain ones: the guard keeps this file from running
# again in the other folders that include it, and they need the paths too.
set(CLIPDEMO_X11_DIR ${PROJECT_SOURCE_DIR}/tests/x11 CACHE INTERNAL "tests/x11")

# The font library keeps its caches until exit; LeakSanitizer would take
# them for our leaks.
set(CLIPDEMO_LSAN_OPTIONS
    "LSAN_OPTIONS=suppressions=${CLIPDEMO_X11_DIR}/lsan.supp:print_suppressions=0"
    CACHE INTERNAL "LeakSanitizer options of X11 tests")

function(clipdemo_add_x11_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT")
  if(NOT arg_NAME OR NOT arg_COMMAND)
    message(FATAL_ERROR "clipdemo_add_x11_test needs NAME and COMMAND")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  add_test(NAME ${arg_NAME}
           COMMAND bash ${CLIPDEMO_X11_DIR}/own-display.sh ${arg_COMMAND})
  # FLTK reopens the X input method whenever one of its windows is
  # destroyed (a message box, say), and that parses the locale's compose
  # table anew: about 10 ms a time. Tests compose no characters.
  set(environment ${CLIPDEMO_TEST_ENVIRONMENT} ${CLIPDEMO_LSAN_OPTIONS} XCOMPOSEFILE=/dev/null
      ${arg_ENVIRONMENT})
  set_tests_properties(${arg_NAME} PROPERTIES
    TIMEOUT ${arg_TIMEOUT}
    ENVIRONMENT "${environment}")
endfunction()
