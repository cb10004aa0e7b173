# Toolchain file: builds for Windows with Debian's MinGW-w64. QZ_ARCH is i686 or x86_64.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QZ_ARCH)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QZ_ARCH})

set(CMAKE_C_COMPILER ${QZ_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${QZ_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${QZ_ARCH}-w64-mingw32-windres)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH qz_root)

# scripts/setup builds the libraries that Debian does not package for MinGW.
set(CMAKE_FIND_ROOT_PATH ${qz_root}/build/deps/${QZ_ARCH} /usr/${QZ_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ZLIB_LIBRARY /usr/${QZ_ARCH}-w64-mingw32/lib/libz.a CACHE FILEPATH "The static zlib")

# The tests run under Wine of the same width.
if(QZ_ARCH STREQUAL x86_64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${qz_root}/scripts/wine)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${qz_root}/scripts/wine32)
endif()
