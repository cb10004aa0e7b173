# How every target of the project is compiled and linked.
set(CMAKE_C_STANDARD 99)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Wno-missing-field-initializers -Werror)

if(WIN32)
    set(QZ_BACK_END windows)
    add_compile_definitions(UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
    # Lets a hardware fault unwind the stack; see platform/windows/call_frame.cpp.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fnon-call-exceptions>)
    # The compiler's run-time libraries go in, so that only Windows' own DLLs are needed.
    add_link_options(-static)
else()
    set(QZ_BACK_END linux)
endif()

# Limits a shared library's symbols to those of a version script.
function(qz_export_only target script)
    cmake_path(ABSOLUTE_PATH script)
    target_link_options(${target} PRIVATE LINKER:--version-script=${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
