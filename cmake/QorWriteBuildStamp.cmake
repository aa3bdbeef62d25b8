# Run by the build (cmake -P): writes OUTPUT from TEMPLATE with the time now (SOURCE_DATE_EPOCH,
# when set, fixes it for reproducible builds) and the revision, the commit count of SOURCE_DIR.
string(TIMESTAMP QOR_BUILD_TIME "%Y-%m-%d - %H:%M:%S")
set(QOR_REVISION 0)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE revision_result ERROR_QUIET)
  if(revision_result EQUAL 0 AND revision MATCHES "^[0-9]+$")
    set(QOR_REVISION ${revision})
  endif()
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
