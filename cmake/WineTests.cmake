# Tests under Wine share one Wine prefix per build tree, BUILD/wine-prefix:
# a CTest fixture makes it afresh on the X11 fixture's display and ends its
# session at the end. The toolchain's emulator (tests/wine/wine.sh) runs
# every test program in it, on that display.
#   clipdemo_add_wine_test(NAME <name> COMMAND <command> [<arg>...]
#                          [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...])
# registers a window test as clipdemo_add_x11_test does, inside the Wine
# session, with WINE_LIB pointing at tests/wine/lib.sh. The command that
# starts a program of this build under Wine is the emulator,
# ${CMAKE_CROSSCOMPILING_EMULATOR}.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/X11Tests.cmake)

set(CLIPDEMO_WINE_DIR ${PROJECT_SOURCE_DIR}/tests/wine CACHE INTERNAL "tests/wine")
set(CLIPDEMO_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix CACHE INTERNAL "Wine prefix")

add_executable(wine_session ${CLIPDEMO_WINE_DIR}/session.cpp)
target_link_options(wine_session PRIVATE -mwindows -municode)
add_test(NAME wine.prefix_start
         COMMAND bash ${CLIPDEMO_X11_DIR}/with-display.sh ${CLIPDEMO_X11_STATE}
                 bash ${CLIPDEMO_WINE_DIR}/prefix-start.sh ${CLIPDEMO_WINE_PREFIX}
                      $<TARGET_FILE:wine_session>)
set_tests_properties(wine.prefix_start PROPERTIES
  FIXTURES_SETUP WINE FIXTURES_REQUIRED X11 RESOURCE_LOCK X11 TIMEOUT 120)
add_test(NAME wine.prefix_stop
         COMMAND bash ${CLIPDEMO_WINE_DIR}/prefix-stop.sh ${CLIPDEMO_WINE_PREFIX})
set_tests_properties(wine.prefix_stop PROPERTIES
  FIXTURES_CLEANUP WINE FIXTURES_REQUIRED X11 TIMEOUT 60)

function(clipdemo_add_wine_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT")
  set(timeout)
  if(arg_TIMEOUT)
    set(timeout TIMEOUT ${arg_TIMEOUT})
  endif()
  clipdemo_add_x11_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND} ${timeout}
    ENVIRONMENT WINE_LIB=${CLIPDEMO_WINE_DIR}/lib.sh ${arg_ENVIRONMENT})
  set_tests_properties(${arg_NAME} PROPERTIES FIXTURES_REQUIRED "X11;WINE")
endfunction()
