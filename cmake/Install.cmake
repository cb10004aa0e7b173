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
