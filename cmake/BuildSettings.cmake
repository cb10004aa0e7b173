# How every target of the project is compiled and linked.
option(QZ_PRECOMPILE_HEADERS "Precompile the standard library's and GoogleTest's headers" OFF)
option(QZ_FUZZ "Build the libFuzzer targets" OFF)
set(QZ_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # With optimisation these fire inside the standard library's own strings, vectors and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
        -Wno-array-bounds)
endif()

if(QZ_SANITIZERS)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=${QZ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QZ_SANITIZERS})
endif()

if(QZ_FUZZ)
    # The fuzzers' own mutators know the formats, so tracing comparisons would only slow every loop down.
    add_compile_options(-fno-sanitize-coverage=trace-cmp,indirect-calls)
    # A precompiled header must stay usable when it comes out of a compiler cache.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_HOST_UNIX AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # These settings let it cache what uses a precompiled header, and serve one checkout from another.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(WIN32)
    set(QZ_BACK_END windows)
    add_compile_definitions(UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
    # Lets a hardware fault unwind the stack; see platform/windows/call_frame.cpp.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fnon-call-exceptions>)
    # The compiler's run-time libraries go in, so that only Windows' own DLLs are needed.
    add_link_options(-static)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        # Arithmetic as on the other targets, whatever precision the host has set for the x87; and a host's stack is
        # only aligned to four bytes.
        add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-msse2;-mfpmath=sse;-mstackrealign>")
    endif()
else()
    set(QZ_BACK_END linux)
endif()

# Limits a shared library's symbols to those of a version script.
function(qz_export_only target script)
    cmake_path(ABSOLUTE_PATH script)
    target_link_options(${target} PRIVATE LINKER:--version-script=${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# Precompiles the standard headers that most files include, and any further ones given.
function(qz_precompile_headers target)
    if(QZ_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <functional> <map> <memory> <optional> <ranges> <span> <string> <string_view>
            <unordered_map> <unordered_set> <variant> <vector> ${ARGN})
    endif()
endfunction()
