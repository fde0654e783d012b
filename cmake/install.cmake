# Installing tw_init: the two libraries (versioned, with their symlinks), the
# program, the public headers, the CMake package (tw_init::tw_init,
# tw_init::standin) and the pkg-config file. Installed binaries find their
# libraries relative to themselves; nothing points into the build tree.
include(CMakePackageConfigHelpers)

set(TW_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tw_init)

set_target_properties(tw_standin PROPERTIES EXPORT_NAME standin)
# The library loads the stand-in from its own folder; the program loads both
# from the library folder beside its own.
file(RELATIVE_PATH tw_lib_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(tw_init PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(tw-init PROPERTIES INSTALL_RPATH "$ORIGIN/${tw_lib_from_bin}")

install(TARGETS tw_init tw_standin EXPORT tw_initTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS tw-init RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tw_init DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT tw_initTargets NAMESPACE tw_init:: DESTINATION ${TW_CMAKE_PACKAGE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/tw_initConfig.cmake.in
  ${PROJECT_BINARY_DIR}/tw_initConfig.cmake INSTALL_DESTINATION ${TW_CMAKE_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tw_initConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tw_initConfig.cmake
              ${PROJECT_BINARY_DIR}/tw_initConfigVersion.cmake
  DESTINATION ${TW_CMAKE_PACKAGE_DIR})

# The pkg-config file names its prefix relative to where it is installed, so
# that an installation can be moved (or made with --prefix at install time).
set(TW_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH tw_prefix_from_pc ${CMAKE_INSTALL_PREFIX}/${TW_PKGCONFIG_DIR}
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" tw_prefix_from_pc "${tw_prefix_from_pc}")
file(RELATIVE_PATH tw_pc_libdir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH tw_pc_includedir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(${PROJECT_SOURCE_DIR}/cmake/tw_init.pc.in ${PROJECT_BINARY_DIR}/tw_init.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tw_init.pc DESTINATION ${TW_PKGCONFIG_DIR})
