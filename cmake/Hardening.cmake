# The hardening Debian asks of its packages' programs, for the optimised configurations (Release, the
# package's): position-independent executables, fortified C library calls, a stack protector and
# read-only relocations bound at start. The sanitizers bring their own checks and do not mix with
# _FORTIFY_SOURCE, so their builds go without.
if(NOT TESSAVAR_HARDEN OR TESSAVAR_SANITIZE OR TESSAVAR_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# _FORTIFY_SOURCE works only with optimisation; a compiler that defines it already is overridden.
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>" "$<${optimised}:-fstack-protector-strong>")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_link_options("$<${optimised}:LINKER:-z,relro,-z,now>")
endif()
