# Installation and the CMake package, for find_package(tolvarin CONFIG) users;
# the build tree exports the same target. GNUInstallDirs is included at the top.
include(CMakePackageConfigHelpers)

set(tolvarin_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/tolvarin)

install(TARGETS tolvarin EXPORT tolvarinTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tolvarin DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(TARGET tolvarin_program)
  install(TARGETS tolvarin_program RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(EXPORT tolvarinTargets
  NAMESPACE tolvarin::
  DESTINATION ${tolvarin_cmake_dir})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/tolvarinConfig.cmake.in
  ${PROJECT_BINARY_DIR}/tolvarinConfig.cmake
  INSTALL_DESTINATION ${tolvarin_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tolvarinConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/tolvarinConfig.cmake
  ${PROJECT_BINARY_DIR}/tolvarinConfigVersion.cmake
  DESTINATION ${tolvarin_cmake_dir})

export(EXPORT tolvarinTargets
  NAMESPACE tolvarin::
  FILE ${PROJECT_BINARY_DIR}/tolvarinTargets.cmake)
