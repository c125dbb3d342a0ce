# Tests that need an X server share one Xvfb per build tree: a CTest fixture
# starts it on a display it picks itself and stops it at the end.
#   clipdemo_add_x11_test(NAME <name> COMMAND <command> [<arg>...]
#                         [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...])
# registers a test that runs with DISPLAY set to that server and X11_LIB
# pointing at tests/x11/lib.sh. Such tests take the X11 lock, so they never
# run beside each other.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/TestEnvironment.cmake)

# Cache variables, not plain ones: the guard keeps this file from running
# again in the other folders that include it, and they need the paths too.
set(CLIPDEMO_X11_DIR ${PROJECT_SOURCE_DIR}/tests/x11 CACHE INTERNAL "tests/x11")
set(CLIPDEMO_X11_STATE ${PROJECT_BINARY_DIR}/x11/xvfb.state CACHE INTERNAL "Xvfb state file")

add_test(NAME x11.xvfb_start COMMAND bash ${CLIPDEMO_X11_DIR}/xvfb-start.sh ${CLIPDEMO_X11_STATE})
set_tests_properties(x11.xvfb_start PROPERTIES FIXTURES_SETUP X11 RESOURCE_LOCK X11 TIMEOUT 30)
add_test(NAME x11.xvfb_stop COMMAND bash ${CLIPDEMO_X11_DIR}/xvfb-stop.sh ${CLIPDEMO_X11_STATE})
set_tests_properties(x11.xvfb_stop PROPERTIES FIXTURES_CLEANUP X11 RESOURCE_LOCK X11 TIMEOUT 30)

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
           COMMAND bash ${CLIPDEMO_X11_DIR}/with-display.sh ${CLIPDEMO_X11_STATE} ${arg_COMMAND})
  # FLTK reopens the X input method whenever one of its windows is
  # destroyed (a message box, say), and that parses the locale's compose
  # table anew: about 10 ms a time. Tests compose no characters.
  set(environment ${CLIPDEMO_TEST_ENVIRONMENT} ${CLIPDEMO_LSAN_OPTIONS} XCOMPOSEFILE=/dev/null
      ${arg_ENVIRONMENT})
  set_tests_properties(${arg_NAME} PROPERTIES
    FIXTURES_REQUIRED X11
    RESOURCE_LOCK X11
    TIMEOUT ${arg_TIMEOUT}
    ENVIRONMENT "${environment}")
endfunction()
