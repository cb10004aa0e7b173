# Finds the libraries that the filter calls, and gathers them in the target qz_dependencies.
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)

# expat's UTF-16 build. It has the symbol names of the 8-bit one, which Fontconfig and many hosts load, so it is linked
# statically and kept out of every dynamic symbol table.
find_path(EXPATW_INCLUDE_DIR expat.h REQUIRED)
find_library(EXPATW_LIBRARY NAMES libexpatw.a REQUIRED)

add_library(qz_dependencies INTERFACE)
target_include_directories(qz_dependencies SYSTEM INTERFACE ${EXPATW_INCLUDE_DIR})
target_compile_definitions(qz_dependencies INTERFACE XML_UNICODE XML_STATIC)
target_link_libraries(qz_dependencies INTERFACE ${EXPATW_LIBRARY} PNG::PNG ZLIB::ZLIB)

if(WIN32)
    target_link_libraries(qz_dependencies INTERFACE advapi32 gdi32 ole32 oleaut32 user32 uuid)
else()
    find_package(Threads REQUIRED)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(SERVICES REQUIRED IMPORTED_TARGET icu-uc nettle fontconfig freetype2 libgsf-1)
    target_link_libraries(qz_dependencies INTERFACE PkgConfig::SERVICES Threads::Threads)
    target_link_options(qz_dependencies INTERFACE LINKER:--exclude-libs,libexpatw.a)
endif()
