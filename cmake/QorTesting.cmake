# qor_add_tests(<executable> PREFIX <prefix> SOURCES <files...> LIBS <targets...>)
# One test executable built from the given sources, compiled a few to a unit so that GoogleTest,
# Qt and the code under test are parsed once per batch instead of once per file. CTest still runs
# the tests of each *_test.cpp as a test of its own, <prefix>_<file name>, in a process of its
# own, on the offscreen Qt platform. The shared test entry (testing/) gives every run a fresh
# temporary home, so no test reads or writes the user's real files, whether CTest or a developer
# starts it.
function(qor_add_tests executable)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${executable} ${ARG_SOURCES})
  target_link_libraries(${executable} PRIVATE ${ARG_LIBS} qor_test_main GTest::gtest GTest::gmock)
  qor_strict_qt(${executable})
  # The code under test is optimised in its libraries; optimising the test's own assertions and
  # fixtures only costs build time. GCC takes each source of a batch for a header and would warn
  # about every fixture that holds a file-local type.
  target_compile_options(${executable} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>
                                               $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  set_target_properties(${executable} PROPERTIES UNITY_BUILD ${QOR_UNITY_BUILD}
                                                 RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  foreach(source ${ARG_SOURCES})
    get_filename_component(file ${source} NAME)
    if(file MATCHES "_test\\.cpp$")
      get_filename_component(test_name ${source} NAME_WE)
      add_test(NAME ${ARG_PREFIX}_${test_name}
               COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                       $<TARGET_FILE:${executable}> --test_file=${file})
      set_tests_properties(${ARG_PREFIX}_${test_name} PROPERTIES TIMEOUT 300)
    endif()
  endforeach()
endfunction()
