# Cross-building for 64-bit Windows with Debian's MinGW-w64 (POSIX threads):
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The programs link libstdc++ and libgcc statically, so that they need nothing
# but the system's DLLs. CTest runs the test programs under Wine, in a prefix
# of the build's own (tests/wine/wine.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The sources are UTF-8 (the Russian captions); the compiler is told so
# rather than left to guess from the locale.
set(CMAKE_CXX_FLAGS_INIT -finput-charset=UTF-8)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH source_dir)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${source_dir}/tests/wine/wine.sh ${CMAKE_BINARY_DIR})
