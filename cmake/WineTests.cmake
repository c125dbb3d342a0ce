# Tests under Wine: a CTest fixture makes the build's template prefix,
# BUILD/wine-template (anew when Wine or its making changed; tests only copy
# it), and on a copy of it, BUILD/wine-prefix,
# the session that programs without windows of their own share, on the X11
# fixture's display; it ends that session at the end. The toolchain's
# emulator (tests/wine/wine.sh) runs every test program there, but for
# window tests: each has a display and a session of its own, on its own copy
# of the template, so that they run side by side.
#   clipdemo_add_wine_test(NAME <name> COMMAND <command> [<arg>...]
#                          [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...])
# registers such a window test, with WINE_LIB pointing at tests/wine/lib.sh.
# The command that starts a program of this build under Wine is the
# emulator, ${CMAKE_CROSSCOMPILING_EMULATOR}. CLIPDEMO_WINE_SESSION is the
# command that runs a command so (tests/wine/own-session.sh and its
# arguments), for window tests of other kinds.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/X11Tests.cmake)

set(CLIPDEMO_WINE_DIR ${PROJECT_SOURCE_DIR}/tests/wine CACHE INTERNAL "tests/wine")
set(CLIPDEMO_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix CACHE INTERNAL "Wine prefix")
set(CLIPDEMO_WINE_TEMPLATE ${PROJECT_BINARY_DIR}/wine-template CACHE INTERNAL "Wine template")
# The one display of the programs without windows of their own.
set(CLIPDEMO_X11_STATE ${PROJECT_BINARY_DIR}/x11/xvfb.state CACHE INTERNAL "Xvfb state file")
add_test(NAME x11.xvfb_start COMMAND bash ${CLIPDEMO_X11_DIR}/xvfb-start.sh ${CLIPDEMO_X11_STATE})
set_tests_properties(x11.xvfb_start PROPERTIES FIXTURES_SETUP X11 TIMEOUT 30)
add_test(NAME x11.xvfb_stop COMMAND bash ${CLIPDEMO_X11_DIR}/xvfb-stop.sh ${CLIPDEMO_X11_STATE})
set_tests_properties(x11.xvfb_stop PROPERTIES FIXTURES_CLEANUP X11 TIMEOUT 30)

# The backend's UTF-8 and UTF-16 conversions, which the box's facts need.
add_executable(wine_session ${CLIPDEMO_WINE_DIR}/session.cpp
                            ${PROJECT_SOURCE_DIR}/vcl/win32/src/WideText.cpp)
target_include_directories(wine_session PRIVATE ${PROJECT_SOURCE_DIR}/vcl/win32/src)
target_link_options(wine_session PRIVATE -mwindows -municode)
add_test(NAME wine.prefix_start
         COMMAND bash ${CLIPDEMO_X11_DIR}/with-display.sh ${CLIPDEMO_X11_STATE}
                 bash ${CLIPDEMO_WINE_DIR}/prefix-start.sh ${CLIPDEMO_WINE_TEMPLATE}
                      ${CLIPDEMO_WINE_PREFIX} $<TARGET_FILE:wine_session>)
set_tests_properties(wine.prefix_start PROPERTIES
  FIXTURES_SETUP WINE FIXTURES_REQUIRED X11 TIMEOUT 120)
set(CLIPDEMO_WINE_SESSION
    bash ${CLIPDEMO_X11_DIR}/own-display.sh bash ${CLIPDEMO_WINE_DIR}/own-session.sh
    CACHE INTERNAL "own display and Wine session of a window test")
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
  clipdemo_add_x11_test(NAME ${arg_NAME}
    COMMAND bash ${CLIPDEMO_WINE_DIR}/own-session.sh ${CLIPDEMO_WINE_TEMPLATE}
            $<TARGET_FILE:wine_session> ${arg_COMMAND}
    ${timeout} ENVIRONMENT WINE_LIB=${CLIPDEMO_WINE_DIR}/lib.sh ${arg_ENVIRONMENT})
  set_tests_properties(${arg_NAME} PROPERTIES FIXTURES_REQUIRED WINE)
endfunction()
