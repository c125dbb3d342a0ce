# libFuzzer targets of the sanitizer build (CLIPDEMO_FUZZ, clang only).
#   clipdemo_add_fuzzer(NAME <name> HARNESS <source>... UNDER_TEST <target>
#                       [ONLY <file name>...] SEEDS <dir> [SEEDS_FROM <target>]
#                       RUNS <count> MAX_LEN <bytes>)
# builds <name> from the harness and the sources of <target> (only those
# named, if ONLY is given), compiled here so that the coverage
# instrumentation reaches into the code under test; the harness gets the
# target's include directories but none of its links. SEEDS is the folder of
# seed inputs, written at build time by SEEDS_FROM when that is given.
# Registers <area>.fuzz_smoke (<name> less "_fuzz"), a reproducible run of RUNS inputs after the seeds,
# and lists the fuzzer in fuzz/targets for tests/fuzz.sh.
include_guard(GLOBAL)

set(CLIPDEMO_FUZZ_TARGETS ${PROJECT_BINARY_DIR}/fuzz/targets CACHE INTERNAL "fuzz targets list")
file(WRITE ${CLIPDEMO_FUZZ_TARGETS} "")

function(clipdemo_add_fuzzer)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;UNDER_TEST;SEEDS;SEEDS_FROM;RUNS;MAX_LEN"
                        "HARNESS;ONLY")
  get_target_property(sources ${arg_UNDER_TEST} SOURCES)
  get_target_property(source_dir ${arg_UNDER_TEST} SOURCE_DIR)
  set(under_test)
  foreach(source IN LISTS sources)
    cmake_path(GET source FILENAME file_name)
    if(arg_ONLY AND NOT file_name IN_LIST arg_ONLY)
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" OUTPUT_VARIABLE source)
    list(APPEND under_test "${source}")
  endforeach()
  if(arg_ONLY AND NOT under_test)
    message(FATAL_ERROR "${arg_NAME}: ${arg_UNDER_TEST} has none of ${arg_ONLY}")
  endif()

  add_executable(${arg_NAME} ${arg_HARNESS} ${under_test})
  target_include_directories(
    ${arg_NAME} PRIVATE $<TARGET_PROPERTY:${arg_UNDER_TEST},INTERFACE_INCLUDE_DIRECTORIES>)
  # Optimised: the Debug build's -O0 runs the oracles several times slower,
  # and -O2 takes 10 to 35 % less time than -O1 for the same smoke runs; the
  # sanitizers check what they check at either level.
  target_compile_options(${arg_NAME} PRIVATE -O2 -fsanitize=fuzzer,address,undefined
                                             -fno-sanitize-recover=all)
  target_link_options(${arg_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)

  if(arg_SEEDS_FROM)
    add_custom_command(OUTPUT ${arg_SEEDS}/.written
                       COMMAND ${CMAKE_COMMAND} -E rm -rf ${arg_SEEDS}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_SEEDS}
                       COMMAND ${arg_SEEDS_FROM} ${arg_SEEDS}
                       COMMAND ${CMAKE_COMMAND} -E touch ${arg_SEEDS}/.written
                       DEPENDS ${arg_SEEDS_FROM}
                       COMMENT "Writing the seed inputs of ${arg_NAME}")
    add_custom_target(${arg_NAME}_seed_inputs ALL DEPENDS ${arg_SEEDS}/.written)
    add_dependencies(${arg_NAME} ${arg_NAME}_seed_inputs)
  endif()

  string(REGEX REPLACE "_fuzz$" "" area ${arg_NAME})
  add_test(NAME ${area}.fuzz_smoke
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/fuzz.sh --smoke ${arg_RUNS}
                   $<TARGET_FILE:${arg_NAME}> ${arg_SEEDS} ${arg_MAX_LEN})
  file(APPEND ${CLIPDEMO_FUZZ_TARGETS}
       "${arg_NAME} ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME} ${arg_SEEDS} ${arg_MAX_LEN}\n")
endfunction()
