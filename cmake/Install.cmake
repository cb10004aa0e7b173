# `cmake --install`: the library, its header, the example host, and the package that find_package(qz_qev) reads.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(libraries qz_qev)
if(NOT WIN32)
    list(APPEND libraries qz_hostapi)
    file(RELATIVE_PATH from_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(qz_qev PROPERTIES INSTALL_RPATH $ORIGIN)
    set_target_properties(qzhost PROPERTIES INSTALL_RPATH $ORIGIN/${from_bin_to_lib})
endif()

install(TARGETS ${libraries} EXPORT qz_qev INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS qzhost)
install(DIRECTORY include/ TYPE INCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qz_qev)
write_basic_package_version_file(qz_qevConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT qz_qev NAMESPACE qz:: FILE qz_qevConfig.cmake DESTINATION ${package_dir})
install(FILES ${PROJECT_BINARY_DIR}/qz_qevConfigVersion.cmake DESTINATION ${package_dir})

# The notices of the libraries that the filter carries inside it, beside it. The DLL links expat, libpng, zlib and the
# threads of MinGW's runtime statically; the Linux library only its own build of expat, and the system's libpng and zlib
# as shared libraries.
set(carried expat)
if(WIN32)
    list(APPEND carried libpng zlib winpthreads)
endif()
set(notices "qz_qev carries these libraries inside it. Each one's notice follows.\n")
foreach(library IN LISTS carried)
    set(notice_file ${PROJECT_SOURCE_DIR}/notices/${library}.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${notice_file})
    file(READ ${notice_file} notice)
    string(APPEND notices "\n\n${notice}")
endforeach()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/qz_qev-third-party-notices.txt CONTENT "${notices}")
if(WIN32)
    install(FILES ${PROJECT_BINARY_DIR}/qz_qev-third-party-notices.txt TYPE BIN)
else()
    install(FILES ${PROJECT_BINARY_DIR}/qz_qev-third-party-notices.txt TYPE LIB)
endif()
