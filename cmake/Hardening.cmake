# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): fortified libc calls, stack protector and stack clash
# protection, control-flow protection, position-independent executables, and
# a read-only relocation table bound at start-up (relro, bind-now).
option(CLIPDEMO_HARDENING "Build with Debian's hardening flags" ON)
if(NOT CLIPDEMO_HARDENING)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# _FORTIFY_SOURCE needs the optimiser, and the sanitizers bring their own checks.
if(NOT CLIPDEMO_SANITIZE)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Windows probes each new stack page anyway (__chkstk).
if(NOT WIN32)
  add_compile_options(-fstack-clash-protection)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  add_compile_options(-fcf-protection)
endif()
if(WIN32)
  # MinGW's checks live in libssp, which the compiler driver links (here
  # statically) when it sees the flag; a PE program's counterparts of
  # relro and PIE (dynamic base, NX, high-entropy ASLR) are the linker's
  # defaults.
  add_link_options(-fstack-protector-strong)
else()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
