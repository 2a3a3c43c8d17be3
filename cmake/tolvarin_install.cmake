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

# The pkg-config file, for builds without CMake. Its paths start from where
# it is installed (pkg-config's ${pcfiledir}), so the tree can be installed
# under any prefix (cmake --install --prefix) and moved afterwards. Users
# compile as C++20 or later.
set(tolvarin_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${tolvarin_pc_dir}")
  set(tolvarin_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH tolvarin_pc_up /${tolvarin_pc_dir} /)  # "../../" for lib/pkgconfig
  string(REGEX REPLACE "/$" "" tolvarin_pc_up "${tolvarin_pc_up}")
  set(tolvarin_pc_prefix "\${pcfiledir}/${tolvarin_pc_up}")
endif()
foreach(kind IN ITEMS libdir includedir)
  string(TOUPPER "${kind}" kind_upper)
  set(dir "${CMAKE_INSTALL_${kind_upper}}")
  if(IS_ABSOLUTE "${dir}")
    set(tolvarin_pc_${kind} "${dir}")
  else()
    set(tolvarin_pc_${kind} "\${prefix}/${dir}")
  endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/tolvarin.pc.in ${PROJECT_BINARY_DIR}/tolvarin.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tolvarin.pc DESTINATION ${tolvarin_pc_dir})

export(EXPORT tolvarinTargets
  NAMESPACE tolvarin::
  FILE ${PROJECT_BINARY_DIR}/tolvarinTargets.cmake)
