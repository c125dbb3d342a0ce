# Building the headless parts for WebAssembly with Debian's emscripten, run
# under node:
#   cmake -S . -B build/wasm -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCLIPDEMO_GUI=OFF
# Linking needs NODE_PATH=/usr/share/nodejs (the optimiser loads acorn).
# There long double is IEEE quad, as on ARM64.
# Plain node: emcmake's choice adds --experimental-wasm-threads, which
# node 20 rejects.
set(CMAKE_CROSSCOMPILING_EMULATOR node)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Exceptions are compiled out unless both the compiler and the linker are
# told; the layer's errors and the tests' EXPECT_THROW need them.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
# One file with the module inside, which node loads without fetch(); the
# exit status of main is the process's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1")
