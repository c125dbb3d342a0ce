# GoogleTest for every build: Debian's library where the tests run on the
# build machine, Debian's sources built with the cross compiler where they
# run under an emulator (Wine, qemu-aarch64, node).
#   clipdemo_add_gtest(<target> PREFIX <prefix> [WINDOWS] [ENVIRONMENT <VAR=value>...]
#                      [PROPERTIES <name> <value>...])
# registers a GoogleTest program with CTest as one test, <prefix>all, run in
# the tests' own environment (TestEnvironment.cmake) with ENVIRONMENT on top.
# One process for all of a program's cases: a process per case cost more
# than the cases themselves (an AddressSanitizer start-up each), and under an
# emulator listing the cases would start it at build time (Wine before the
# WINE fixture has made the prefix). GoogleTest's output, shown on failure,
# names the failing cases.
# WINDOWS (under Wine): the program shows windows and takes the focus, so it
# runs on a display and in a Wine session of its own, its windows placed by
# Wine as Windows places them.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/TestEnvironment.cmake)

if(CMAKE_CROSSCOMPILING)
  # googletest's install rules would put it into the package.
  set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest")
  set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleMock")
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WineTests.cmake)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

function(clipdemo_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS" "PREFIX" "ENVIRONMENT;PROPERTIES")
  set(test ${arg_PREFIX}all)
  if(arg_WINDOWS)
    add_test(NAME ${test}
             COMMAND ${CLIPDEMO_WINE_SESSION} --unmanaged ${CLIPDEMO_WINE_TEMPLATE}
                     $<TARGET_FILE:wine_session> ${CMAKE_CROSSCOMPILING_EMULATOR}
                     $<TARGET_FILE:${target}>)
    set(fixtures WINE)
  else()
    # CTest puts the emulator (tests/wine/wine.sh, qemu-aarch64, node), if
    # any, in front of the program.
    add_test(NAME ${test} COMMAND ${target})
    set(fixtures "X11;WINE")
  endif()
  set_tests_properties(${test} PROPERTIES TIMEOUT 300 ${arg_PROPERTIES})
  if(WIN32)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${fixtures}")
  endif()
  set_property(TEST ${test} PROPERTY ENVIRONMENT ${CLIPDEMO_TEST_ENVIRONMENT} ${arg_ENVIRONMENT})
endfunction()
