# qor_add_build_stamp()
# The build record of the programs (`QorBuildVersion::current()`: build time and revision) as the
# static library qor_build_stamp, written when the libraries it describes change, that is when
# the programs that link it are linked again, not when CMake configures: a reconfigure changes
# nothing and relinks nothing. Call it after every package is added; executables that show the
# record link qor_build_stamp.
function(qor_add_build_stamp)
  get_property(libraries GLOBAL PROPERTY QOR_PACKAGE_LIBRARIES)
  set(inputs "")
  foreach(library ${libraries})
    list(APPEND inputs $<TARGET_FILE:${library}>)
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/build_stamp/QorBuildVersionCurrent.cpp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/pkg_core/src/QorBuildVersionCurrent.cpp.in
            -DOUTPUT=${stamp} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DQOR_PACKAGE_NAME=${PROJECT_NAME}
            -DPROJECT_VERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/QorWriteBuildStamp.cmake
    DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/pkg_core/src/QorBuildVersionCurrent.cpp.in
            ${PROJECT_SOURCE_DIR}/cmake/QorWriteBuildStamp.cmake
    COMMENT "Stamping the build time and revision"
    VERBATIM)
  add_library(qor_build_stamp STATIC ${stamp})
  target_link_libraries(qor_build_stamp PUBLIC qor_core)
endfunction()
