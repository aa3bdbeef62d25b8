# qor_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One test executable registered with CTest, on the offscreen Qt platform. The shared test entry
# (testing/) gives every run a fresh temporary home, so no test reads or writes the user's real
# files, whether CTest or a developer starts it.
function(qor_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qor_test_main GTest::gtest GTest::gmock)
  qor_strict_qt(${name})
  # The code under test is optimised in its libraries; optimising the test's own assertions and
  # fixtures only costs build time.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
