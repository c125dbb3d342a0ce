# GoogleTest for every build: Debian's library where the tests run on the
# build machine, Debian's sources built with the cross compiler where they
# run under an emulator (Wine, qemu-aarch64, node).
#   clipdemo_add_gtest(<target> PREFIX <prefix> [WINDOWS] [ENVIRONMENT <VAR=value>...]
#                      [PROPERTIES <name> <value>...])
# registers a GoogleTest program with CTest, run in the tests' own
# environment (TestEnvironment.cmake) with ENVIRONMENT on top. On the build
# machine, one test per case, named <prefix><Suite>.<Case>. Under an
# emulator, one test for the whole program, named <prefix>all: listing its
# cases would start the emulator at build time (Wine before the WINE fixture
# has made the prefix); GoogleTest's output names the failing cases.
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
  include(GoogleTest)
endif()

function(clipdemo_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS" "PREFIX" "ENVIRONMENT;PROPERTIES")
  set(environment ${CLIPDEMO_TEST_ENVIRONMENT} ${arg_ENVIRONMENT})
  if(CMAKE_CROSSCOMPILING)
    if(arg_WINDOWS)
      add_test(NAME ${arg_PREFIX}all
               COMMAND ${CLIPDEMO_WINE_SESSION} --unmanaged ${CLIPDEMO_WINE_TEMPLATE}
                       $<TARGET_FILE:wine_session> ${CMAKE_CROSSCOMPILING_EMULATOR}
                       $<TARGET_FILE:${target}>)
      set(fixtures WINE)
    else()
      # CTest puts the emulator (tests/wine/wine.sh, qemu-aarch64, node) in
      # front of the program.
      add_test(NAME ${arg_PREFIX}all COMMAND ${target})
      set(fixtures "X11;WINE")
    endif()
    set_tests_properties(${arg_PREFIX}all PROPERTIES TIMEOUT 300 ${arg_PROPERTIES})
    if(WIN32)
      set_tests_properties(${arg_PREFIX}all PROPERTIES FIXTURES_REQUIRED "${fixtures}")
    endif()
    set_property(TEST ${arg_PREFIX}all PROPERTY ENVIRONMENT ${environment})
  else()
    set(properties)
    if(arg_PROPERTIES)
      set(properties PROPERTIES ${arg_PROPERTIES})
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${arg_PREFIX} TEST_LIST ${target}_TESTS
                         ${properties})
    # The discovered tests get their environment from a script CTest runs
    # after the discovery's: CMake 3.25's discovery splits a list-valued
    # property into separate arguments.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
    file(WRITE ${script}
      "foreach(test IN LISTS ${target}_TESTS)\n"
      "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
      "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()
