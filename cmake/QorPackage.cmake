# qor_add_package(<target> [DEPENDS <targets...>] [TEST_DEPENDS <targets...>])
# A package folder: include/qor/<package>/*.h, src/*.cpp, optional *.qrc beside them, and
# tests/*_test.cpp, which together become the package's test executable, <package>_tests; each
# file is a CTest test of its own, <package>_<file name> (tests/support/*.cpp is compiled once
# into a library that the tests link). Files are globbed so that adding a class needs no edit
# here.
function(qor_add_package target)
  cmake_parse_arguments(ARG "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  get_filename_component(package ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/include/*.h)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp
                                              ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
  file(GLOB resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(sources)
    add_library(${target} STATIC ${headers} ${sources} ${resources})
    set_property(GLOBAL APPEND PROPERTY QOR_PACKAGE_LIBRARIES ${target})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                         PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    qor_strict_qt(${target})
    # A package's sources share most of their headers; compiled a few at a time, they are parsed
    # once per batch instead of once per file.
    # GCC takes each source of a batch for a header and would warn about every coroutine frame
    # that holds a file-local type.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${QOR_UNITY_BUILD})
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  else()
    add_library(${target} INTERFACE ${headers})
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  file(GLOB support_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.h)
  set(test_libs ${target} ${ARG_TEST_DEPENDS} Qt6::Test Qt6::HttpServer)
  if(tests AND support_sources)
    add_library(${package}_test_support STATIC ${support_sources} ${support_headers})
    target_include_directories(${package}_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    target_link_libraries(${package}_test_support PUBLIC ${test_libs} qor_test_main GTest::gtest GTest::gmock)
    qor_strict_qt(${package}_test_support)
    list(APPEND test_libs ${package}_test_support)
  endif()
  if(tests)
    qor_add_tests(${package}_tests PREFIX ${package} SOURCES ${tests} ${support_headers} LIBS ${test_libs})
    target_include_directories(${package}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
endfunction()
