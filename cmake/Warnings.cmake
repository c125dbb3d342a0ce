# Project-wide compile settings. The clipping arithmetic is fixed to the last
# rounding, so floating-point contraction and fast-math stay off everywhere.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
# Release builds at -O2: at -O3 the clipper ran slower (its extended
# arithmetic), and nothing else here ran faster.
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
if(CLIPDEMO_WERROR)
  add_compile_options(-Werror)
endif()

if(CLIPDEMO_SANITIZE)
  # At -O1, as the sanitizers' own guides advise, asserts kept: the tree's
  # tests took 0.8 times the CPU they took at -O0, and a planted heap
  # overflow and signed overflow are reported as before.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -O1)
  add_link_options(-fsanitize=address,undefined)
endif()

if(CLIPDEMO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "CLIPDEMO_FUZZ needs clang (libFuzzer); set CMAKE_CXX_COMPILER=clang++")
endif()
