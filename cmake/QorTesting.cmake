# qor_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One test executable registered with CTest. Every test runs with its own empty home and
# configuration folders under the build tree and the offscreen Qt platform, so no test reads
# or writes the user's real files.
# Tests run below build/test-homes, where an environment file points the package server at a
# closed loopback port: a footer shown in a test never reaches for the real server.
file(WRITE ${CMAKE_BINARY_DIR}/test-homes/dart_qor.env "PUBLISH_TO=http://127.0.0.1:9\n")

function(qor_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qor_test_main GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(home ${CMAKE_BINARY_DIR}/test-homes/${name})
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env
                   HOME=${home} XDG_CONFIG_HOME=${home}/.config XDG_DATA_HOME=${home}/.local/share
                   XDG_CACHE_HOME=${home}/.cache XDG_RUNTIME_DIR=${home}/.runtime
                   QT_QPA_PLATFORM=offscreen
                   $<TARGET_FILE:${name}>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/test-homes)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  # A fresh home for every run.
  add_test(NAME ${name}.prepare
           COMMAND ${CMAKE_COMMAND} -DHOME=${home} -P ${PROJECT_SOURCE_DIR}/cmake/QorPrepareTestHome.cmake)
  set_tests_properties(${name}.prepare PROPERTIES FIXTURES_SETUP ${name}.home)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}.home)
endfunction()
